// Placeholder until the word list window lands.
#include "words/list_window.h"

#include "shell/app.h"

namespace gq {

void ShowListWindow(App&, int, int) {}
void ShowScrollHint(App&) {}
void ScrollListUp(App&) {}
void ScrollListDown(App&) {}

}  // namespace gq
