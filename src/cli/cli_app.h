// The App a command runs on: the puzzle state, a console nobody sees, a printer
// that keeps the stream in memory, and a seeded random source.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/null_device.h"
#include "core/app.h"
#include "core/random_source.h"
#include "files/disk.h"
#include "output/memory_printer.h"

namespace gq::cli {

struct Io;

struct CliApp {
  CliApp(std::uint32_t seed, const std::filesystem::path& work_dir);

  NullDevice device;
  Console con{device};
  MemoryPrinter printer;
  SeededSource random;
  App app;
};

std::unique_ptr<CliApp> MakeCliApp(std::uint32_t seed, const std::filesystem::path& work_dir);

// The one puzzle file a command (show, print) takes, loaded into a fresh CliApp.
// When there is not exactly one, or it does not load, the fault is reported on
// io.err and `cli` is null, with the exit status to return.
struct PuzzleOperand {
  std::unique_ptr<CliApp> cli;
  int status = 0;
};
PuzzleOperand LoadPuzzleOperand(const std::string& command, const std::vector<std::string>& operands, Io& io);

// A file name from the command line, taken from the working directory when relative.
std::filesystem::path Resolve(const Io& io, const std::string& name);

// The bytes of one print job as the print dialog sends it: the puzzle page, the
// solution page when asked for, the word list page listing what `list` asks for.
std::string PrintJobBytes(CliApp& cli, bool solution, ListKind list = ListKind::Auto);

// Writes `bytes` to `path` the way a puzzle is saved: a temporary file beside it,
// flushed to the disk, then renamed over it. Returns what went wrong, or empty.
// A puzzle file it replaces is kept as NAME.BAK, as the save command keeps it;
// pages (keep_backup false) are simply replaced.
std::string WriteFileSafely(CliApp& cli, const std::filesystem::path& path, const std::string& bytes,
                            bool keep_backup);

// Whether a name on the command line stands for a stream that the program was
// handed: standard input as /dev/stdin, or a process substitution's /dev/fd/N.
// Those are read even though they are pipes; any other pipe or device is not.
bool IsStreamName(const std::string& name);

// What a failed read of a named file says after the name: "no such file", "is
// a directory", "not a regular file", "permission denied", ...
std::string ReadProblem(DiskStatus status);

// Reads all of `in`, up to `max_bytes`; false (and `bytes` cut) when there is more.
bool ReadStreamCapped(std::istream& in, std::size_t max_bytes, std::string& bytes);

// What an outside input longer than kMaxInputBytes says after its name, for every
// reader alike: "too large for " + what + " (over 1 MiB)".
std::string TooLargeFor(const std::string& what);

// Reads and checks a puzzle file into the App's state, as the load command does.
// Returns the message for a missing, unreadable or damaged file, or empty.
std::string LoadPuzzleFile(CliApp& cli, const std::filesystem::path& path, const std::string& shown);
// The same check of a puzzle file's bytes already read (`shown` names it in the message).
std::string LoadPuzzleBytes(CliApp& cli, const std::string& bytes, const std::string& shown);

}  // namespace gq::cli
