// Deriving a word's grid form from its display form.
#include "core/clean_word.h"

#include <algorithm>

namespace gq {

void CleanWord(std::string& word) {
  std::erase(word, ' ');
  std::erase(word, '-');
}

std::string GridForm(std::string word) {
  CleanWord(word);
  return word;
}

}  // namespace gq
