// The menu selector over the shared MenuText, coloured as the monitor answer says.
#pragma once

#include <initializer_list>
#include <string>

namespace gq {

struct App;

// Runs the console's selector on MenuText: title at (row, col), `count` items below.
void MenuSelect(App& app, std::string& result, int count, int col, int row);

// Fills MenuText with a title and items, leaving later entries as they are.
void SetMenu(App& app, const std::string& title, std::initializer_list<std::string> items);

}  // namespace gq
