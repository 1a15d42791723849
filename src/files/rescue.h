// Writes an unsaved puzzle to a fresh rescue file when the program is stopped.
#pragma once

#include <string>

namespace gq {

struct App;

// Returns the file written, or an empty text when nothing needed rescuing or the
// rescue failed (then `problem` says why). Never throws.
std::string RescueUnsavedPuzzle(App& app, std::string& problem) noexcept;

}  // namespace gq
