// The two word list editors: one reached from word entry, one from the main menu.
#pragma once

#include <string>

namespace gq {

struct App;

void EditFromEntry(App& app);
void EditWordList(App& app);

}  // namespace gq
