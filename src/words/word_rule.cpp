// One check of a word entry for the entry screen and the command line alike.
#include "words/word_rule.h"

#include "console/keys.h"
#include "words/clean_word.h"
#include "words/read_word_entry.h"
#include "words/word_slots.h"

namespace gq {

EntryCheck CheckEntry(std::string_view typed) {
  EntryCheck check;
  check.display = key::UpperCase(std::string(typed));
  for (std::size_t i = 0; i < check.display.size(); ++i) {
    if (!IsWordChar(std::string(1, check.display[i]))) {
      check.fault = EntryFault::Character;
      check.at = i;
      return check;
    }
  }
  if (check.display.size() > static_cast<std::size_t>(kMaxWordLength)) {
    check.fault = EntryFault::TooLong;
    return check;
  }
  check.grid = GridForm(check.display);
  if (check.grid.empty()) check.fault = EntryFault::NoLetter;
  return check;
}

}  // namespace gq
