// The full-screen program's options as the session's App holds them, for every puzzle it makes.
#pragma once

#include "cli/cli.h"

namespace gq {
struct App;
}

namespace gq::cli {

// Directions, level parts, fill, language, grid, message, pick, secret words and words to
// avoid: what the session's puzzles are made with.
void ApplySessionOptions(const FullScreenOptions& options, App& app);

}  // namespace gq::cli
