// Rows the two word list editors draw alike.
#pragma once

#include <string>

namespace gq {

struct App;

// 80 blanks with a line end on each row from `first` to `last`.
void BlankRows(App& app, int first, int last);

// "THE WORD IS:" and the word highlighted on row 23, cut at column 80 so that a long word
// does not spill into the caret row below.
void WriteTheWordIs(App& app, const std::string& word);

}  // namespace gq
