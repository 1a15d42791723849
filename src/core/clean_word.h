// A word's grid form: the letters that go into the grid, without blanks and hyphens.
#pragma once

#include <string>

namespace gq {

// Removes every blank and every hyphen from `word`, in place.
void CleanWord(std::string& word);

// The grid form of a display form, leaving the display form as it is.
std::string GridForm(std::string word);

}  // namespace gq
