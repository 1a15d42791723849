// Short notices of the word screens: a word without letters, a full list, an empty list.
#pragma once

#include <string>

namespace gq {

struct App;

// An entry made only of blanks and hyphens would put nothing in the grid.
inline constexpr const char* kNoLetterText = "A WORD NEEDS AT LEAST ONE LETTER OR DIGIT.";

// The highlighted notice at (row, 1) with a line end; it stays until the row is overwritten.
void WriteWordNotice(App& app, int row, const std::string& text);

// The highlighted notice at (row, 1) and "PRESS ANY KEY." below it; returns after a new key.
void WordNoticeAndKey(App& app, int row, const std::string& text);

// A notice on a screen of its own, as the no-puzzle notice looks; returns after a new key.
void WordNoticeScreen(App& app, const std::string& text);

}  // namespace gq
