// The shell's own commands and screens, run from the main menu.
#pragma once

#include <string>

namespace gq {

struct App;

void StartUp(App& app);
void TitleScreen(App& app);
void MainLoop(App& app);
void QuitCommand(App& app);
void ConfirmCreateNew(App& app);
void EditWordListCommand(App& app);

}  // namespace gq
