// Lists of words the fill must never spell: the built-in list beside the page files, and
// those --avoid names, one word a line as in a word file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/word_file.h"

namespace gq::cli {

// The built-in list of common offensive English words, in the data folder.
inline constexpr const char* kDefaultAvoidFile = "avoid-en.txt";

struct AvoidList {
  std::vector<std::string> words;     // grid forms: upper-cased, without blanks and hyphens
  std::vector<LineProblem> problems;  // bad lines, as a word file reports them
};

// Each line as a word file takes it (comments, blank lines, blanks around, CR LF), with no
// limit on the number of words and duplicates passed over; letters beyond A-Z are refused.
AvoidList ReadAvoidList(std::string_view bytes);

}  // namespace gq::cli
