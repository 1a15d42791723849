// The word entry field: typed text with an end mark, F1/F2 live while it waits.
#pragma once

#include <functional>
#include <string>

namespace gq {

struct App;

// Reads up to `max_len` characters (A-Z, 0-9, blank, hyphen; letters upper-cased) on row `row`,
// the first in column col + 1. Ends on Enter, "/", "~", "|" (never stored) or on the character
// that fills the field, and returns that key. Keys typed ahead are kept. `on_first_key` runs
// once, when the first key reaches the field.
std::string ReadWordEntry(App& app, std::string& text, int max_len, int col, int row,
                          const std::function<void()>& on_first_key = {});

}  // namespace gq
