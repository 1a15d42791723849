// A puzzle in a grid of a chosen size or shape: the sizes to try, the planning placer's
// search in each, and the words it leaves in the puzzle state.
#pragma once

#include <vector>

#include "fill/fill_repair.h"

namespace gq {

struct App;
struct GenerationReport;

// Places GridWords(1..WordCount), longest first, in the grid that app.Layout asks for and
// writes them with their marks into the state (the letters laid so that GridWords holds
// each word reversed, as the growth generator leaves them); the holes of the shape are set.
// On a refusal the state's grids are as they were, the refusal screen has been shown and
// `report` (when given) says why; false then.
bool PlacePlanned(App& app, GenerationReport* report, std::vector<Placement>& placements);

}  // namespace gq
