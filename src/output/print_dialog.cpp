// Placeholder until printing lands.
#include "output/print_dialog.h"

#include "shell/app.h"
#include "shell/commands.h"

namespace gq {

void PrintDialog(App& app) {
  if (app.st.PuzzlePresent == 0) NoPuzzleNotice(app);
}

}  // namespace gq
