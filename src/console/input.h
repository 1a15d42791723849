// The three input routines every screen uses: WaitKey, LineEdit and the menu selector.
#pragma once

#include <string>

namespace gq {

struct App;

// Flushes the keys typed ahead, then returns the next key upper-cased.
void WaitKey(App& app, std::string& key);

// True for the characters LineEdit takes (after upper-casing): A-Z, 0-9, blank, hyphen.
bool IsFieldChar(const std::string& key);

// A bounded one-line field on row `row`, first character in column col + 1.
void LineEdit(App& app, std::string& text, int max_len, int col, int row, std::string& end_key);

// The selector over MenuText: title at (row, col), `count` items below; returns the chosen key.
void MenuSelect(App& app, std::string& result, int count, int col, int row);
void DrawMenu(App& app, int count, int col, int row);
void MoveMarker(App& app, const std::string& key, int& index, int count, int col, int first_row);

// Fills MenuText with a title and items, leaving later entries as they are.
void SetMenu(App& app, const std::string& title, std::initializer_list<std::string> items);

}  // namespace gq
