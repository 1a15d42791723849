// The temporary file of a page file: mkstemp beside the target, fsync, rename.
#include "render/temp_page_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace gq::render {

TempPageFile::~TempPageFile() {
  if (fd_ >= 0) close(fd_);
  if (!keep_ && !temp_.empty()) unlink(temp_.c_str());
}

int TempPageFile::Open(const std::filesystem::path& target) {
  target_ = target;
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  std::string name = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  fd_ = mkstemp(name.data());
  if (fd_ < 0) return error_ = errno;
  temp_ = name;
  // mkstemp makes the file for its owner only; a page is for anyone to read, like any new file.
  if (fchmod(fd_, 0644) != 0) return error_ = errno;
  return 0;
}

int TempPageFile::Write(std::string_view bytes) {
  if (error_ != 0) return error_;
  if (fd_ < 0) return error_ = EBADF;
  while (!bytes.empty()) {
    const ssize_t n = write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return error_ = errno;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

int TempPageFile::Finish() {
  if (error_ != 0) return error_;
  if (finished_) return 0;
  if (fd_ < 0) return error_ = EBADF;
  if (fsync(fd_) != 0) return error_ = errno;
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) return error_ = errno;
  finished_ = true;
  return 0;
}

int TempPageFile::Commit() {
  if (const int error = Finish(); error != 0) return error;
  if (rename(temp_.c_str(), target_.c_str()) != 0) return error_ = errno;
  keep_ = true;  // it is the target now
  SyncDirectoryOf(target_);
  return 0;
}

void SyncDirectoryOf(const std::filesystem::path& file) {
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  const int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    fsync(dfd);
    close(dfd);
  }
}

}  // namespace gq::render
