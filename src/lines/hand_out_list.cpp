// The hand-out's list for each kind, and the key's words with their clues.
#include "lines/hand_out_list.h"

#include <algorithm>
#include <optional>

#include "core/collation.h"
#include "core/page_texts.h"
#include "core/puzzle.h"
#include "core/unicode.h"

namespace gq {

ListKind SettledListKind(const Puzzle& st, ListKind asked) {
  if (asked != ListKind::Auto) return asked;
  return st.Clues.empty() ? ListKind::Words : ListKind::Clues;
}

std::string FindTheWordsSentence(const Puzzle& st) {
  const int listed = std::clamp(st.HandOutWords(), 0, kMaxWords);
  const PageWords& said = PageWordsFor(st.Language);
  return listed == 1 ? std::string(said.find_the_word) : Counted(said.find_the_words, listed, st.Language);
}

std::vector<ListEntry> HandOutEntries(const Puzzle& st, ListKind kind) {
  kind = SettledListKind(st, kind);
  std::vector<ListEntry> entries;
  if (kind == ListKind::None) return entries;
  if (kind == ListKind::Count) {
    entries.push_back({0, FindTheWordsSentence(st)});
    return entries;
  }
  const int listed = std::clamp(st.HandOutWords(), 0, kMaxWords);
  for (int i = 1; i <= listed; ++i) {
    ListEntry entry{i, {}};
    if (kind == ListKind::Clues)
      if (const auto clue = st.Clues.find(st.WordList[static_cast<std::size_t>(i)]); clue != st.Clues.end())
        entry.text = clue->second;
    entries.push_back(std::move(entry));
  }
  if (kind != ListKind::Clues) return entries;
  // Sorted by what the pupil reads: the clue, or the word that has none.
  std::vector<std::string> shown;
  for (const ListEntry& entry : entries)
    shown.push_back(!entry.text.empty() ? entry.text
                                        : st.Letters.Decode(st.WordList[static_cast<std::size_t>(entry.word)]));
  std::vector<ListEntry> sorted;
  for (const std::size_t k : CollatedOrder(shown, "")) sorted.push_back(entries[k]);
  return sorted;
}

std::vector<ListEntry> KeyEntries(const Puzzle& st) {
  std::vector<ListEntry> entries;
  if (st.Clues.empty()) return entries;
  const int listed = std::clamp(st.HandOutWords(), 0, kMaxWords);
  for (int i = 1; i <= listed; ++i) {
    const auto clue = st.Clues.find(st.WordList[static_cast<std::size_t>(i)]);
    entries.push_back({i, clue != st.Clues.end() ? clue->second : std::string()});
  }
  return entries;
}

std::size_t TextColumns(std::string_view utf8) {
  const std::optional<std::u32string> points = uni::Decode(utf8);
  if (!points) return utf8.size();
  std::size_t columns = 0;
  for (const char32_t cp : *points) columns += static_cast<std::size_t>(uni::Columns(cp));
  return columns;
}

}  // namespace gq
