// Choosing a word by its number while the window can be scrolled.
#pragma once

namespace gq {

struct App;

// A number of up to 4 digits typed in the field at (row, col), ended by Enter; F1/F2 scroll
// the window while it waits.
int ReadWordNumber(App& app, int row, int col);

// Asks on row `row` for a word number 1..N or 0, with the scroll hint shown while it asks;
// N = WordCount - 1. Returns the number.
int PickWord(App& app, int row);

}  // namespace gq
