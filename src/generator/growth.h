// Growing the grid when a word will not go in.
#pragma once

#include "core/state.h"
#include "generator/generator_state.h"

namespace gq {

inline constexpr int kRowLimit = 100;  // a grid this high is refused

// Adds a column or a row at the right or bottom edge; false when the rows reach the limit.
bool GrowGrid(PuzzleState& st, GeneratorState& gen);

}  // namespace gq
