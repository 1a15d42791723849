// The temporary file of a page file drawn piece by piece, through the rules of every output.
#include "render/temp_page_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/output_file.h"

namespace gq::render {

namespace {

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

TempPageFile::~TempPageFile() {
  if (fd_ >= 0) close(fd_);
  if (!committed_ && !temp_.empty()) unlink(temp_.c_str());
}

int TempPageFile::Open(const std::filesystem::path& target) {
  int loop = 0;
  real_ = FollowLinks(target, loop);
  if (loop != 0) return error_ = loop;
  if (WrittenInPlace(real_)) {
    in_place_ = true;
    fd_ = OpenInPlace(real_);
    return fd_ < 0 ? error_ = errno : 0;
  }
  RemoveStaleTemps(FolderOf(real_));
  fd_ = CreateTempFor(real_, temp_);
  if (fd_ < 0) {
    temp_.clear();
    return error_ = errno;
  }
  return 0;
}

int TempPageFile::Write(std::string_view bytes) {
  if (error_ == 0 && fd_ < 0) error_ = EBADF;
  if (error_ == 0) error_ = WriteAll(fd_, bytes);
  return error_;
}

int TempPageFile::Commit() {
  if (error_ == 0 && fd_ < 0) error_ = EBADF;
  if (error_ != 0) return error_;
  const int fd = fd_;
  fd_ = -1;
  if (in_place_) {
    committed_ = true;
    return error_ = WriteInPlaceClose(fd, {});
  }
  if ((error_ = WriteSyncClose(fd, {})) != 0) return error_;
  if (std::rename(temp_.c_str(), real_.c_str()) != 0) return error_ = errno;
  committed_ = true;
  SyncFolder(FolderOf(real_));
  NoteFolderWritten(FolderOf(real_));
  return 0;
}

}  // namespace gq::render
