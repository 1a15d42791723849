// The puzzle page's lines: every letter of the grid, random capitals in the free cells.
#pragma once

namespace gq {

struct App;

// Builds PuzzleLines for rows 1..GridRows, drawing one fill letter per free cell.
void BuildPuzzleLines(App& app);

}  // namespace gq
