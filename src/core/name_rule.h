// The rule a puzzle name follows, for the name field and the command line alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/letter_codes.h"
#include "core/unicode.h"

namespace gq {

// The places of the name field.
inline constexpr int kNameLength = 60;

// A name as the name field would take it: normalised, upper-cased, only the characters
// a word takes, at most kNameLength of them. An empty name is a name.
enum class NameFault { None, NotUtf8, Character, TooLong, TooManyLetters };
struct NameCheck {
  NameFault fault = NameFault::None;
  std::size_t at = 0;  // index (in characters) of the first character not taken
  char32_t bad = 0;    // that character
  uni::Kind kind = uni::Kind::kLetter;
  std::size_t length = 0;  // characters
  std::string name;        // upper-cased, UTF-8
  std::string coded;       // the same in the letter codes of `codes`
};
// `typed` is UTF-8; `turkic` gives the Turkish dotted capital I.
NameCheck CheckName(std::string_view typed, LetterCodes& codes, bool turkic = false);
// The check alone, with codes of its own.
NameCheck CheckName(std::string_view typed);

}  // namespace gq
