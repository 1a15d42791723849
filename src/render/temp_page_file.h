// A page file on its way to the disk: written to a temporary file beside its
// target, flushed, and only then renamed over it.
#pragma once

#include <filesystem>
#include <string_view>

namespace gq::render {

class TempPageFile {
 public:
  TempPageFile() = default;
  TempPageFile(const TempPageFile&) = delete;
  TempPageFile& operator=(const TempPageFile&) = delete;
  // Removes the temporary file unless it was renamed or kept.
  ~TempPageFile();

  // Makes the temporary file ".NAME.XXXXXX" in the target's directory, readable by
  // anyone as a new file is. Returns 0 or the errno of the failure.
  int Open(const std::filesystem::path& target);
  // Appends bytes; 0 or the errno (the first failure sticks: later calls return it).
  int Write(std::string_view bytes);
  // Flushes the file to the disk and closes it; 0 or the errno.
  int Finish();
  // Renames the finished file over the target and flushes the directory; 0 or the errno.
  int Commit();
  // Leaves the finished temporary file for the caller to rename (several files that
  // are put in place together).
  void Keep() { keep_ = true; }

  const std::filesystem::path& TempPath() const { return temp_; }
  const std::filesystem::path& Target() const { return target_; }

 private:
  std::filesystem::path temp_;
  std::filesystem::path target_;
  int fd_ = -1;
  int error_ = 0;
  bool finished_ = false;
  bool keep_ = false;
};

// Flushes the directory that holds `file`, so that a rename in it is on the disk.
void SyncDirectoryOf(const std::filesystem::path& file);

}  // namespace gq::render
