// One puzzle as a value: everything its file holds, taken and replaced whole.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/letter_codes.h"

namespace gq {

inline constexpr int kMaxWords = 201;
inline constexpr int kMaxCol = 26;   // grid columns 0..26
inline constexpr int kMaxRow = 101;  // grid rows 0..101

template <typename T>
using Grid = std::array<std::array<T, kMaxRow + 1>, kMaxCol + 1>;  // [column][row]
using WordTable = std::array<std::string, kMaxWords + 1>;          // entry 0 stays empty
using LineTable = std::array<std::string, kMaxRow + 1>;            // by grid row

// The texts below are in the puzzle's own letter codes (Letters), which belong to this
// puzzle alone: a puzzle is always replaced as a whole, so no code of another puzzle can
// stand for a letter here. A field added to a puzzle goes here, and nowhere else.
struct Puzzle {
  std::string PuzzleName;
  int WordCount = 0;
  int GridCols = 0;
  int GridRows = 0;
  WordTable WordList{};   // display forms, as typed (upper-cased)
  WordTable GridWords{};  // grid forms: blanks and hyphens removed
  Grid<std::string> CellLetter{};
  Grid<int> CellEnds{};
  Grid<int> CellLinks{};
  LineTable SolutionLetterLines{};
  LineTable PuzzleLines{};
  LineTable SolutionMarkLines{};
  // The hidden message as it was given, or empty for none; its letters (MessageLetters)
  // stand in the first free cells of the grid instead of random fill.
  std::string HiddenMessage;
  // A grid of a chosen shape: the shape's name ("" for a plain rectangle, whose cells are
  // all cells) and, cell by cell, 1 for a hole, which holds neither a letter nor fill.
  std::string Shape;
  Grid<unsigned char> CellHole{};
  // Secret words: placed like the others but left off the hand-out's list, which says how
  // many there are. Their display forms; they are the last entries of WordList.
  std::vector<std::string> SecretWords;
  // What the bytes above ASCII in the texts above stand for (none in a puzzle of plain
  // ASCII), and the language the puzzle was made in ("" when none was named).
  LetterCodes Letters;
  std::string Language;
  // The letters the fill of the last generation drew from (letter codes; not saved).
  std::string FillLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // How often the fill draws each of FillLetters, in their order (not saved); empty for
  // the even draw.
  std::vector<int> FillWeights;
  // The title drawn pages carry instead of the name (UTF-8, printable), or empty.
  std::string PuzzleTitle;
  // 1 when the drawn pages show the letters in small letters; the file keeps capitals.
  int LowerCase = 0;
  // What the hand-out lists in place of a word (UTF-8, printable, at most kMaxClueLength
  // characters), by the word's display form: a translation or a definition. Words
  // without one are listed as they are.
  std::map<std::string, std::string> Clues;
  // Words of the list left out because they found no place in the grid (--drop), as
  // listed; not saved, since the puzzle is whole without them.
  std::vector<std::string> DroppedWords;
  // Near-misses of listed words that a level writes into the fill (a word with one letter
  // changed, or cut short), so that a reader must check each find; in the grid's own
  // letters, coded as GridWords are. Each reads in the grid in a straight line.
  std::vector<std::string> Decoys;
  // The seed the puzzle was made from, when it is known (a file does not keep it).
  std::optional<std::uint32_t> Seed;

  // The words the hand-out lists: WordList 1..HandOutWords().
  int HandOutWords() const { return WordCount - static_cast<int>(SecretWords.size()); }
  bool IsSecret(const std::string& shown) const;

  bool Hole(int col, int row) const {
    return CellHole[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] != 0;
  }

  // Every field the same: the same puzzle.
  bool operator==(const Puzzle&) const = default;

  // Blanks every cell, mark and printable line (before a remake).
  void ClearGrids();
  // Empties both word lists.
  void ClearWordLists();
  // Forgets the clue of every word no longer on the list (changed or deleted), so that it
  // is never listed, saved or given again for a word of that text typed later.
  void DropUnlistedClues();
};

}  // namespace gq
