// A printer that keeps the stream in memory and can be told to fail chosen sends.
#pragma once

#include <map>
#include <string>

#include "output/printer.h"

namespace gq {

class MemoryPrinter : public Printer {
 public:
  std::optional<Condition> Send(std::string_view bytes) override {
    int number = ++sends_;
    auto failure = failures_.find(number);
    if (failure != failures_.end()) return failure->second;
    stream_.append(bytes);
    return std::nullopt;
  }

  // Send number `send` (counted from 1) fails with `condition`.
  void FailSend(int send, Condition condition) { failures_[send] = condition; }

  const std::string& Stream() const { return stream_; }
  int Sends() const { return sends_; }
  void Clear() {
    stream_.clear();
    sends_ = 0;
  }

 private:
  std::string stream_;
  int sends_ = 0;
  std::map<int, Condition> failures_;
};

}  // namespace gq
