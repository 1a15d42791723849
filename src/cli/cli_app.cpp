// The commands' App, and the load, print and save steps they share.
#include "cli/cli_app.h"

#include <algorithm>
#include <istream>

#include "cli/cli.h"
#include "cli/report.h"
#include "core/input_limit.h"
#include "files/disk.h"
#include "files/disk_message.h"
#include "files/ipuz_reader.h"
#include "files/puz_limits.h"
#include "files/puz_reader.h"
#include "core/output_file.h"
#include "output/print_pages.h"
#include "output/word_list_page.h"

namespace gq::cli {

namespace {

std::string WithoutStars(std::string message) {
  if (message.starts_with("*** ")) message.erase(0, 4);
  return message;
}

std::string WriteProblem(DiskStatus status, const std::filesystem::path& path) {
  switch (status) {
    case DiskStatus::WriteProtected:
      return "cannot write there (permission denied or read-only)";
    case DiskStatus::Full:
      return "the disk is full";
    default:
      break;
  }
  // The usual slips have a name of their own: a folder that is not there, or
  // a folder where the file should go.
  int loop = 0;
  FollowLinks(path, loop);
  if (loop != 0) return "it is a loop of symbolic links";
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return "it is a directory";
  if (!std::filesystem::is_directory(path.parent_path(), ec)) return "no such directory";
  return "a disk error";
}

}  // namespace

CliApp::CliApp(std::uint32_t seed, const std::filesystem::path& work_dir)
    : random(seed), app(con, printer, random, work_dir, work_dir) {
  app.st.MonitorType = "0";
  app.st.PuzzleSaved = 1;
}

std::unique_ptr<CliApp> MakeCliApp(std::uint32_t seed, const std::filesystem::path& work_dir) {
  return std::make_unique<CliApp>(seed, work_dir);
}

std::filesystem::path Resolve(const Io& io, const std::string& name) {
  std::filesystem::path path(name);
  return path.is_absolute() ? path : io.work_dir / path;
}

std::string PrintJobBytes(CliApp& cli, bool solution, ListKind list) {
  cli.printer.Clear();
  PrintJob job;
  job.List = list;
  PrintPuzzle(cli.app, job);
  if (solution) PrintSolution(cli.app, job);
  PrintWordList(cli.app, job);
  cli.app.printer.EndJob();
  return cli.printer.Stream();
}

std::string WriteFileSafely(CliApp& cli, const std::filesystem::path& path, const std::string& bytes,
                            bool keep_backup) {
  Disk& disk = DiskOf(cli.app);
  Disk::Save save = disk.BeginSave(path.parent_path(), path.filename().string());
  DiskStatus status = save.Status();
  if (status == DiskStatus::Ok) status = save.Write(bytes);
  if (status == DiskStatus::Ok) status = save.Commit(/*replace=*/true, keep_backup);
  return status == DiskStatus::Ok ? std::string() : WriteProblem(status, path);
}

PuzzleOperand LoadPuzzleOperand(const std::string& command, const std::vector<std::string>& operands,
                                Io& io) {
  if (operands.empty()) return {nullptr, UsageError(io.err, command + ": no puzzle file given")};
  if (operands.size() > 1)
    return {nullptr, UsageError(io.err, command + ": one puzzle file, not also '" + operands[1] + "'")};
  const std::string& file = operands.front();
  auto cli = MakeCliApp(0, io.work_dir);
  if (std::string problem = LoadPuzzleFile(*cli, Resolve(io, file), file); !problem.empty()) {
    Say(io.err, problem);
    return {nullptr, kExitRefused};
  }
  return {std::move(cli), kExitDone};
}

bool IsStreamName(const std::string& name) {
  return name == "/dev/stdin" || name.starts_with("/dev/fd/") || name.starts_with("/proc/self/fd/");
}

std::string ReadProblem(DiskStatus status) {
  switch (status) {
    case DiskStatus::NotFound:
      return "no such file";
    case DiskStatus::IsDirectory:
      return "is a directory";
    case DiskStatus::NotRegular:
      return "not a regular file";
    case DiskStatus::PermissionDenied:
      return "permission denied";
    default:
      return WithoutStars(kUnreadableFileMessage);
  }
}

bool ReadStreamCapped(std::istream& in, std::size_t max_bytes, std::string& bytes) {
  bytes.clear();
  char buffer[16384];
  while (bytes.size() <= max_bytes && in) {
    in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, max_bytes + 1 - bytes.size())));
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
  }
  if (bytes.size() <= max_bytes) return true;
  bytes.resize(max_bytes);
  return false;
}

std::string TooLargeFor(const std::string& what) {
  return "too large for " + what + " (over " + kMaxInputText + ")";
}

std::string LoadPuzzleFile(CliApp& cli, const std::filesystem::path& path, const std::string& shown) {
  std::string bytes;
  const DiskStatus status = DiskOf(cli.app).Read(path.parent_path(), path.filename().string(), kMaxInputBytes,
                                                 bytes, IsStreamName(shown));
  if (status != DiskStatus::Ok && status != DiskStatus::TooLarge) return shown + ": " + ReadProblem(status);
  std::string problem = LoadPuzzleBytes(cli, bytes, shown);
  // Past the limit a file is read as far as it goes; when that is not far enough, the limit is why.
  if (!problem.empty() && status == DiskStatus::TooLarge) return shown + ": " + TooLargeFor("a puzzle file");
  return problem;
}

namespace {

// The puzzle of an ipuz file; one without a name of ours is named after the file, as make
// names a word file's puzzle.
std::string LoadIpuzBytes(CliApp& cli, const std::string& bytes, const std::string& shown) {
  const bool stream = shown == "-" || IsStreamName(shown);
  const std::string name = stream ? "PUZZLE" : std::filesystem::path(shown).stem().string();
  const IpuzOutcome outcome = ReadIpuzFile(bytes, cli.app.st, name);
  if (!outcome.ok) return shown + ": " + outcome.field + ": " + outcome.reason;
  cli.app.st.PuzzlePresent = 1;
  cli.app.st.PuzzleSaved = 1;
  return {};
}

}  // namespace

std::string LoadPuzzleBytes(CliApp& cli, const std::string& bytes, const std::string& shown) {
  if (LooksLikeIpuz(bytes)) return LoadIpuzBytes(cli, bytes, shown);
  PuzzleState& st = cli.app.st;
  ReadOutcome outcome = ReadPuzzleFile(bytes, st);
  if (!outcome.ok) {
    std::string message =
        shown + ":" + std::to_string(outcome.line) + ": " + WithoutStars(BadFileMessage(outcome.line));
    if (!outcome.reason.empty()) message += " (" + outcome.reason + ")";
    return message;
  }
  st.PuzzlePresent = 1;
  st.PuzzleSaved = 1;
  return {};
}

}  // namespace gq::cli
