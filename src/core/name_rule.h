// The rule a puzzle name follows, for the name field and the command line alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gq {

// The places of the name field.
inline constexpr int kNameLength = 60;

// A name as the name field would take it: upper-cased, only the characters the
// field takes, at most kNameLength of them. An empty name is a name.
enum class NameFault { None, Character, TooLong };
struct NameCheck {
  NameFault fault = NameFault::None;
  std::size_t at = 0;  // index of the first character not taken
  std::string name;    // upper-cased
};
NameCheck CheckName(std::string_view typed);

}  // namespace gq
