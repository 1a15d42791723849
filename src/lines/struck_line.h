// What a line with backspaces leaves on paper at one position: the solution lines
// are read back this way where a puzzle file keeps no cells (a 26th column).
#pragma once

#include <cstddef>
#include <string_view>

namespace gq {

// Whether `ch` is printed at `at` (counted from 0) when the line is struck, each
// backspace taking the print head one place back.
bool StruckAt(std::string_view line, std::size_t at, char ch);

// The last letter or digit (or letter code above ASCII) struck at `at`, or 0 when there
// is none.
char StruckLetter(std::string_view line, std::size_t at);

}  // namespace gq
