// Putting the word list into alphabetical order at the end of a generation.
#pragma once

namespace gq {

struct App;

// Sorts WordList(1..WordCount) by character code, shorter first on a common beginning;
// equal words keep their order.
void SortWordList(App& app);

}  // namespace gq
