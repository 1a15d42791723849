// Writing the ipuz word search: the grid from the puzzle lines (fill letters and a grown
// grid's 26th column included), the words' cells from the marks.
#include "files/ipuz_writer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/puzzle.h"
#include "files/ipuz_format.h"
#include "files/puzzle_data.h"
#include "render/instructions.h"

#ifndef GQ_VERSION
#error "the build defines GQ_VERSION from the project version"
#endif

namespace gq {
namespace {

// A JSON string of UTF-8 text.
std::string Quoted(const std::string& utf8) {
  return nlohmann::json(utf8).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Coordinates(int col, int row) {
  return "[" + std::to_string(col - 1 + ipuz::kFirstCoordinate) + ", " +
         std::to_string(row - 1 + ipuz::kFirstCoordinate) + "]";
}

// The cells a placed word takes, first letter first, as a GroupSpec.
std::string CellsOf(const WordPlace& place) {
  std::string cells = "{\"cells\": [";
  bool first = true;
  for (const auto& [col, row] : LineCells(place.start_col, place.start_row, place.end_col, place.end_row)) {
    cells += (first ? "" : ", ") + Coordinates(col, row);
    first = false;
  }
  return cells + "]}";
}

// The words of the list from `first` to `last` (0-based, `last` excluded), in the list's
// order, each with its cells; a secret word also says where the hand-out names it among
// the secret words ("order", from 1), as they were given.
std::string WordsObject(const Puzzle& st, const std::vector<WordPlace>& places, std::size_t first,
                        std::size_t last) {
  std::string out = "{";
  bool any = false;
  for (std::size_t i = first; i < last && i < places.size(); ++i) {
    const WordPlace& place = places[i];
    if (!place.placed) continue;  // only a damaged puzzle has one, and no cell to give
    std::string group = CellsOf(place);
    const auto named = std::find(st.SecretWords.begin(), st.SecretWords.end(), place.word);
    if (named != st.SecretWords.end())
      group.insert(group.size() - 1, ", \"order\": " + std::to_string(named - st.SecretWords.begin() + 1));
    out += std::string(any ? ",\n" : "\n") + "    " + Quoted(st.Letters.Decode(place.word)) + ": " + group;
    any = true;
  }
  return out + (any ? "\n  }" : "}");
}

std::string Field(std::string_view name, const std::string& value) {
  return ",\n  " + Quoted(std::string(name)) + ": " + value;
}

}  // namespace

std::string PuzzleIpuz(const Puzzle& st, const std::string& intro) {
  const std::string name = st.Letters.Decode(st.PuzzleName);
  std::string out = "{\n";
  out += "  \"version\": " + Quoted(std::string(ipuz::kVersion2));
  out += Field("kind", "[" + Quoted(std::string(ipuz::kWordSearchKind)) + "]");
  out += Field("origin", Quoted("gridquill " GQ_VERSION));
  out += Field("title", Quoted(st.PuzzleTitle.empty() ? name : st.PuzzleTitle));
  out += Field("intro", Quoted(intro.empty() ? render::Instructions(st) : intro));
  out += Field("dimensions", "{\"width\": " + std::to_string(st.GridCols) +
                                 ", \"height\": " + std::to_string(st.GridRows) + "}");
  std::string grid = "[";
  const std::vector<std::string> rows = GridRows(st);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    grid += std::string(r == 0 ? "\n" : ",\n") + "    [";
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (c > 0) grid += ", ";
      const bool hole = st.Hole(static_cast<int>(c + 1), static_cast<int>(r + 1));
      grid += hole ? "null" : Quoted(st.Letters.Decode(rows[r].substr(c, 1)));
    }
    grid += "]";
  }
  out += Field("puzzle", grid + "\n  ]");
  const std::vector<WordPlace> places = WordPlaces(st);
  const auto listed = static_cast<std::size_t>(std::max(st.HandOutWords(), 0));
  out += Field("solution", WordsObject(st, places, 0, listed));
  out += Field("dictionary", "false");
  out += Field("showanswers", "\"after\"");
  out += Field(ipuz::kNameField, Quoted(name));
  if (!st.Language.empty()) out += Field(ipuz::kLanguageField, Quoted(st.Language));
  if (!st.HiddenMessage.empty()) out += Field(ipuz::kMessageField, Quoted(st.HiddenMessage));
  if (!st.SecretWords.empty())
    out += Field(ipuz::kSecretField, WordsObject(st, places, listed, places.size()));
  if (!st.Shape.empty()) out += Field(ipuz::kShapeField, Quoted(st.Shape));
  if (st.LowerCase == 1) out += Field(ipuz::kLowerCaseField, "true");
  if (!st.Clues.empty()) {
    std::string clues = "{";
    for (const WordPlace& place : places) {
      const auto clue = st.Clues.find(place.word);
      if (clue == st.Clues.end()) continue;
      clues += std::string(clues.size() > 1 ? ",\n" : "\n") + "    " + Quoted(st.Letters.Decode(place.word)) +
               ": " + Quoted(clue->second);
    }
    out += Field(ipuz::kCluesField, clues + "\n  }");
  }
  if (!st.Decoys.empty()) {
    std::string decoys = "[";
    for (std::size_t k = 0; k < st.Decoys.size(); ++k)
      decoys += (k == 0 ? "" : ", ") + Quoted(st.Letters.Decode(st.Decoys[k]));
    out += Field(ipuz::kDecoysField, decoys + "]");
  }
  return out + "\n}\n";
}

}  // namespace gq
