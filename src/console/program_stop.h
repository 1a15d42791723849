// The two ways out of the program that are not a return: a failure nothing can
// put right, and a request to stop from outside.
#pragma once

#include <stdexcept>
#include <string>

namespace gq {

// Any condition the program does not recover from: main restores the terminal,
// rescues an unsaved puzzle and reports this text on one line.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A request to stop from outside (SIGTERM, SIGHUP, SIGINT, SIGQUIT, or the
// terminal going away, which counts as SIGHUP) seen while waiting for a key.
struct StopRequested : std::runtime_error {
  explicit StopRequested(int signal_number)
      : std::runtime_error("stopped by signal " + std::to_string(signal_number)), signal(signal_number) {}
  int signal;
};

}  // namespace gq
