// The file system calls for puzzle files, with their errno turned into statuses.
#include "files/disk.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>

#include "core/app.h"
#include "core/output_file.h"

namespace gq {

namespace {

constexpr std::size_t kWriteChunk = 4096;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

DiskStatus WriteStatus(int error) {
  return error == ENOSPC || error == EDQUOT ? DiskStatus::Full : DiskStatus::Failed;
}

DiskStatus CreateStatus(int error) {
  if (error == EACCES || error == EPERM || error == EROFS) return DiskStatus::WriteProtected;
  return WriteStatus(error);
}

// A hard link cannot be made there (a file system without them, or links
// refused to this user): the backup is made by renaming instead.
bool NoHardLinks(int error) {
  return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EMLINK || error == ENOSYS;
}

// NAME.BAK for NAME.puz (and for any other name, the name with .BAK added).
std::string BackupName(const std::string& file) {
  const std::string ext = ".puz";
  if (file.size() >= ext.size() && file.compare(file.size() - ext.size(), ext.size(), ext) == 0)
    return file.substr(0, file.size() - ext.size()) + ".BAK";
  return file + ".BAK";
}

}  // namespace

Disk& DiskOf(App& app) {
  static Disk real;
  return app.disk != nullptr ? *app.disk : real;
}

std::optional<std::vector<std::string>> Disk::List(const std::filesystem::path& dir) {
  if (Injected(Step::List) != 0) return std::nullopt;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return std::nullopt;
  std::vector<std::string> names;
  while (dirent* entry = readdir(d)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::uintmax_t> Disk::FreeBytes(const std::filesystem::path& dir) {
  struct statvfs fs {};
  if (Injected(Step::FreeSpace) != 0 || statvfs(dir.c_str(), &fs) != 0) return std::nullopt;
  return static_cast<std::uintmax_t>(fs.f_bavail) * fs.f_frsize;
}

DiskStatus Disk::Read(const std::filesystem::path& dir, const std::string& name, std::size_t max_bytes,
                      std::string& bytes, bool streams) {
  bytes.clear();
  auto open_file = [this](const std::filesystem::path& path, int& error) {
    error = Injected(Step::OpenRead);
    if (error != 0) return -1;
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) error = errno;
    return fd;
  };
  int error = 0;
  int fd = open_file(dir / name, error);
  if (fd < 0 && error == ENOENT) {
    // Names typed at the prompt are upper case; a file saved elsewhere may not be.
    if (auto names = List(dir)) {
      auto match = std::find_if(names->begin(), names->end(),
                                [&](const std::string& entry) { return SameIgnoringCase(entry, name); });
      if (match != names->end()) fd = open_file(dir / *match, error);
    }
  }
  if (fd < 0) {
    if (error == ENOENT || error == ENOTDIR) return DiskStatus::NotFound;
    if (error == EACCES || error == EPERM) return DiskStatus::PermissionDenied;
    if (error == EISDIR) return DiskStatus::IsDirectory;
    return DiskStatus::Failed;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    close(fd);
    return DiskStatus::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    const bool stream = S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode) || S_ISSOCK(info.st_mode);
    if (!streams || !stream) {
      close(fd);
      return S_ISDIR(info.st_mode) ? DiskStatus::IsDirectory : DiskStatus::NotRegular;
    }
    // Opened without waiting (a named pipe with no writer must not hang the
    // open); a stream asked for is read to its end or the limit, waiting for it.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  }
  char buffer[16384];
  while (bytes.size() <= max_bytes) {
    const std::size_t want = std::min(sizeof buffer, max_bytes + 1 - bytes.size());
    ssize_t got = Injected(Step::Read) != 0 ? -1 : read(fd, buffer, want);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      close(fd);
      bytes.clear();
      return DiskStatus::Failed;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  if (bytes.size() > max_bytes) {
    bytes.resize(max_bytes + 1);
    return DiskStatus::TooLarge;
  }
  return DiskStatus::Ok;
}

Disk::Save Disk::BeginSave(const std::filesystem::path& dir, const std::string& name) {
  return Save(*this, dir, name);
}

Disk::Save::Save(Disk& disk, std::filesystem::path dir, std::string name)
    : disk_(disk), dir_(std::move(dir)) {
  target_ = dir_ / name;
  // Saving over a link writes the file it points to, so the link stays a link;
  // a link to a file not made yet makes it there.
  int loop = 0;
  target_ = FollowLinks(target_, loop);
  dir_ = target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
  // A loop of links leads to no file: it is refused, never replaced by one.
  if (loop != 0) {
    status_ = CreateStatus(loop);
    return;
  }
  const std::string file = target_.filename().string();
  backup_ = dir_ / BackupName(file);
  struct stat existing {};
  target_exists_ = stat(target_.c_str(), &existing) == 0;
  // A folder of that name is not a puzzle to replace (nor to keep as the
  // backup): the save fails and leaves it where it is.
  if (target_exists_ && S_ISDIR(existing.st_mode)) {
    status_ = CreateStatus(EISDIR);
    return;
  }
  // A file made read-only stays protected, as if it were opened for writing.
  if (target_exists_ && access(target_.c_str(), W_OK) != 0) {
    status_ = CreateStatus(errno);
    return;
  }
  if (target_exists_ && WrittenInPlace(target_)) {
    in_place_ = true;
    int error = disk_.Injected(Step::Create);
    if (error == 0) {
      fd_ = OpenInPlace(target_);
      if (fd_ < 0) error = errno;
    }
    if (error != 0) status_ = CreateStatus(error);
    return;
  }
  RemoveStaleTemps(dir_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp_ = TempPathFor(dir_, file);
    int error = disk_.Injected(Step::Create);
    if (error == 0) {
      fd_ = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) break;
      error = errno;
    }
    if (error == EEXIST) continue;
    temp_.clear();
    status_ = CreateStatus(error);
    return;
  }
  if (fd_ < 0) {
    temp_.clear();
    status_ = DiskStatus::Failed;
    return;
  }
  if (target_exists_) fchmod(fd_, existing.st_mode & 07777);  // keep the old file's permissions
}

Disk::Save::~Save() {
  if (fd_ >= 0) close(fd_);
  if (!temp_.empty()) unlink(temp_.c_str());
}

DiskStatus Disk::Save::Fail(DiskStatus status) {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temp_.empty()) unlink(temp_.c_str());
  temp_.clear();
  status_ = status;
  return status;
}

// The target as it is becomes NAME.BAK before the new file takes its name. A
// second link to it is made under a temporary name and renamed over the last
// backup, so NAME.BAK is at every moment either the old backup or the whole
// file; the target keeps its name meanwhile. Where no hard link can be made the
// target itself is renamed, and Commit renames it back if the save goes no further.
int Disk::Save::KeepBackup() {
  int error = disk_.Injected(Step::Backup);
  if (error != 0 && !NoHardLinks(error)) return error;
  if (error == 0) {
    const std::filesystem::path link_temp = TempPathFor(dir_, backup_.filename().string());
    if (link(target_.c_str(), link_temp.c_str()) != 0) {
      error = errno;
      if (!NoHardLinks(error)) return error;
    } else {
      error = rename(link_temp.c_str(), backup_.c_str()) == 0 ? 0 : errno;
      // When the backup already is a link to the target, the rename does
      // nothing and the temporary name stays: it goes here either way.
      unlink(link_temp.c_str());
      return error;
    }
  }
  if (rename(target_.c_str(), backup_.c_str()) != 0) return errno;
  target_moved_ = true;
  return 0;
}

DiskStatus Disk::Save::Write(std::string_view bytes) {
  if (status_ != DiskStatus::Ok) return status_;
  while (!bytes.empty()) {
    std::size_t chunk = std::min(bytes.size(), kWriteChunk);
    int error = disk_.Injected(Step::Write);
    ssize_t put = -1;
    if (error == 0) {
      put = write(fd_, bytes.data(), chunk);
      if (put < 0) error = errno;
    }
    if (put < 0 && error == EINTR) continue;
    if (put < 0) return Fail(WriteStatus(error));
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return DiskStatus::Ok;
}

DiskStatus Disk::Save::Commit(bool replace, bool keep_backup) {
  if (status_ != DiskStatus::Ok) return status_;
  if (in_place_) {
    const int fd = fd_;
    fd_ = -1;
    const int error = WriteInPlaceClose(fd, {});
    return error == 0 ? DiskStatus::Ok : Fail(WriteStatus(error));
  }
  int error = disk_.Injected(Step::Sync);
  if (error == 0 && fsync(fd_) != 0) error = errno;
  if (error != 0) return Fail(WriteStatus(error));

  error = disk_.Injected(Step::Close);
  int closed = close(fd_);
  fd_ = -1;
  if (error == 0 && closed != 0) error = errno;
  if (error != 0) return Fail(WriteStatus(error));

  if (replace && keep_backup && target_exists_) {
    error = KeepBackup();
    if (error != 0) return Fail(CreateStatus(error));
  }

  error = disk_.Injected(Step::Rename);
  if (error == 0) {
    if (replace) {
      if (rename(temp_.c_str(), target_.c_str()) != 0) error = errno;
    } else if (link(temp_.c_str(), target_.c_str()) != 0) {
      error = errno;
      // Some file systems have no hard links; there a check before the rename has to do.
      if (error != EEXIST && access(target_.c_str(), F_OK) != 0 && errno == ENOENT) {
        error = rename(temp_.c_str(), target_.c_str()) == 0 ? 0 : errno;
      }
    } else {
      unlink(temp_.c_str());
    }
  }
  // The old file went to NAME.BAK by a rename: it comes back, so the target is never missing.
  if (error != 0 && target_moved_) rename(backup_.c_str(), target_.c_str());
  if (error == EEXIST) return Fail(DiskStatus::Exists);
  if (error != 0) return Fail(CreateStatus(error));
  temp_.clear();

  // The new name must reach the disk too, or a crash could bring back the old file.
  error = disk_.Injected(Step::SyncDir);
  if (error == 0) {
    int dir_fd = open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0) {
      error = errno;
    } else {
      if (fsync(dir_fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
      close(dir_fd);
    }
  }
  NoteFolderWritten(dir_);
  if (error != 0) {
    status_ = WriteStatus(error);
    return status_;
  }
  return DiskStatus::Ok;
}

}  // namespace gq
