// What the generator benchmarks do before they time a puzzle: the typed words handed to
// the puzzle as word entry hands them over, and the built-in words to avoid.
#pragma once

#include <string>
#include <vector>

namespace gq {
struct PuzzleState;
}

namespace gq::bench {

// Puts the typed words into both lists as word entry hands them over; a word of other
// letters through the entry rule, which gives its letters their codes.
void HandOver(gq::PuzzleState& st, const std::vector<std::string>& words);

// The built-in words to avoid, as the command line reads them (read once).
const std::vector<std::string>& BuiltInAvoidWords();

}  // namespace gq::bench
