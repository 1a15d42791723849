// The printer device: every send is appended to the print file.
#pragma once

#include <filesystem>

#include "output/printer.h"

namespace gq {

class PrintFile : public Printer {
 public:
  explicit PrintFile(std::filesystem::path path) : path_(std::move(path)) {}
  std::optional<Condition> Send(std::string_view bytes) override;

 private:
  std::filesystem::path path_;
};

}  // namespace gq
