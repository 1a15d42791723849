// Reading a set of allowed directions from its level or its compass list.
#include "core/directions.h"

#include <array>
#include <cctype>

namespace gq {

namespace {

struct Reading {
  const char* name;
  int code;
  bool backward;
};

constexpr std::array<Reading, 8> kReadings = {{
    {"E", 0, false},
    {"S", 1, false},
    {"SE", 2, false},
    {"SW", 3, false},
    {"W", 0, true},
    {"N", 1, true},
    {"NW", 2, true},
    {"NE", 3, true},
}};

bool SameName(std::string_view item, const char* name) {
  std::string_view n(name);
  if (item.size() != n.size()) return false;
  for (std::size_t i = 0; i < n.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(item[i])) != n[i]) return false;
  return true;
}

}  // namespace

std::optional<DirectionSet> ParseDirections(std::string_view text) {
  if (text == "1") return DirectionSet{0b0011, 0};
  if (text == "2") return DirectionSet{0b1111, 0};
  if (text == "3") return DirectionSet{};
  DirectionSet set{0, 0};
  for (;;) {
    const std::size_t comma = text.find(',');
    const std::string_view item = text.substr(0, comma);
    bool known = false;
    for (const Reading& r : kReadings) {
      if (!SameName(item, r.name)) continue;
      (r.backward ? set.backward : set.forward) |= 1u << r.code;
      known = true;
    }
    if (!known) return std::nullopt;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return set;
}

}  // namespace gq
