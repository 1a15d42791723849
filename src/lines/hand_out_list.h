// The entries of the hand-out's word list and of the key's, which every page path shares.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/list_kind.h"

namespace gq {

struct Puzzle;

// One entry of a list: a listed word (its WordList index), with beside it or in its place
// `text` (UTF-8): its clue, or the sentence that counts the words (word 0).
struct ListEntry {
  int word = 0;
  std::string text;
};

// Auto settled for `st`: the clues when its words have any, else the words.
ListKind SettledListKind(const Puzzle& st, ListKind asked);

// What the hand-out lists for `kind`: every listed word (the secret ones left out) with an
// empty text; for clues each word's clue as its text (a word without one with an empty
// text, to be shown as itself), sorted by what is shown; for count one entry, the
// sentence that counts the listed words ("Find the 12 words.", in the puzzle's
// language); nothing for none.
std::vector<ListEntry> HandOutEntries(const Puzzle& st, ListKind kind);

// "Find the 12 words." (or the one-word sentence) for the listed words, in the puzzle's
// language.
std::string FindTheWordsSentence(const Puzzle& st);

// The key's list when the puzzle has clues: every listed word in the list's order, each
// with its clue (empty for a word without one); nothing when it has none, so the key of a
// puzzle without clues stays the grid alone.
std::vector<ListEntry> KeyEntries(const Puzzle& st);

// Between a word and its clue on the key: the form the word file gives them in.
inline constexpr std::string_view kKeyClueJoin = " = ";

// A text's width in columns on a terminal or line printer, as the terminal gives each
// character (an accent that combines takes none); broken UTF-8 a column a byte.
std::size_t TextColumns(std::string_view utf8);

}  // namespace gq
