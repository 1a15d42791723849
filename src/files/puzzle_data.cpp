// Writing the puzzle's words and grid as JSON and CSV, read back off the grid's marks.
#include "files/puzzle_data.h"

#include <algorithm>
#include <cstdio>

#include "core/hidden_message.h"
#include "core/puzzle.h"
#include "lines/difficulty.h"
#include "lines/placed_words.h"

namespace gq {
namespace {

// The letter of a cell as the puzzle line holds it (column x at 3x - 2), which has the
// fill letters and a grown grid's 26th column too.
char LetterAt(const Puzzle& st, int col, int row) {
  if (row < 1 || row > kMaxRow || col < 1) return ' ';
  const std::string& line = st.PuzzleLines[static_cast<size_t>(row)];
  const size_t at = static_cast<size_t>(3 * (col - 1));
  return at < line.size() ? line[at] : ' ';
}

// A JSON string of UTF-8 text.
std::string Quoted(const std::string& utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Cell(int row, int col) {
  return "{\"row\": " + std::to_string(row) + ", \"column\": " + std::to_string(col) + "}";
}

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

std::vector<std::string> GridRows(const Puzzle& st) {
  std::vector<std::string> rows;
  const int cols = std::clamp(st.GridCols, 0, kMaxCol);
  for (int row = 1; row <= std::clamp(st.GridRows, 0, kMaxRow); ++row) {
    std::string line;
    for (int col = 1; col <= cols; ++col) line += LetterAt(st, col, row);
    rows.push_back(line);
  }
  return rows;
}

std::string PuzzleJson(const Puzzle& st, std::optional<std::uint32_t> seed) {
  std::string out = "{\n";
  out += "  \"name\": " + Quoted(st.Letters.Decode(st.PuzzleName)) + ",\n";
  out +=
      "  \"title\": " + Quoted(st.PuzzleTitle.empty() ? st.Letters.Decode(st.PuzzleName) : st.PuzzleTitle) +
      ",\n";
  out += "  \"columns\": " + std::to_string(st.GridCols) + ",\n";
  out += "  \"rows\": " + std::to_string(st.GridRows) + ",\n";
  out += "  \"grid\": [";
  const std::vector<std::string> rows = GridRows(st);
  for (size_t i = 0; i < rows.size(); ++i)
    out += std::string(i == 0 ? "\n" : ",\n") + "    " + Quoted(st.Letters.Decode(rows[i]));
  out += "\n  ],\n  \"words\": [";
  const std::vector<WordPlace> places = WordPlaces(st);
  for (size_t i = 0; i < places.size(); ++i) {
    const WordPlace& p = places[i];
    out += std::string(i == 0 ? "\n" : ",\n") + "    {\"word\": " + Quoted(st.Letters.Decode(p.word)) +
           ", \"letters\": " + Quoted(st.Letters.Decode(p.letters));
    if (const auto clue = st.Clues.find(p.word); clue != st.Clues.end()) out += ", \"clue\": " + Quoted(clue->second);
    if (p.placed)
      out += ", \"start\": " + Cell(p.start_row, p.start_col) + ", \"end\": " + Cell(p.end_row, p.end_col) +
             ", \"direction\": " + Quoted(p.direction);
    out += "}";
  }
  out += "\n  ]";
  if (!st.HiddenMessage.empty()) {
    // The letters as the grid holds them (without accents when it was written so).
    const std::vector<GridCell> cells = PuzzleMessageCells(st);
    std::string letters;
    for (const GridCell& cell : cells) {
      const std::string& line = st.PuzzleLines[static_cast<std::size_t>(cell.row)];
      const auto at = static_cast<std::size_t>(3 * (cell.col - 1));
      if (at < line.size()) letters += line[at];
    }
    out += ",\n  \"message\": {\"text\": " + Quoted(st.HiddenMessage) +
           ", \"letters\": " + Quoted(st.Letters.Decode(letters)) + ", \"cells\": [";
    for (size_t i = 0; i < cells.size(); ++i) out += (i == 0 ? "" : ", ") + Cell(cells[i].row, cells[i].col);
    out += "]}";
  }
  if (!st.DroppedWords.empty()) {
    out += ",\n  \"dropped\": [";
    for (size_t i = 0; i < st.DroppedWords.size(); ++i) out += (i == 0 ? "" : ", ") + Quoted(st.DroppedWords[i]);
    out += "]";
  }
  const Difficulty d = DifficultyOf(st);
  out += ",\n  \"difficulty\": {\"readings\": {";
  for (std::size_t r = 0; r < kReadings.size(); ++r)
    out += (r == 0 ? "" : ", ") + Quoted(std::string(kReadings[r])) + ": " + std::to_string(d.readings[r]);
  out += "}, \"reversed_percent\": " + std::to_string(d.ReversedPercent()) +
         ", \"diagonal_percent\": " + std::to_string(d.DiagonalPercent()) +
         ", \"crossings\": " + std::to_string(d.crossings) + ", \"giveaways\": [";
  for (std::size_t i = 0; i < d.giveaways.size(); ++i) out += (i == 0 ? "" : ", ") + Quoted(d.giveaways[i]);
  out += "], \"decoys\": " + std::to_string(d.decoys) + "}";
  if (!seed) seed = st.Seed;
  if (seed) out += ",\n  \"seed\": " + std::to_string(*seed);
  out += "\n}\n";
  return out;
}

std::string PuzzleCsv(const Puzzle& st) {
  std::string out = "word,start row,start column,direction,length\r\n";
  for (const WordPlace& p : WordPlaces(st)) {
    out += CsvField(st.Letters.Decode(p.word)) + ",";
    out +=
        p.placed ? std::to_string(p.start_row) + "," + std::to_string(p.start_col) + "," + p.direction : ",,";
    out += "," + std::to_string(p.letters.size()) + "\r\n";
  }
  return out;
}

}  // namespace gq
