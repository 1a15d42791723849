// Links, modes and temporary files for every writer of the user's files.
#include "core/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <map>

namespace gq {

namespace {

// As many links as the kernel itself follows before it calls it a loop.
constexpr int kMaxLinks = 40;

std::atomic<unsigned> g_temp_counter{0};

// The folders this process swept or wrote in, with their change time just after.
std::map<std::string, timespec>& SweptFolders() {
  static std::map<std::string, timespec> folders;
  return folders;
}

bool ChangeTime(const std::filesystem::path& dir, timespec& when) {
  struct stat info {};
  if (stat(dir.c_str(), &info) != 0) return false;
  when = info.st_mtim;
  return true;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::filesystem::path FollowLinks(const std::filesystem::path& path) {
  int error = 0;
  return FollowLinks(path, error);
}

std::filesystem::path FollowLinks(const std::filesystem::path& path, int& error) {
  error = 0;
  std::filesystem::path at = path;
  for (int hops = 0; hops < kMaxLinks; ++hops) {
    struct stat info {};
    if (lstat(at.c_str(), &info) != 0) {
      // A folder on the way that is itself a loop of links.
      if (errno == ELOOP) error = ELOOP;
      return error == 0 ? at : path;
    }
    if (!S_ISLNK(info.st_mode)) return at;
    std::string text(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 256) + 1, '\0');
    const ssize_t got = readlink(at.c_str(), text.data(), text.size());
    if (got < 0 || static_cast<std::size_t>(got) >= text.size()) return path;
    text.resize(static_cast<std::size_t>(got));
    const std::filesystem::path to(text);
    at = (to.is_absolute() ? to : at.parent_path() / to).lexically_normal();
  }
  error = ELOOP;
  return path;
}

std::filesystem::path OutputIdentity(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path whole = std::filesystem::absolute(path, ec);
  if (ec) whole = path;
  whole = FollowLinks(whole.lexically_normal());
  std::filesystem::path real = std::filesystem::weakly_canonical(whole, ec);
  return ec ? whole : real;
}

std::filesystem::path TempPathFor(const std::filesystem::path& dir, const std::string& file) {
  return dir /
         ("." + file + "." + std::to_string(getpid()) + "-" + std::to_string(g_temp_counter++) + ".tmp");
}

pid_t TempMaker(std::string_view name) {
  const std::string_view tail = ".tmp";
  if (name.size() <= 1 + tail.size() || name.front() != '.' || !name.ends_with(tail)) return 0;
  name.remove_suffix(tail.size());
  const std::size_t dot = name.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return 0;
  const std::string_view maker = name.substr(dot + 1);
  const std::size_t dash = maker.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == maker.size() || dash > 9) return 0;
  auto digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(maker.substr(0, dash)) || !digits(maker.substr(dash + 1))) return 0;
  return static_cast<pid_t>(std::stol(std::string(maker.substr(0, dash))));
}

void RemoveStaleTemps(const std::filesystem::path& dir) {
  const std::string key = dir.lexically_normal().string();
  timespec now{};
  if (!ChangeTime(dir, now)) return;
  auto& swept = SweptFolders();
  if (auto known = swept.find(key); known != swept.end() && SameTime(known->second, now)) return;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return;
  while (dirent* entry = readdir(d)) {
    const pid_t maker = TempMaker(entry->d_name);
    // Only a maker that is gone: a write running in another process keeps its file.
    if (maker > 0 && maker != getpid() && kill(maker, 0) != 0 && errno == ESRCH)
      unlinkat(dirfd(d), entry->d_name, 0);
  }
  closedir(d);
  if (ChangeTime(dir, now)) swept[key] = now;
}

void NoteFolderWritten(const std::filesystem::path& dir) {
  timespec now{};
  if (ChangeTime(dir, now)) SweptFolders()[dir.lexically_normal().string()] = now;
}

bool WrittenInPlace(const std::filesystem::path& real) {
  struct stat info {};
  return stat(real.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

int OpenInPlace(const std::filesystem::path& real) {
  return open(real.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
}

int WriteInPlaceClose(int fd, std::string_view bytes) {
  int error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

int CreateTempFor(const std::filesystem::path& target, std::filesystem::path& temp) {
  struct stat existing {};
  const bool replacing = stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  const std::filesystem::path dir = FolderOf(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = TempPathFor(dir, target.filename().string());
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      temp.clear();
      return -1;
    }
    if (replacing && fchmod(fd, existing.st_mode & 07777) != 0) {
      const int error = errno;
      close(fd);
      unlink(temp.c_str());
      temp.clear();
      errno = error;
      return -1;
    }
    return fd;
  }
  temp.clear();
  errno = EEXIST;
  return -1;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
}

int WriteSyncClose(int fd, std::string_view bytes) {
  int error = WriteAll(fd, bytes);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

int SyncFolder(const std::filesystem::path& dir) {
  const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = 0;
  if (fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) error = errno;
  close(fd);
  return error;
}

}  // namespace gq
