// Placeholder until puzzle files land.
#include "files/save_load.h"

#include "shell/app.h"
#include "shell/commands.h"

namespace gq {

void SaveCommand(App& app) {
  if (app.st.PuzzlePresent == 0) NoPuzzleNotice(app);
}
void LoadCommand(App&) {}

}  // namespace gq
