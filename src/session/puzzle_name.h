// Typing, confirming and changing the puzzle's name.
#pragma once

#include "core/name_rule.h"

namespace gq {

struct App;

void ChangeNameCommand(App& app);
void EnterPuzzleName(App& app);

}  // namespace gq
