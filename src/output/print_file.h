// The printer device: every send is appended to the print file, which may be a
// plain file, a symlink to a printer device or a named pipe into a spooler.
#pragma once

#include <chrono>
#include <filesystem>

#include "core/printer.h"

namespace gq {

// How long one send may take before the printer counts as not answering.
inline constexpr std::chrono::milliseconds kPrinterTimeLimit{10000};

class PrintFile : public Printer {
 public:
  explicit PrintFile(std::filesystem::path path, std::chrono::milliseconds time_limit = kPrinterTimeLimit)
      : path_(std::move(path)), time_limit_(time_limit) {}
  ~PrintFile() override;
  PrintFile(const PrintFile&) = delete;
  PrintFile& operator=(const PrintFile&) = delete;

  // Appends the bytes, finishing or failing within the time limit: no space
  // left is out of paper, running out of time is a time-out, any other failure
  // (nothing there to open, no permission, a directory, no reader on a pipe,
  // an I/O error) is the printer being unavailable.
  SendResult Send(std::string_view bytes) override;
  // Closes the file, so a spooler reading a pipe sees the end of the job.
  std::optional<Condition> EndJob() override {
    Close();
    return std::nullopt;
  }

 private:
  std::optional<Condition> Open();
  void Close();

  std::filesystem::path path_;
  std::chrono::milliseconds time_limit_;
  int fd_ = -1;  // kept open from the first send of a job to its end or a failure
};

}  // namespace gq
