// The generator's messages for a list it will not make into a puzzle.
#pragma once

#include <string>

namespace gq {

struct App;

// The grid would need 100 rows or more.
void ShowRowLimitRefusal(App& app);

// A list the generator cannot place at all: `reason` is the first line of the message.
void ShowListRefusal(App& app, const std::string& reason);

}  // namespace gq
