// Cutting the grid down to the columns and rows that hold letters.
#pragma once

namespace gq {

struct App;

// Removes the empty columns and rows at the four edges of the grid, moving letters and
// marks with them. Expects at least one letter in the grid.
void TrimGrid(App& app);

}  // namespace gq
