// One check of a word entry for the entry screen and the command line alike.
#include "core/word_rule.h"

#include "console/keys.h"
#include "core/clean_word.h"
#include "core/state.h"

namespace gq {

bool IsWordChar(const std::string& key) {
  if (key.size() != 1) return false;
  const char c = key[0];
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
}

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

int FirstSameWord(const PuzzleState& st, int k) {
  for (int i = 1; i < k; ++i)
    if (st.WordList[i] == st.WordList[k]) return i;
  return 0;
}

bool IsDuplicateWord(const PuzzleState& st, int k) { return FirstSameWord(st, k) != 0; }

}  // namespace gq
