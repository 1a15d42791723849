// The rules every writer of a user's file follows (puzzle files, print files,
// drawn pages): where a name really leads, the mode a new or replacing file
// gets, and the temporary files a write goes through before it takes the name.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace gq {

// The file `path` stands for: every symbolic link on the way is followed to
// the name it points to, also when nothing is there yet (a dangling link is
// written through to its target). Relative link texts are taken from the
// link's own folder. A loop of links (or a chain longer than the system
// follows) leads nowhere: `error` is then ELOOP and `path` comes back as given,
// and a writer refuses it rather than put a plain file in the link's place.
std::filesystem::path FollowLinks(const std::filesystem::path& path, int& error);
// The same where a loop needs no telling apart (it is its own identity).
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// The same file for two output names: absolute, "." and ".." resolved, links
// followed. Two names with the same identity are one output.
std::filesystem::path OutputIdentity(const std::filesystem::path& path);

// A temporary file of this program for `file` in `dir`: hidden, and carrying
// the process that made it, so a later write can tell whether its maker is gone.
std::filesystem::path TempPathFor(const std::filesystem::path& dir, const std::string& file);

// The process that made the temporary file `name` (a name TempPathFor gives),
// or 0 when `name` is not one.
pid_t TempMaker(std::string_view name);

// Removes the temporary files in `dir` whose maker is gone: a write killed
// half-way leaves its temporary behind, and the next write there takes it
// away. A folder swept once is swept again only when it changed since this
// process last wrote there, so many outputs to one folder cost a listing each
// only when someone else writes there too.
void RemoveStaleTemps(const std::filesystem::path& dir);

// Tells the sweep that this process has just written in `dir` (after the
// rename), so the change it made there does not call for another sweep.
void NoteFolderWritten(const std::filesystem::path& dir);

// True when `real` (a name with its links followed) is there and is neither a
// plain file nor a folder: a device such as /dev/null or a terminal, or a named
// pipe. Such a target is written into where it stands: a temporary renamed over
// it would put a plain file in the device's place (and needs a folder the user
// may not write in), and it has no old bytes a half-done write could spoil.
bool WrittenInPlace(const std::filesystem::path& real);

// Opens such a target for writing as it stands (or -1 with errno set).
int OpenInPlace(const std::filesystem::path& real);

// Writes all of `bytes` to a target opened by OpenInPlace and closes it. There is
// nothing to flush to a disk: a device or pipe takes the bytes as they come.
// Returns 0, or the errno of the step that failed (the descriptor is closed either way).
int WriteInPlaceClose(int fd, std::string_view bytes);

// Creates a new temporary file for `target` beside it and returns its open
// descriptor (or -1 with errno set). It is made with the mode the umask allows
// a new file (0666 & ~umask); when `target` already exists it takes the mode
// of the file it is to replace instead, so a file the user had closed stays closed.
int CreateTempFor(const std::filesystem::path& target, std::filesystem::path& temp);

// Writes all of `bytes` to `fd` (a file written piece by piece as it is made).
// Returns 0, or the errno of the write that failed.
int WriteAll(int fd, std::string_view bytes);

// Writes all of `bytes` to `fd`, flushes them to the disk and closes it.
// Returns 0, or the errno of the step that failed (the descriptor is closed either way).
int WriteSyncClose(int fd, std::string_view bytes);

// Flushes a folder's entries to the disk, so a rename done in it survives a crash.
int SyncFolder(const std::filesystem::path& dir);

}  // namespace gq
