// The printer and disk conditions the program recovers from. The fatal path
// (FatalError, StopRequested) sits on the console floor, below all who throw it.
#pragma once

#include "console/program_stop.h"

namespace gq {

enum class Condition {
  PrinterTimeOut = 24,
  PrinterOutOfPaper = 27,
  PrinterUnavailable = 68,
  FileNotFound = 53,
  WriteProtected = 70,
};

}  // namespace gq
