// The bytes of a puzzle file, made from the persistent fields of the puzzle state.
#pragma once

#include <string>

namespace gq {

struct PuzzleState;

// Every line ends in CR LF. The state must pass PuzzleFileProblem; otherwise this
// throws std::invalid_argument and writes nothing.
std::string WritePuzzleFile(const PuzzleState& st);

}  // namespace gq
