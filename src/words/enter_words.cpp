// Placeholder until the word entry screen lands: no words can be typed yet.
#include "words/enter_words.h"

#include "shell/app.h"

namespace gq {

void EnterWords(App&) {}

}  // namespace gq
