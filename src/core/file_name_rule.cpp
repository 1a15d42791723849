// The base name of a puzzle file, as the file-name prompt takes it.
#include "core/file_name_rule.h"

namespace gq {

bool IsFileNameLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string FileNameOf(std::string_view puzzle_name) {
  std::string base;
  for (char c : puzzle_name) {
    if (base.size() == static_cast<std::size_t>(kFileNameLetters)) break;
    if (!IsFileNameLetter(c)) continue;
    base += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return base;
}

}  // namespace gq
