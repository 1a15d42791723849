// The real terminal through ncursesw: shows the screen buffer, decodes keys.
#pragma once

#include "console/device.h"

namespace gq {

class Terminal : public ConsoleDevice {
 public:
  Terminal();
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  std::optional<std::string> PollKey() override;
  void AwaitKey(const ScreenBuffer& screen) override;
  void FlushKeys() override;
  void Beep() override;

  // Gives the terminal back to the shell; safe to call more than once.
  void Restore();
};

}  // namespace gq
