// The puzzle as data for other programs: JSON (doc/puzzle.schema.json) and CSV.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lines/placed_words.h"

namespace gq {

struct Puzzle;

// The grid's rows as text, one letter a cell (a blank for a cell with none).
std::vector<std::string> GridRows(const Puzzle& st);

// The puzzle as one JSON object: name, title, size, grid rows, words (as listed, as
// placed, start, end, direction), the hidden message and its cells, the difficulty report
// and the seed when given. Texts are UTF-8, the puzzle's letters beyond ASCII decoded from their codes.
std::string PuzzleJson(const Puzzle& st, std::optional<std::uint32_t> seed);

// One line a word after a heading line: word, start row, start column, direction,
// length; comma-separated, a field with a comma or a quote quoted, CR LF line ends.
std::string PuzzleCsv(const Puzzle& st);

}  // namespace gq
