// The numbered window of up to 15 words on rows 1-15, its hint and its F1/F2 scrolling.
#pragma once

#include <string>

namespace gq {

struct App;

// Draws the window ending at word `last` (0: empty), blanking each line with `blanks` blanks first.
void ShowListWindow(App& app, int last, int blanks = 78);
void ShowScrollHint(App& app);
void ScrollListUp(App& app);
void ScrollListDown(App& app);

}  // namespace gq
