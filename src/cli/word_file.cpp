// Word file lines through the entry rule and the duplicate check of word entry.
#include "cli/word_file.h"

#include <cstdio>

#include "core/state.h"
#include "core/word_rule.h"
#include "words/word_slots.h"

namespace gq::cli {

namespace {

std::string ByteName(unsigned char c) {
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", c);
  return hex;
}

std::string CharacterReason(unsigned char c) {
  if (c >= 0x80) return "byte " + ByteName(c) + " is not ASCII; a word file is plain ASCII text";
  std::string what;
  if (c == '\t')
    what = "a tab";
  else if (c < 32 || c == 127)
    what = "control character " + ByteName(c);
  else
    what = std::string("'") + static_cast<char>(c) + "'";
  return what + " is not taken: a word holds letters, digits, blanks and hyphens";
}

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
  return line;
}

}  // namespace

std::vector<LineProblem> ReadWordFile(std::string_view bytes, PuzzleState& st) {
  std::vector<LineProblem> problems;
  std::vector<int> word_lines{0};  // the file line of each word, by word number
  int words = 0;
  int line_number = 0;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trimmed(line);
    if (line.empty() || line.front() == '#') continue;

    const EntryCheck entry = CheckEntry(line);
    switch (entry.fault) {
      case EntryFault::Character:
        problems.push_back({line_number, CharacterReason(static_cast<unsigned char>(line[entry.at]))});
        continue;
      case EntryFault::TooLong:
        problems.push_back({line_number, "the word is " + std::to_string(line.size()) +
                                             " characters long; a word takes at most 78"});
        continue;
      case EntryFault::NoLetter:
        problems.push_back({line_number, "the word has no letter or digit"});
        continue;
      case EntryFault::None:
        break;
    }
    if (words == kMaxWords) {
      // Reported once; the lines after it are still checked for faults of their own.
      if (word_lines.size() == static_cast<std::size_t>(kMaxWords) + 1) {
        problems.push_back({line_number, "a 202nd word: a puzzle takes at most 201 words"});
        word_lines.push_back(line_number);
      }
      continue;
    }
    const int k = words + 1;
    st.WordList[static_cast<std::size_t>(k)] = entry.display;
    if (const int first = FirstSameWord(st, k); first != 0) {
      problems.push_back({line_number, entry.display + " is already on line " +
                                           std::to_string(word_lines[static_cast<std::size_t>(first)])});
      st.WordList[static_cast<std::size_t>(k)].clear();
      continue;
    }
    st.GridWords[static_cast<std::size_t>(k)] = entry.grid;
    word_lines.push_back(line_number);
    words = k;
  }
  if (words == 0 && problems.empty()) problems.push_back({0, "no words in the list"});
  st.WordCount = words + 1;
  return problems;
}

}  // namespace gq::cli
