// A console device with no screen and no keyboard, for the command line: the
// progress screens draw into a buffer nobody shows, and a notice that waits for
// a key is answered with Enter so the routine behind it goes on.
#pragma once

#include <stdexcept>

#include "console/device.h"

namespace gq {

// Thrown when a routine keeps waiting although every wait was answered: it wants
// a particular key nobody can type, and would otherwise never return.
struct NoKeyboard : std::runtime_error {
  NoKeyboard() : std::runtime_error("a screen waited for keys although there is no keyboard") {}
};

class NullDevice : public ConsoleDevice {
 public:
  // After this many waits the device gives up (NoKeyboard).
  static constexpr int kMaxWaits = 64;

  std::optional<std::string> PollKey() override;
  void AwaitKey(const ScreenBuffer& screen) override;
  void FlushKeys() override { pending_ = false; }
  void Beep() override { ++beeps_; }

  int Waits() const { return waits_; }
  int Beeps() const { return beeps_; }

 private:
  bool pending_ = false;  // an Enter handed out by the last wait, not yet read
  int waits_ = 0;
  int beeps_ = 0;
};

}  // namespace gq
