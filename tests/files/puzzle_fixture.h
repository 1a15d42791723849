// Hand-made puzzles for the file tests, and helpers over files and their lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "support/same_puzzle.h"

namespace gq::test {

// CAT across row 1, DOG down column 4 from row 2, EMU across row 4 of a 5 x 4
// grid, with marks as placement makes them and solution lines with backspaces.
inline void ThreeWordPuzzle(PuzzleState& st) {
  st.PuzzleName = "THREE ANIMALS";
  st.WordCount = 3;
  st.GridCols = 5;
  st.GridRows = 4;
  // Index 0 is only a filler: words are numbered from 1, in WordList and GridWords alike.
  const char* display[] = {"", "CAT", "DOG", "EMU"};
  const char* grid[] = {"", "CAT", "DOG", "EMU"};
  for (int i = 1; i <= 3; ++i) {
    st.WordList[i] = display[i];
    st.GridWords[i] = grid[i];
  }
  // Cells are addressed column first, then row. In this grid an across word starts with end mark 1
  // and stops with 16, a down word uses 2 and 32, and the middle letters carry link 1 (across) or
  // 2 (down) instead.
  auto put = [&](int c, int r, const char* letter, int ends, int links) {
    st.CellLetter[c][r] = letter;
    st.CellEnds[c][r] = ends;
    st.CellLinks[c][r] = links;
  };
  put(1, 1, "C", 1, 0);
  put(2, 1, "A", 0, 1);
  put(3, 1, "T", 16, 0);
  put(4, 2, "D", 2, 0);
  put(4, 3, "O", 0, 2);
  put(4, 4, "G", 32, 32);
  put(1, 4, "E", 1, 0);
  put(2, 4, "M", 0, 1);
  put(3, 4, "U", 16, 0);
  // The solution lines overprint by backspacing, so a string is longer than the text it shows. In
  // row 1, " ___" and four backspaces return to position 0, then "[C" puts C at position 1; A
  // lands at 4 and T at 7, three places a cell.
  const std::string bs(1, '\b');
  st.SolutionMarkLines[1] = " ___" + bs + bs + bs + "   ___" + bs + bs + bs + "   _" + bs + "            ";
  st.SolutionLetterLines[1] =
      " ___" + bs + bs + bs + bs + "[C  ___" + bs + bs + bs + "A  T" + bs + "_]" + bs + "  +  +  ";
  st.SolutionMarkLines[2] = "          _" + bs + "      ";
  st.SolutionLetterLines[2] = " +  +  +  " + bs + "|D|" + bs + "  +  ";
  st.SolutionMarkLines[3] = "         " + bs + "| |" + bs + bs + "      ";
  st.SolutionLetterLines[3] = " +  +  +  " + bs + "|O|" + bs + "  +  ";
  st.SolutionMarkLines[4] =
      " ___" + bs + bs + bs + "   ___" + bs + bs + bs + "   _" + bs + "   " + bs + "| |" + bs + bs + "      ";
  st.SolutionLetterLines[4] = " ___" + bs + bs + bs + bs + "[E  ___" + bs + bs + bs + "M  U" + bs + "_]" +
                              bs + "  _" + bs + bs + "|G|" + bs + "  +  ";
  // Solution lines run to GridRows + 1, so a grid of 4 rows has a fifth pair.
  st.SolutionMarkLines[5] = "               ";
  st.SolutionLetterLines[5] = " ";
  // A letter and two spaces for each cell, 15 characters for 5 columns. The word letters must
  // agree with the cells set above; Q and W are the first free cells, which the hidden message
  // tests spell from.
  st.PuzzleLines[1] = "C  A  T  Q  W  ";
  st.PuzzleLines[2] = "R  J  X  D  K  ";
  st.PuzzleLines[3] = "B  N  P  O  Z  ";
  st.PuzzleLines[4] = "E  M  U  G  H  ";
  st.PuzzlePresent = 1;
  st.PuzzleSaved = 0;
}

// A file that can't be opened gives an empty string, the same as an empty file.
inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// The lines of a file split at CR LF; a last line without CR LF is kept as it is.
inline std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  // Text ending in CR LF adds no empty last line: "a\r\nb\r\n" gives two entries, and empty input
  // gives none.
  while (pos < bytes.size()) {
    std::size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(pos));
      break;
    }
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// The last line gets a CR LF too, so splitting and joining a text that ended without one makes it
// two bytes longer.
inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

inline std::filesystem::path TestData(const std::string& name) {
  return std::filesystem::path(GQ_TEST_DATA_DIR) / name;
}

}  // namespace gq::test
