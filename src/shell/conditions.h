// The printer and disk conditions the program recovers from, and the fatal path.
#pragma once

#include <stdexcept>
#include <string>

namespace gq {

enum class Condition {
  PrinterTimeOut = 24,
  PrinterOutOfPaper = 27,
  PrinterUnavailable = 68,
  FileNotFound = 53,
  WriteProtected = 70,
};

// Any condition the program does not recover from: main restores the terminal,
// rescues an unsaved puzzle and reports this text on one line.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A request to stop from outside (SIGTERM, SIGHUP, SIGINT) seen while waiting for a key.
struct StopRequested : std::runtime_error {
  explicit StopRequested(int signal_number)
      : std::runtime_error("stopped by signal " + std::to_string(signal_number)), signal(signal_number) {}
  int signal;
};

}  // namespace gq
