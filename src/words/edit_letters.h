// The letter editor: a caret under the word, insert before it, delete under it.
#pragma once

#include <string>

namespace gq {

struct App;

// The two instruction rows of the letter editor, the first at column 1 of `row`, the second
// at column 8 of the row below.
void WriteEditInstructions(App& app, int row);

// Edits `word` on row 23 with the caret on row 24 until Enter; returns the edited word, empty
// when every letter was deleted. Every inserted or deleted character sets ListChanged.
// The word never grows past the 78 characters a word may hold.
std::string EditLetters(App& app, const std::string& word);

}  // namespace gq
