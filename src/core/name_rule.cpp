// The rule a puzzle name follows, typed in the name field or given on the command line.
#include "core/name_rule.h"

#include "console/input.h"
#include "console/keys.h"

namespace gq {

NameCheck CheckName(std::string_view typed) {
  NameCheck check;
  check.name = key::UpperCase(std::string(typed));
  for (std::size_t i = 0; i < check.name.size(); ++i) {
    if (!IsFieldChar(std::string(1, check.name[i]))) {
      check.fault = NameFault::Character;
      check.at = i;
      return check;
    }
  }
  if (check.name.size() > static_cast<std::size_t>(kNameLength)) check.fault = NameFault::TooLong;
  return check;
}

}  // namespace gq
