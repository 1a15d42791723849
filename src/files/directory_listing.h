// The listing of puzzle files that stands above the file-name prompt.
#pragma once

#include <string>

namespace gq {

struct App;

// A name the prompt can load: up to 8 letters (any case) and the extension
// ".puz" in any case.
bool IsPuzzleFileName(const std::string& name);

// One 18-character cell: base name padded to 8, extension with its dot padded
// to 4, 6 blanks.
std::string ListingCell(const std::string& name);

// From the cursor at the top of a cleared screen: the directory's path, the
// puzzle files four to a line, the free space. With no puzzle files the
// listing ends in the file-not-found condition.
void ListPuzzleFiles(App& app);

}  // namespace gq
