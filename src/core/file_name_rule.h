// The rule a puzzle file's base name follows: what the file-name prompt takes and
// the listing shows, and so the name the command line gives a puzzle by default.
#pragma once

#include <string>
#include <string_view>

namespace gq {

// The letters the file-name prompt takes.
inline constexpr int kFileNameLetters = 8;

// A letter A-Z in either case: the only character the prompt takes.
bool IsFileNameLetter(char c);

// The base name the prompt would take if the puzzle name were typed into it:
// its letters upper-cased, everything else passed over, at most eight.
// "ZOO-ANIMALS" gives "ZOOANIMA"; a name with no letter gives "".
std::string FileNameOf(std::string_view puzzle_name);

}  // namespace gq
