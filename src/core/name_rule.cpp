// The rule a puzzle name follows, typed in the name field or given on the command line.
#include "core/name_rule.h"

namespace gq {

NameCheck CheckName(std::string_view typed, LetterCodes& codes, bool turkic) {
  NameCheck check;
  const std::optional<std::u32string> points = uni::Decode(typed);
  if (!points) {
    check.fault = NameFault::NotUtf8;
    return check;
  }
  std::u32string name = uni::Nfc(*points);
  for (std::size_t i = 0; i < name.size(); ++i) {
    const uni::Kind kind = uni::KindOf(name[i]);
    name[i] = uni::Upper(name[i], turkic);
    if (kind != uni::Kind::kLetter && kind != uni::Kind::kJoiner && check.fault == NameFault::None) {
      check.fault = NameFault::Character;
      check.at = i;
      check.bad = name[i];
      check.kind = kind;
    }
  }
  check.name = uni::Utf8(name);
  check.length = name.size();
  if (check.fault != NameFault::None) return check;
  if (name.size() > static_cast<std::size_t>(kNameLength)) {
    check.fault = NameFault::TooLong;
    return check;
  }
  if (!codes.Encode(name, check.coded)) check.fault = NameFault::TooManyLetters;
  return check;
}

NameCheck CheckName(std::string_view typed) {
  LetterCodes codes;
  return CheckName(typed, codes);
}

}  // namespace gq
