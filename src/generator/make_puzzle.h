// The generation driver: from the word list to a trimmed, filled, printable puzzle.
#pragma once

#include <string>

namespace gq {

struct App;

void MakePuzzle(App& app);

}  // namespace gq
