// A printer that keeps the stream in memory and can be told to fail chosen sends.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "output/printer.h"

namespace gq {

class MemoryPrinter : public Printer {
 public:
  std::optional<Condition> Send(std::string_view bytes) override {
    int number = ++sends_;
    requests_.emplace_back(bytes);
    auto failure = failures_.find(number);
    if (failure != failures_.end()) return failure->second;
    stream_.append(bytes);
    return std::nullopt;
  }
  void EndJob() override { job_ends_.push_back(sends_); }

  // Send number `send` (counted from 1) fails with `condition`.
  void FailSend(int send, Condition condition) { failures_[send] = condition; }

  // What reached the paper: every send that did not fail, in order.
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
  std::string stream_;
  std::vector<std::string> requests_;
  std::vector<int> job_ends_;
  int sends_ = 0;
  std::map<int, Condition> failures_;
};

}  // namespace gq
