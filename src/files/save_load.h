// The save and load commands of the main menu.
#pragma once

#include <string>

namespace gq {

struct App;

void SaveCommand(App& app);
void LoadCommand(App& app);

}  // namespace gq
