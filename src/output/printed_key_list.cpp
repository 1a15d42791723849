// Laying the key's words and clues out in the columns of a line printer's page.
#include "output/printed_key_list.h"

#include <algorithm>

#include "core/puzzle.h"
#include "lines/hand_out_list.h"
#include "output/print_stream.h"

namespace gq {

std::vector<std::string> PrintedKeyList(const Puzzle& st) {
  const std::vector<ListEntry> entries = KeyEntries(st);
  std::vector<std::string> lines;
  if (entries.empty()) return lines;
  const std::string indent = BlanksToColumn(10);
  std::size_t word_width = 0;
  std::size_t clue_width = 0;
  for (const ListEntry& entry : entries) {
    // A word holds one letter code a character, so its size is its width.
    word_width = std::max(word_width, st.WordList[static_cast<std::size_t>(entry.word)].size());
    clue_width = std::max(clue_width, TextColumns(entry.text));
  }
  const bool aligned =
      indent.size() + word_width + kKeyClueJoin.size() + clue_width <= static_cast<std::size_t>(kPrintedPageColumns);
  for (const ListEntry& entry : entries) {
    const std::string word = st.Letters.Decode(st.WordList[static_cast<std::size_t>(entry.word)]);
    const std::size_t width = st.WordList[static_cast<std::size_t>(entry.word)].size();
    if (entry.text.empty()) {
      lines.push_back(indent + word);
    } else if (aligned) {
      lines.push_back(indent + word + std::string(word_width - width, ' ') + std::string(kKeyClueJoin) + entry.text);
    } else {
      lines.push_back(indent + word + " =");
      lines.push_back(BlanksToColumn(14) + entry.text);
    }
  }
  return lines;
}

}  // namespace gq
