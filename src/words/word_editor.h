// The two word list editors: one reached from word entry, one from the main menu.
#pragma once

#include <string>

namespace gq {

struct App;

// From the entry screen ("|"), with WordCount one above the number of words: changes or
// deletes one word, keeping both lists parallel. Sets ListEdited.
void EditFromEntry(App& app);

// Menu choice 3, with WordCount = N. Declined: ListEdited 0 and nothing touched. Otherwise
// WordCount is left one above the number of words, ListEdited is 1, and ListChanged tells
// whether the list changed (its grid forms are then rebuilt from the display forms).
void EditWordList(App& app);

}  // namespace gq
