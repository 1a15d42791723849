// Reading the ways of the placed words off the grid for the instructions sentence.
#include "render/instructions.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/clean_word.h"
#include "core/page_texts.h"
#include "core/puzzle.h"
#include "lines/hand_out_list.h"
#include "lines/placed_words.h"

namespace gq::render {
namespace {

// The letters from the word's first cell to its last, as the puzzle lines hold them
// (letter of column x at 3x - 2), so that a 26th column is read too.
std::string Spelled(const Puzzle& st, const PlacedWord& w) {
  std::string letters;
  for (const auto& [col, row] : LineCells(w.start_col, w.start_row, w.end_col, w.end_row)) {
    if (row < 0 || row > kMaxRow) return {};
    const std::string& line = st.PuzzleLines[static_cast<size_t>(row)];
    const size_t at = static_cast<size_t>(3 * (col - 1));
    letters += at < line.size() ? line[at] : ' ';
  }
  return letters;
}

std::string JoinedWithAnd(const std::vector<std::string_view>& parts, std::string_view and_word) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += i + 1 == parts.size() ? std::string(and_word) : std::string(", ");
    text += parts[i];
  }
  return text;
}

}  // namespace

std::string Instructions(const Puzzle& st) {
  const int count = std::clamp(st.WordCount, 0, kMaxWords);
  // The sentence counts the words the list names; the secret words are counted apart,
  // under the list ("and 2 secret words"), so the two add up to the words hidden.
  std::string text = FindTheWordsSentence(st);
  const PageWords& said = PageWordsFor(st.Language);
  // The words as they read (the grid words are stored reversed when they read backwards),
  // the secret ones too, since they are placed in the same ways.
  std::set<std::string> forwards;
  for (int i = 1; i <= count; ++i) forwards.insert(GridForm(st.WordList[static_cast<size_t>(i)]));
  bool across = false, down = false, diagonal = false, ahead = false, back = false;
  for (const PlacedWord& w : PlacedWords(st)) {
    across |= w.direction == 0;
    down |= w.direction == 1;
    diagonal |= w.direction >= 2;
    const std::string letters = Spelled(st, w);
    // Read from its first cell, a word that reads backwards is its reverse; one that reads
    // the same both ways (or is listed both ways) is taken as forwards.
    std::string reversed(letters.rbegin(), letters.rend());
    if (forwards.count(letters) != 0 || forwards.count(reversed) == 0)
      ahead = true;
    else
      back = true;
  }
  std::vector<std::string_view> ways;
  if (across) ways.push_back(said.across);
  if (down) ways.push_back(said.down);
  if (diagonal) ways.push_back(said.diagonally);
  if (ways.empty()) return text;
  const std::string_view dir = !back ? std::string_view() : ahead ? said.both_ways : said.backwards;
  return text + " " + Filled(Filled(said.read, "ways", JoinedWithAnd(ways, said.and_word)), "dir", dir);
}

}  // namespace gq::render
