// Scripted keyboard: delivers its batches of keys one wait at a time.
#include "console/scripted_device.h"

namespace gq {

ScriptedDevice& ScriptedDevice::Press(const std::string& key) {
  script_.emplace_back(std::vector<std::string>{key});
  return *this;
}

ScriptedDevice& ScriptedDevice::Type(const std::string& text) {
  for (char c : text) Press(std::string(1, c));
  return *this;
}

ScriptedDevice& ScriptedDevice::TypeAhead(std::vector<std::string> keys) {
  script_.emplace_back(std::move(keys));
  return *this;
}

ScriptedDevice& ScriptedDevice::Then(Check check) {
  script_.emplace_back(std::move(check));
  return *this;
}

std::optional<std::string> ScriptedDevice::PollKey() {
  if (buffer_.empty()) return std::nullopt;
  std::string k = buffer_.front();
  buffer_.pop_front();
  return k;
}

void ScriptedDevice::AwaitKey(const ScreenBuffer& screen) {
  ++waits_;
  if (!buffer_.empty()) return;
  while (!script_.empty() && std::holds_alternative<Check>(script_.front())) {
    Check check = std::get<Check>(script_.front());
    script_.pop_front();
    check(screen);
  }
  if (script_.empty()) throw ScriptExhausted();
  for (auto& k : std::get<std::vector<std::string>>(script_.front())) buffer_.push_back(k);
  script_.pop_front();
}

}  // namespace gq
