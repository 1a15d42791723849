// Decoys: near-misses of listed words written into the fill, to catch the eye.
#pragma once

#include <string>
#include <vector>

#include "fill/fill_repair.h"

namespace gq {

struct App;

// Writes up to `count` decoys into the fill of the just-repaired puzzle in app.st: a listed
// word with one letter (not its first) changed to a letter drawn as the fill draws its
// own, or the first letters of a word of six or more, along a line of fill cells (never
// over a placed letter, a hole, a letter of the hidden message or an earlier decoy; it
// may cross one placed word where that word's letter is its own), reading one of the ways
// app.Directions allows. A decoy holds no listed word and no word to avoid, read either
// way, and one whose letters would let the grid spell anything the repair's search finds
// along its lines that it did not find there before is not written: what the repair made
// sure of still holds. Draws from app.random; fewer fit on a tight grid, and that is no
// failure. Returns the decoys written, as they read, in the grid's letter codes.
std::vector<std::string> WriteDecoys(App& app, const std::vector<Placement>& placements, int count);

}  // namespace gq
