// Placeholder printer device until printing lands: reports the printer unavailable.
#include "output/print_file.h"

namespace gq {

std::optional<Condition> PrintFile::Send(std::string_view) { return Condition::PrinterUnavailable; }

}  // namespace gq
