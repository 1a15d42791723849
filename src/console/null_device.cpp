// The device behind the command line's console: every wait brings one Enter.
#include "console/null_device.h"

#include "console/keys.h"

namespace gq {

std::optional<std::string> NullDevice::PollKey() {
  if (!pending_) return std::nullopt;
  pending_ = false;
  return std::string(key::Enter);
}

void NullDevice::AwaitKey(const ScreenBuffer&) {
  if (++waits_ > kMaxWaits) throw NoKeyboard();
  pending_ = true;
}

}  // namespace gq
