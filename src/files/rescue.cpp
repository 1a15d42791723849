// Placeholder until puzzle files land: nothing can be rescued yet.
#include "files/rescue.h"

#include "shell/app.h"

namespace gq {

std::string RescueUnsavedPuzzle(App&, std::string& problem) noexcept {
  problem.clear();
  return {};
}

}  // namespace gq
