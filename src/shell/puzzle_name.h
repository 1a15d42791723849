// Typing, confirming and changing the puzzle's name.
#pragma once

#include <string>

namespace gq {

struct App;

void ChangeNameCommand(App& app);
void EnterPuzzleName(App& app);

}  // namespace gq
