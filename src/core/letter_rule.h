// How a puzzle's language treats its letters when a word is taken.
#pragma once

#include <string>

namespace gq {

// How a puzzle's language treats its letters.
struct LetterRule {
  bool turkic = false;         // i upper-cases to the dotted capital, dotless i to I
  bool fold_accents = false;   // grid forms without diacritics
  std::u32string keep;         // letters that folding leaves alone (capitals)
  bool sharp_s_as_ss = false;  // folding writes the sharp s as SS
};

}  // namespace gq
