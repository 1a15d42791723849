// The rule every word follows, typed on the entry screen or read from a word file:
// upper-cased, only the characters the word field takes, at most 78 of them, and
// at least one letter or digit for the grid.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace gq {

struct PuzzleState;

// Word limits: the list capacity is kMaxWords (state.h); one word is at most this long.
inline constexpr int kMaxWordLength = 78;

enum class EntryFault {
  None,
  Character,  // a character the word field does not take (at `at`)
  TooLong,    // more characters than the field holds
  NoLetter,   // only blanks and hyphens: nothing to place in the grid
};

struct EntryCheck {
  EntryFault fault = EntryFault::None;
  std::size_t at = 0;   // index of the first character not taken
  std::string display;  // upper-cased, blanks and hyphens kept
  std::string grid;     // the display form without blanks and hyphens
};

EntryCheck CheckEntry(std::string_view typed);

// True for the characters a word may hold.
bool IsWordChar(const std::string& key);

// True when display form k equals one of the display forms 1..k-1.
bool IsDuplicateWord(const PuzzleState& st, int k);
// The first of words 1..k-1 whose display form equals word k's, or 0.
int FirstSameWord(const PuzzleState& st, int k);

}  // namespace gq
