// The rules of a hidden message: which characters count, and which cells they take.
#include "core/hidden_message.h"

#include "core/state.h"

namespace gq {

namespace {

bool IsLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string MessageLetters(std::string_view text) {
  std::string letters;
  for (char c : text) {
    if (!IsLetterOrDigit(c)) continue;
    letters += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return letters;
}

std::string MessageProblem(std::string_view text) {
  if (text.size() > kMaxMessageLength)
    return "the message is " + std::to_string(text.size()) + " characters long; it takes at most " +
           std::to_string(kMaxMessageLength);
  for (char c : text) {
    // Anything else would reach a printer or a page raw, and has no place in the grid.
    if (c < ' ' || c > '~') return "the message takes letters, digits, blanks and punctuation (plain ASCII)";
  }
  if (MessageLetters(text).empty()) return "the message has no letters or digits";
  return {};
}

std::vector<GridCell> MessageCells(int cols, int rows, std::size_t count,
                                   const std::function<bool(int col, int row)>& is_free) {
  std::vector<GridCell> cells;
  for (int row = 1; row <= rows && cells.size() < count; ++row)
    for (int col = 1; col <= cols && cells.size() < count; ++col)
      if (is_free(col, row)) cells.push_back({col, row});
  return cells;
}

std::vector<GridCell> PuzzleMessageCells(const PuzzleState& st) {
  if (st.HiddenMessage.empty()) return {};
  return MessageCells(
      st.GridCols, st.GridRows, MessageLetters(st.HiddenMessage).size(), [&st](int col, int row) {
        return st.CellLetter[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)].empty() &&
               !st.Hole(col, row);
      });
}

}  // namespace gq
