// A printer that keeps the stream in memory and can be told to fail chosen sends.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/printer.h"

namespace gq {

class MemoryPrinter : public Printer {
 public:
  SendResult Send(std::string_view bytes) override {
    int number = ++sends_;
    requests_.emplace_back(bytes);
    auto failure = failures_.find(number);
    if (failure == failures_.end() && failing_from_ > 0 && number >= failing_from_) return {0, failing_with_};
    if (failure == failures_.end()) {
      stream_.append(bytes);
      return {bytes.size(), std::nullopt};
    }
    std::size_t taken = std::min(failure->second.taken, bytes.size());
    stream_.append(bytes.substr(0, taken));
    return {taken, failure->second.condition};
  }
  std::optional<Condition> EndJob() override {
    job_ends_.push_back(sends_);
    return std::nullopt;
  }

  // Send number `send` (counted from 1) fails with `condition` after taking
  // its first `taken` bytes.
  void FailSend(int send, Condition condition, std::size_t taken = 0) {
    failures_[send] = {condition, taken};
  }
  // Every send from number `send` on fails and takes nothing: a printer that stays off.
  void FailFrom(int send, Condition condition) {
    failing_from_ = send;
    failing_with_ = condition;
  }

  // What reached the paper: every byte a send took, in order.
  const std::string& Stream() const { return stream_; }
  // Every send as it was handed over, failed ones included.
  const std::vector<std::string>& Requests() const { return requests_; }
  int Sends() const { return sends_; }
  // For each finished job, the number of sends made when it ended.
  const std::vector<int>& JobEnds() const { return job_ends_; }
  void Clear() {
    stream_.clear();
    requests_.clear();
    job_ends_.clear();
    sends_ = 0;
  }

 private:
  struct Failure {
    Condition condition;
    std::size_t taken;
  };
  std::string stream_;
  std::vector<std::string> requests_;
  std::vector<int> job_ends_;
  int sends_ = 0;
  std::map<int, Failure> failures_;
  int failing_from_ = 0;
  Condition failing_with_ = Condition::PrinterUnavailable;
};

}  // namespace gq
