// The hand-out's sentence of instructions, made from the puzzle's words as they lie.
#pragma once

#include <string>

namespace gq {

struct Puzzle;

namespace render {

// "Find the 20 words. They read across, down and diagonally, forwards and backwards.": the
// count of the listed words (the secret ones are counted under the list), then the ways
// the placed words read (across, down, diagonally; backwards too when any word reads
// backwards). Taken from the grid itself, so a puzzle made and one
// loaded from its file say the same, and the sentence never names a way no word reads.
// In the puzzle's language; English when it has none.
std::string Instructions(const Puzzle& st);

}  // namespace render
}  // namespace gq
