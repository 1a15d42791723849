// The solution page's lines: letters of the hidden words outlined by over-printed strokes.
#pragma once

namespace gq {

struct App;

// Builds SolutionMarkLines and SolutionLetterLines for rows 1..GridRows+1 of the trimmed grid.
void BuildSolutionLines(App& app);

}  // namespace gq
