// Reading a list of words to avoid through the entry rule of typed words.
#include "cli/avoid_file.h"

#include <algorithm>

#include "core/state.h"
#include "core/word_rule.h"

namespace gq::cli {

AvoidList ReadAvoidList(std::string_view bytes) {
  AvoidList list;
  LetterCodes scratch;  // no code of these letters reaches the puzzle's own table
  ForEachWordLine(bytes, [&](int line_number, std::string_view line) {
    const EntryCheck entry = CheckEntry(line, scratch);
    if (entry.fault == EntryFault::NotUtf8) {
      list.problems.push_back({line_number, "not UTF-8 text"});
      return;
    }
    if (entry.fault != EntryFault::None) {
      list.problems.push_back({line_number, EntryProblem(entry)});
      return;
    }
    if (std::any_of(entry.grid.begin(), entry.grid.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
      list.problems.push_back({line_number, "a word to avoid takes the letters A to Z and digits only"});
      return;
    }
    if (std::find(list.words.begin(), list.words.end(), entry.grid) == list.words.end())
      list.words.push_back(entry.grid);
  });
  return list;
}

}  // namespace gq::cli
