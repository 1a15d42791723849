// The word entry screen of a new puzzle; it hands a finished list to the generator.
#pragma once

#include <string>

namespace gq {

struct App;

// Entered with a cleared screen and WordCount 0. Ends the list with "/" (the generator makes
// the puzzle) or abandons it with "~" (back to the menu with no puzzle present).
void EnterWords(App& app);

}  // namespace gq
