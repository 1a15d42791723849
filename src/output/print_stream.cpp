// Columns, sends and double-struck headings shared by the printed pages.
#include "output/print_stream.h"

#include <cmath>

#include "shell/app.h"
#include "shell/error_recovery.h"

namespace gq {

int RoundHalfEven(double value) {
  // Worked out by hand rather than through the floating-point rounding mode,
  // so the printed columns never depend on how that mode was left.
  double lower = std::floor(value);
  double fraction = value - lower;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(lower, 2.0) != 0.0)) lower += 1.0;
  return static_cast<int>(lower);
}

std::string BlanksToColumn(int column) { return std::string(column > 1 ? column - 1 : 0, ' '); }

void PrintSend(App& app, std::string_view bytes) {
  if (auto condition = app.printer.Send(bytes)) RecoverFromError(app, *condition);
}

void PrintHeading(App& app, int column, const std::string& text) {
  PrintSend(app, BlanksToColumn(column) + text);
  std::string second(text.size(), '\b');
  second += text;
  second += kLineEnd;
  PrintSend(app, second);
}

}  // namespace gq
