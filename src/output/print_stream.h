// What every printed page is built from: columns reached by blanks, line and
// page ends, double-struck headings, and sends whose failures are recovered from.
#pragma once

#include <string>
#include <string_view>

#include "core/list_kind.h"

namespace gq {

struct App;

// What the pages of one print job hand to each other. PrintPuzzle measures the
// name and places the grid; the solution and word list pages, which always
// follow it in the same job, reuse those figures.
struct PrintJob {
  int NameLength = 0;      // length of PuzzleName
  int GridMargin = 0;      // printer column where every grid line starts
  std::string PrintTitle;  // heading of the solution or word list page
  ListKind List = ListKind::Auto;  // what the word list page lists
  // The user gave up the job at a printer message: nothing more is sent for it.
  bool Abandoned = false;
};

inline constexpr std::string_view kLineEnd = "\r\n";
inline constexpr std::string_view kPageEnd = "\f\r\n";  // form feed, then a line end

// Nearest integer, a value exactly halfway going to the even neighbour (32.5 -> 32, 33.5 -> 34).
int RoundHalfEven(double value);

// The blanks that take the print head from the start of a line to `column`
// (counted from 1); a column below 1 needs none.
std::string BlanksToColumn(int column);

// One send to the printer. When it fails, its message is shown and a key is
// awaited; then what the printer did not take is sent again, so a page that
// finishes is whole. "/" at the message abandons the job instead.
void PrintSend(App& app, PrintJob& job, std::string_view bytes);
// The same for a line already in UTF-8 (a clue beside its word), sent as it is.
void PrintSendUtf8(App& app, PrintJob& job, std::string_view utf8);

// A heading struck twice on the same place, as two sends: the blanks to
// `column` and the text; then one backspace per character, the text and a line end.
void PrintHeading(App& app, PrintJob& job, int column, const std::string& text);

}  // namespace gq
