// The solution page's list of the words with their clues, as the line printer gets it.
#pragma once

#include <string>
#include <vector>

namespace gq {

struct Puzzle;

// The columns of a line printer's page; no line of the key's list goes past them.
inline constexpr int kPrintedPageColumns = 80;

// The lines (UTF-8, without their line ends) that list every listed word with its clue,
// from column 10: "CHAT   = cat", the words padded so that the clues stand in one column
// when every line then fits the page; else each clued word on a line of its own ending in
// " =" and its clue on the next, from column 14. None for a puzzle without clues.
std::vector<std::string> PrintedKeyList(const Puzzle& st);

}  // namespace gq
