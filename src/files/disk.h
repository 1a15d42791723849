// The puzzle files on the file system: listing, reading, and saving safely. This
// is the only code that makes file system calls for puzzle files or looks at errno.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gq {

struct App;

enum class DiskStatus {
  Ok,
  NotFound,        // no such file (reading)
  WriteProtected,  // the place cannot be written: EACCES, EPERM, EROFS, or a read-only file
  Full,            // no space left (or quota exhausted)
  Exists,          // the name is taken (a save that must not replace)
  Failed,          // any other error
  // Reading only: why a name could not be read, for the command line to say.
  IsDirectory,
  NotRegular,        // a named pipe, a device or a socket
  PermissionDenied,  // no read permission
  TooLarge,          // longer than asked for: the bytes read are max_bytes + 1
};

class Disk {
 public:
  // The calls a save or load is made of, in order; a test can make any of them fail.
  enum class Step { List, FreeSpace, OpenRead, Read, Create, Write, Sync, Close, Backup, Rename, SyncDir };
  // Asked before every step: return an errno value to make that step fail with
  // it, or 0 to let it run. Tests use it for faults the machine cannot produce.
  std::function<int(Step)> inject;

  // The names in `dir`; nullopt when it cannot be read.
  std::optional<std::vector<std::string>> List(const std::filesystem::path& dir);
  // Bytes free for an ordinary user on the file system holding `dir`.
  std::optional<std::uintmax_t> FreeBytes(const std::filesystem::path& dir);

  // Reads `name` in `dir`, or, when no file has that exact name, the one whose
  // name differs only in case. A file longer than `max_bytes` is read only to
  // max_bytes + 1 bytes and gives TooLarge. Only regular files are read, and
  // with `streams` also a pipe or a device (standard input named as
  // /dev/stdin, a process substitution's /dev/fd/N).
  DiskStatus Read(const std::filesystem::path& dir, const std::string& name, std::size_t max_bytes,
                  std::string& bytes, bool streams = false);

  // A save in progress: the bytes go to a temporary file beside the target, which
  // replaces the target only when every byte is on the disk. Destroying an
  // unfinished save removes the temporary file; the target is never touched.
  // Starting a save removes the temporary files that earlier writes in the
  // same folder left behind when their program was killed.
  class Save {
   public:
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;
    ~Save();
    DiskStatus Status() const { return status_; }
    DiskStatus Write(std::string_view bytes);
    // Flushes the file to the disk and puts it in place of the target, then
    // flushes the directory. With replace = true the file it replaces is kept
    // first as NAME.BAK (one per name, replacing the last one), made whole at
    // once by a link or a rename, unless keep_backup is false (pages written
    // for the user, which are made again at will). With replace = false an
    // existing target makes it fail with Exists (the rescue never overwrites a file).
    // A device or a named pipe (a link to /dev/null, say) is no file to replace:
    // it is written as it stands, with no temporary, backup or rename.
    DiskStatus Commit(bool replace, bool keep_backup = true);

   private:
    friend class Disk;
    Save(Disk& disk, std::filesystem::path dir, std::string name);
    DiskStatus Fail(DiskStatus status);
    int KeepBackup();
    Disk& disk_;
    std::filesystem::path dir_;
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::filesystem::path backup_;  // NAME.BAK beside the target
    bool target_exists_ = false;
    bool target_moved_ = false;  // the target itself became the backup (no hard links there)
    bool in_place_ = false;      // the target is a device or a pipe, written as it stands
    int fd_ = -1;
    DiskStatus status_ = DiskStatus::Ok;
  };

  // Creates the temporary file for a save of `name` in `dir`; Status() tells
  // whether that worked.
  Save BeginSave(const std::filesystem::path& dir, const std::string& name);

 private:
  int Injected(Step step) const { return inject ? inject(step) : 0; }
};

// The disk an App works with: its own when a test gave it one, else the real one.
Disk& DiskOf(App& app);

}  // namespace gq
