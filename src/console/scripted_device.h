// A keyboard for tests and benchmarks: keys arrive only when the program waits,
// one batch per wait, so "typed ahead" is something a script says explicitly.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "console/device.h"

namespace gq {

// Thrown when the program waits for a key the script does not have.
struct ScriptExhausted : std::runtime_error {
  ScriptExhausted() : std::runtime_error("the key script ran out while the program waited for a key") {}
};

class ScriptedDevice : public ConsoleDevice {
 public:
  using Check = std::function<void(const ScreenBuffer&)>;

  // Each key is pressed at its own wait.
  ScriptedDevice& Press(const std::string& key);
  // Each character of the text is pressed at its own wait.
  ScriptedDevice& Type(const std::string& text);
  // All keys arrive together at one wait (typed ahead of the program).
  ScriptedDevice& TypeAhead(std::vector<std::string> keys);
  // Runs when the program next waits, before the next key arrives.
  ScriptedDevice& Then(Check check);
  // Keys already waiting before the program first asks.
  void Preload(const std::string& key) { buffer_.push_back(key); }

  std::optional<std::string> PollKey() override;
  void AwaitKey(const ScreenBuffer& screen) override;
  void FlushKeys() override { buffer_.clear(); }
  void Beep() override { ++beeps_; }

  int Beeps() const { return beeps_; }
  int Waits() const { return waits_; }
  bool Finished() const { return script_.empty() && buffer_.empty(); }
  std::size_t PendingBatches() const { return script_.size(); }

 private:
  std::deque<std::variant<std::vector<std::string>, Check>> script_;
  std::deque<std::string> buffer_;
  int beeps_ = 0;
  int waits_ = 0;
};

// A device that never has a key: for runs that must not wait (benchmarks).
class SilentDevice : public ConsoleDevice {
 public:
  std::optional<std::string> PollKey() override { return std::nullopt; }
  void AwaitKey(const ScreenBuffer&) override { throw ScriptExhausted(); }
  void FlushKeys() override {}
  void Beep() override {}
};

}  // namespace gq
