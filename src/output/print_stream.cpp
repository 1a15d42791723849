// Columns, sends and double-struck headings shared by the printed pages.
#include "output/print_stream.h"

#include <algorithm>
#include <cmath>

#include "core/app.h"
#include "core/error_recovery.h"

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

void PrintSend(App& app, PrintJob& job, std::string_view coded) {
  // The lines hold a byte for each character; the printer gets UTF-8, in which a
  // backspace still takes the head back over one character.
  PrintSendUtf8(app, job, app.st.Letters.Decode(coded));
}

void PrintSendUtf8(App& app, PrintJob& job, std::string_view bytes) {
  while (!job.Abandoned) {
    SendResult sent = app.printer.Send(bytes);
    if (!sent.failure) return;
    bytes.remove_prefix(std::min(sent.taken, bytes.size()));
    // The key that dismisses the message decides: "/" gives up the rest of the
    // job (a printer that cannot be mended need not be answered line by line),
    // any other key sends the rest of this line again.
    if (RecoverFromError(app, *sent.failure) == "/") job.Abandoned = true;
    if (bytes.empty()) return;
  }
}

void PrintHeading(App& app, PrintJob& job, int column, const std::string& text) {
  PrintSend(app, job, BlanksToColumn(column) + text);
  std::string second(text.size(), '\b');
  second += text;
  second += kLineEnd;
  PrintSend(app, job, second);
}

}  // namespace gq
