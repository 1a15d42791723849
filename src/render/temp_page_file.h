// A page file written as it is drawn: to a temporary file beside the file its name
// leads to, flushed, and only then renamed over it, as every output is written.
#pragma once

#include <filesystem>
#include <string_view>

namespace gq::render {

class TempPageFile {
 public:
  TempPageFile() = default;
  TempPageFile(const TempPageFile&) = delete;
  TempPageFile& operator=(const TempPageFile&) = delete;
  // Removes the temporary file unless it took the target's place.
  ~TempPageFile();

  // Makes the temporary file for `target` (links followed), first sweeping the
  // temporaries of killed writes there. A device or a named pipe has none: it is
  // opened and written as it stands. Returns 0 or the errno of the failure.
  int Open(const std::filesystem::path& target);
  // Appends bytes; 0 or the errno (the first failure sticks: later calls return it).
  int Write(std::string_view bytes);
  // Flushes the file to the disk, renames it over the target and flushes the
  // folder; 0 or the errno.
  int Commit();

 private:
  std::filesystem::path temp_;
  std::filesystem::path real_;  // the file the target's name leads to
  int fd_ = -1;
  int error_ = 0;
  bool committed_ = false;
  bool in_place_ = false;  // the target is a device or a pipe, written as it stands
};

}  // namespace gq::render
