// The difficulty report, read off the placed words and the puzzle lines.
#include "lines/difficulty.h"

#include <algorithm>
#include <utility>

#include "core/puzzle.h"
#include "lines/placed_words.h"

namespace gq {

namespace {

int Share(int part, int whole) { return whole == 0 ? 0 : (200 * part + whole) / (2 * whole); }

std::string Counted(int n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// What is known of a letter so far: in no cell yet, only in the cells of one word (its
// index), or somewhere else too.
constexpr int kUnseen = -1;
constexpr int kElsewhere = -2;

}  // namespace

int Difficulty::ReversedPercent() const { return Share(reversed, words); }
int Difficulty::DiagonalPercent() const { return Share(diagonal, words); }

Difficulty DifficultyOf(const Puzzle& st) {
  Difficulty d;
  const int cols = std::clamp(st.GridCols, 0, kMaxCol);
  const int rows = std::clamp(st.GridRows, 0, kMaxRow);
  // For each cell, how many words hold it and the first of them.
  Grid<int> holders{};
  Grid<int> holder{};
  const std::vector<WordPlace> places = WordPlaces(st);
  for (std::size_t i = 0; i < places.size(); ++i) {
    const WordPlace& p = places[i];
    if (!p.placed) continue;
    const std::vector<std::pair<int, int>> cells = LineCells(p.start_col, p.start_row, p.end_col, p.end_row);
    for (const auto& [col, row] : cells) {
      if (col < 1 || col > cols || row < 1 || row > rows) continue;
      auto& n = holders[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
      if (n++ == 0)
        holder[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] = static_cast<int>(i);
    }
    if (cells.size() < 2) continue;
    const auto reading = std::find(kReadings.begin(), kReadings.end(), p.direction);
    if (reading == kReadings.end()) continue;
    const auto r = static_cast<std::size_t>(reading - kReadings.begin());
    ++d.readings[r];
    ++d.words;
    if (r >= 4) ++d.reversed;
    if (p.direction.size() == 2) ++d.diagonal;
  }
  // Each letter of the grid by code: in the cells of one word only, or not.
  std::array<int, 256> where;
  where.fill(kUnseen);
  for (int row = 1; row <= rows; ++row) {
    const std::string& line = st.PuzzleLines[static_cast<std::size_t>(row)];
    for (int col = 1; col <= cols; ++col) {
      const auto at = static_cast<std::size_t>(3 * (col - 1));
      if (st.Hole(col, row) || at >= line.size() || line[at] == ' ') continue;
      const int n = holders[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
      if (n >= 2) ++d.crossings;
      int& seen = where[static_cast<unsigned char>(line[at])];
      const int word =
          n == 1 ? holder[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)] : kElsewhere;
      seen = seen == kUnseen || seen == word ? word : kElsewhere;
    }
  }
  std::vector<std::pair<char32_t, char>> letters;  // code point, code
  for (int code = 0; code < 256; ++code)
    if (where[static_cast<std::size_t>(code)] >= 0)
      letters.emplace_back(st.Letters.PointOf(static_cast<char>(code)), static_cast<char>(code));
  std::sort(letters.begin(), letters.end());
  for (const auto& [point, code] : letters) d.giveaways.push_back(st.Letters.Decode(std::string(1, code)));
  d.decoys = static_cast<int>(st.Decoys.size());
  return d;
}

std::string DifficultyText(const Difficulty& d) {
  std::string readings;
  for (std::size_t r = 0; r < kReadings.size(); ++r) {
    if (d.readings[r] == 0) continue;
    readings += (readings.empty() ? "readings " : ", ") + std::string(kReadings[r]) + " " +
                std::to_string(d.readings[r]);
  }
  std::string out = readings.empty() ? "no readings" : readings;
  out += "; reversed " + std::to_string(d.ReversedPercent()) + " %, diagonal " +
         std::to_string(d.DiagonalPercent()) + " %; " + Counted(d.crossings, "crossing") + "; ";
  if (d.giveaways.empty()) {
    out += "no giveaways";
  } else {
    out += "giveaways ";
    for (std::size_t i = 0; i < d.giveaways.size(); ++i) out += (i == 0 ? "" : ", ") + d.giveaways[i];
  }
  return out + "; " + Counted(d.decoys, "decoy");
}

}  // namespace gq
