// The puzzle page's lines: every letter of the grid, random capitals in the free cells.
#pragma once

namespace gq {

struct App;

// Builds PuzzleLines for rows 1..GridRows: the hidden message's letters in the first free
// cells, and one fill letter drawn for each free cell after them.
void BuildPuzzleLines(App& app);

}  // namespace gq
