// The word entry screen of a new puzzle; it hands a finished list to the generator.
#pragma once

#include <string>

namespace gq {

struct App;

void EnterWords(App& app);

}  // namespace gq
