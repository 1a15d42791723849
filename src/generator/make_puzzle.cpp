// Placeholder until the generator lands: no puzzle is made.
#include "generator/make_puzzle.h"

#include "shell/app.h"

namespace gq {

void MakePuzzle(App& app) { app.st.WordCount -= 1; }

}  // namespace gq
