// Reading a list of words to avoid through the entry rule of typed words.
#include "cli/avoid_file.h"

#include <algorithm>

#include "core/state.h"
#include "core/word_rule.h"

namespace gq::cli {

AvoidList ReadAvoidList(std::string_view bytes) {
  AvoidList list;
  LetterCodes scratch;  // no code of these letters reaches the puzzle's own table
  int line_number = 0;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const EntryCheck entry = CheckEntry(line, scratch);
    if (entry.fault == EntryFault::NotUtf8) {
      list.problems.push_back({line_number, "not UTF-8 text"});
      continue;
    }
    if (entry.fault == EntryFault::Character) {
      list.problems.push_back({line_number, CharacterProblem(entry.bad, entry.kind)});
      continue;
    }
    if (entry.fault == EntryFault::TooLong) {
      list.problems.push_back({line_number, "the word is " + std::to_string(entry.length) +
                                                " characters long; a word takes at most 78"});
      continue;
    }
    if (entry.fault != EntryFault::None) {
      list.problems.push_back({line_number, "the word has no letter or digit"});
      continue;
    }
    if (std::any_of(entry.grid.begin(), entry.grid.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      list.problems.push_back({line_number, "a word to avoid takes the letters A to Z and digits only"});
      continue;
    }
    if (std::find(list.words.begin(), list.words.end(), entry.grid) == list.words.end())
      list.words.push_back(entry.grid);
  }
  return list;
}

}  // namespace gq::cli
