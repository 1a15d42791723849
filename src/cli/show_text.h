// The text `gridquill show` writes: the name, the grid and the word list.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "core/list_kind.h"

namespace gq {
struct PuzzleState;
}

namespace gq::cli {

// The placed letter of cell (col, row), or empty for a fill cell. Columns 1-25
// come from the cell letters; a 26th column is kept only in the printable
// lines of a file, so its letters are read from the solution line.
std::string PlacedLetter(const PuzzleState& st, int col, int row);

// The puzzle for a person to read, `width` columns wide. With `solution` the
// placed letters stand out: in the highlight's colours when it has them (each
// placed word in the next colour, a letter of two words in the first one's),
// else between its bold codes when they are usable, else every fill letter
// becomes '.'; the hidden message's letters are shown in lower case either way.
// Under the grid the list `list` asks for (the clues by default when there are any);
// with `solution` every listed word instead, each with its clue when it has one.
std::string ShowText(const PuzzleState& st, bool solution, int width, const Highlight& highlight,
                     ListKind list = ListKind::Auto);

// `text` with every control character replaced by '?' except the line ends and
// the marking and colour codes of `highlight`: show writes no control character it did not
// make itself, whatever a puzzle file held.
std::string OnlyOwnControls(const std::string& text, const Highlight& highlight);

}  // namespace gq::cli
