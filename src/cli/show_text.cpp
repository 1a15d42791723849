// Show's layout: cells three columns apart as on the puzzle page, words in columns.
#include "cli/show_text.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/hidden_message.h"
#include "core/languages.h"
#include "core/state.h"
#include "core/unicode.h"
#include "lines/hand_out_list.h"
#include "lines/struck_line.h"
#include "lines/placed_words.h"

namespace gq::cli {

namespace {

constexpr int kCellLetterColumns = 25;  // the cells a puzzle file keeps one by one

// The small letter of a grid letter as a letter code: `wanted` when it is the small form
// of that letter (the message's own, which knows where its words end), else Unicode's
// simple lower case; the capital when it has none or the codes have run out.
char SmallCode(LetterCodes& codes, char code, char32_t wanted, bool turkic) {
  const char32_t letter = codes.PointOf(code);
  const char32_t small = wanted != 0 && uni::Upper(wanted, turkic) == letter ? wanted : uni::Lower(letter, turkic);
  char out = code;
  return codes.CodeFor(small, out) ? out : code;
}

void TrimRight(std::string& line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
}

// The entries (UTF-8) down columns of equal width, as many as fit.
void AppendColumns(const std::vector<std::string>& entries, int width, std::string& text) {
  const int n = static_cast<int>(entries.size());
  if (n == 0) return;
  std::size_t longest = 0;
  for (const std::string& entry : entries) longest = std::max(longest, TextColumns(entry));
  const int cell = static_cast<int>(longest) + 2;
  int columns = std::max(1, (width + 2) / cell);
  const int rows = (n + columns - 1) / columns;
  columns = (n + rows - 1) / rows;
  for (int r = 0; r < rows; ++r) {
    std::string line;
    for (int c = 0; c < columns; ++c) {
      const int i = c * rows + r;
      if (i >= n) break;
      const std::string& entry = entries[static_cast<std::size_t>(i)];
      line += entry;
      line.append(static_cast<std::size_t>(cell) - TextColumns(entry), ' ');
    }
    TrimRight(line);
    text += line + '\n';
  }
}

// What the list under the grid shows (UTF-8): with the solution every listed word, with
// its clue when it has one; else what `list` asks the hand-out to list.
std::vector<std::string> ListShown(const PuzzleState& st, bool solution, ListKind list, const LetterCodes& codes) {
  std::vector<std::string> shown;
  auto word = [&](int i) { return codes.Decode(st.WordList[static_cast<std::size_t>(i)]); };
  if (solution) {
    const std::vector<ListEntry> keyed = KeyEntries(st);
    if (keyed.empty()) {
      for (int i = 1; i <= std::clamp(st.HandOutWords(), 0, kMaxWords); ++i) shown.push_back(word(i));
    }
    // The words padded to the longest, so that the clues start in one column.
    std::size_t longest = 0;
    for (const ListEntry& entry : keyed)
      longest = std::max(longest, st.WordList[static_cast<std::size_t>(entry.word)].size());
    for (const ListEntry& entry : keyed) {
      if (entry.text.empty()) {
        shown.push_back(word(entry.word));
        continue;
      }
      const std::size_t pad = longest - st.WordList[static_cast<std::size_t>(entry.word)].size();
      shown.push_back(word(entry.word) + std::string(pad, ' ') + std::string(kKeyClueJoin) + entry.text);
    }
    return shown;
  }
  for (const ListEntry& entry : HandOutEntries(st, list))
    shown.push_back(entry.text.empty() ? word(entry.word) : entry.text);
  return shown;
}

// The colour of the word with index `word`; a placed letter the marks give no
// word for (a damaged file) is shown in bold, or in the first colour.
const std::string& ColourOf(const Highlight& highlight, int word) {
  if (word < 0) return highlight.Usable() ? highlight.on : highlight.colours.front();
  return highlight.colours[static_cast<std::size_t>(word) % highlight.colours.size()];
}

// For every cell, the index of the first placed word (in the order the drawn key
// colours them) that covers it, or -1.
std::vector<int> FirstWordOfCells(const PuzzleState& st, int cols, int rows) {
  std::vector<int> first(static_cast<std::size_t>((cols + 1) * (rows + 1)), -1);
  const std::vector<PlacedWord> words = PlacedWords(st);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const PlacedWord& w = words[i];
    const int dc = (w.end_col > w.start_col) - (w.end_col < w.start_col);
    const int dr = (w.end_row > w.start_row) - (w.end_row < w.start_row);
    const int length = std::max(std::abs(w.end_col - w.start_col), std::abs(w.end_row - w.start_row)) + 1;
    for (int k = 0; k < length; ++k) {
      const int col = w.start_col + k * dc;
      const int row = w.start_row + k * dr;
      if (col < 1 || col > cols || row < 1 || row > rows) continue;
      int& cell = first[static_cast<std::size_t>(row * (cols + 1) + col)];
      if (cell < 0) cell = static_cast<int>(i);
    }
  }
  return first;
}

}  // namespace

std::string PlacedLetter(const PuzzleState& st, int col, int row) {
  if (col <= kCellLetterColumns)
    return st.CellLetter[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)];
  // The solution line begins with one blank; cell c's letter stands at 3c - 2.
  const char c = StruckLetter(st.SolutionLetterLines[static_cast<std::size_t>(row)],
                              static_cast<std::size_t>(3 * col - 2));
  return c != 0 ? std::string(1, c) : std::string();
}

std::string ShowText(const PuzzleState& st, bool solution, int width, const Highlight& highlight, ListKind list) {
  std::string text = st.PuzzleName + "\n\n";
  const int cols = std::clamp(st.GridCols, 0, kMaxCol);
  const int rows = std::clamp(st.GridRows, 0, kMaxRow - 1);
  // The hidden message's cells, found as the generator chose them: the first free ones.
  // For each cell, the number of the message letter in it, or -1.
  std::vector<int> message(static_cast<std::size_t>((cols + 1) * (rows + 1)), -1);
  LetterCodes codes = st.Letters;  // and the small letters of the message's cells
  const bool turkic = TurkicLanguage(st.Language);
  std::u32string message_small;
  if (solution && !st.HiddenMessage.empty()) {
    message_small = MessageSmallLetters(st.HiddenMessage, MessageRule(st, false));
    const auto cells = MessageCells(cols, rows, MessageLength(st.HiddenMessage), [&st](int col, int row) {
      return PlacedLetter(st, col, row).empty() && !st.Hole(col, row);
    });
    for (std::size_t k = 0; k < cells.size(); ++k)
      message[static_cast<std::size_t>(cells[k].row * (cols + 1) + cells[k].col)] = static_cast<int>(k);
  }
  const bool coloured = solution && highlight.Coloured();
  const std::vector<int> first_word = coloured ? FirstWordOfCells(st, cols, rows) : std::vector<int>();
  for (int r = 1; r <= rows; ++r) {
    const std::string& puzzle_line = st.PuzzleLines[static_cast<std::size_t>(r)];
    std::string line;
    for (int c = 1; c <= cols; ++c) {
      const std::size_t at = static_cast<std::size_t>(3 * (c - 1));
      const char shown = at < puzzle_line.size() ? puzzle_line[at] : ' ';
      const std::string placed = solution ? PlacedLetter(st, c, r) : std::string();
      if (!solution)
        line += shown;
      else if (const int k = message[static_cast<std::size_t>(r * (cols + 1) + c)]; k >= 0)
        line += SmallCode(codes, shown,
                          static_cast<std::size_t>(k) < message_small.size() ? message_small[static_cast<std::size_t>(k)] : 0,
                          turkic);
      else if (placed.empty() && st.Hole(c, r))
        line += ' ';  // a hole of the shape
      else if (placed.empty())
        line += highlight.Usable() || coloured ? shown : '.';
      else if (coloured)
        line += ColourOf(highlight, first_word[static_cast<std::size_t>(r * (cols + 1) + c)]) + placed +
                highlight.off;
      else if (highlight.Usable())
        line += highlight.on + placed + highlight.off;
      else
        line += placed;
      line += "  ";
    }
    TrimRight(line);
    text += line + '\n';
  }
  text += '\n';
  // Laid out in letter codes, one column each; every letter a puzzle takes is one column
  // wide on a terminal too, so the columns stay aligned in UTF-8.
  text = codes.Decode(text);
  // The list holds clues, which are UTF-8 already.
  AppendColumns(ListShown(st, solution, list, codes), width, text);
  // The secret words are the list's last: counted for the puzzle, named with the solution.
  const std::size_t secrets = st.SecretWords.size();
  if (secrets > 0 && (solution || SettledListKind(st, list) != ListKind::None)) {
    text += "and " + std::to_string(secrets) + " secret word" + (secrets == 1 ? "" : "s");
    if (solution) {
      text += ":";
      for (std::size_t k = 0; k < secrets; ++k) text += (k == 0 ? " " : ", ") + codes.Decode(st.SecretWords[k]);
    }
    text += '\n';
  }
  return text;
}

std::string OnlyOwnControls(const std::string& text, const Highlight& highlight) {
  std::vector<const std::string*> own_codes{&highlight.on, &highlight.off};
  for (const std::string& colour : highlight.colours) own_codes.push_back(&colour);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    bool code = false;
    for (const std::string* own : own_codes) {
      if (!own->empty() && text.compare(i, own->size(), *own) == 0) {
        out += *own;
        i += own->size();
        code = true;
        break;
      }
    }
    if (code) continue;
    const auto byte = static_cast<unsigned char>(text[i++]);
    // A C1 control (U+0080 to U+009F, C2 80 to C2 9F in UTF-8) is one to a terminal too.
    if (byte == 0xC2 && i < text.size() && static_cast<unsigned char>(text[i]) >= 0x80 &&
        static_cast<unsigned char>(text[i]) <= 0x9F) {
      out += '?';
      ++i;
      continue;
    }
    out += (byte < 32 && byte != '\n') || byte == 127 ? '?' : static_cast<char>(byte);
  }
  return out;
}

}  // namespace gq::cli
