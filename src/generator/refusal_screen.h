// The generator's messages for a list it will not make into a puzzle.
#pragma once

#include <string>
#include <vector>

namespace gq {

struct App;

// The grid would need 100 rows or more.
void ShowRowLimitRefusal(App& app);

// A list the generator cannot place at all: `reason` is the first line of the message.
void ShowListRefusal(App& app, const std::string& reason);

// A grid of a chosen size or shape that does not take every word: the words (as listed)
// that are longer than any run of its cells (`too_long`) or that found no place, and a
// size that would take them all when one was found (cols and rows 0 when none).
void ShowFitRefusal(App& app, const std::vector<std::string>& words, bool too_long, int cols, int rows);

}  // namespace gq
