// The play command: options, the puzzle and its progress read, the game, the progress kept.
#include "cli/play_command.h"

#include <array>
#include <ostream>
#include <system_error>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "cli/page_options.h"
#include "cli/report.h"
#include "cli/usage.h"
#include "console/console.h"
#include "console/program_stop.h"
#include "core/input_limit.h"
#include "files/disk.h"

namespace gq::cli {

namespace {

// A progress file larger than this is no progress file (201 words take about 6 KB).
constexpr std::size_t kMaxProgressBytes = 64 * 1024;

}  // namespace

std::filesystem::path ProgressPath(const std::filesystem::path& puzzle) {
  std::filesystem::path path = puzzle;
  path += ".progress";
  return path;
}

int PreparePlay(CommandContext& ctx, const std::string& file, bool restart,
                std::shared_ptr<PlayRequest>& request) {
  Io& io = ctx.io;
  PuzzleOperand loaded = LoadPuzzleOperand("play", {file}, io);
  if (!loaded.cli) return loaded.status;
  request = std::make_shared<PlayRequest>();
  request->cli = std::move(loaded.cli);
  request->progress = ProgressPath(Resolve(io, file));
  request->progress_shown = file + ".progress";
  request->options.plain = io.no_color;
  if (restart) return kExitDone;
  std::string bytes;
  Disk disk;
  const DiskStatus status = disk.Read(request->progress.parent_path(), request->progress.filename().string(),
                                      kMaxProgressBytes, bytes);
  if (status == DiskStatus::NotFound) return kExitDone;
  const Puzzle& puzzle = request->cli->app.st;
  play::ProgressReading reading;
  if (status == DiskStatus::Ok) reading = play::ReadProgress(puzzle, bytes);
  if (reading.ok) {
    request->options.offered = reading.progress;
  } else {
    const std::string why = status == DiskStatus::Ok ? reading.problem : "it cannot be read";
    request->options.notice = "SAVED PROGRESS PASSED OVER: " + why + "; REPLACED WHEN YOU QUIT";
    for (char& c : request->options.notice)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return kExitDone;
}

int PlayCommand(const std::vector<std::string>& args, CommandContext& ctx) {
  enum : int { kOptRestart = 1000 };
  static constexpr std::array<OptionDef, 3> kOptions = {{
      {"restart", 0, false, kOptRestart},
      {"list", 0, true, kOptList},
      {"help", 'h', false, kOptHelp},
  }};
  Io& io = ctx.io;
  ParsedArguments parsed;
  if (std::string error = ParseArguments(args, kOptions, /*stop_at_operand=*/false, parsed); !error.empty())
    return UsageError(io.err, "play: " + error);
  bool restart = false;
  DrawnPageRequest pages;  // only its list is taken: what the word list beside the grid shows
  for (const auto& [id, value] : parsed.options) {
    if (id == kOptHelp) {
      io.out << HelpText();
      return kExitDone;
    }
    if (id == kOptRestart) restart = true;
    if (id == kOptList) {
      std::string error;
      TakePageOption(id, value, pages, error);
      if (!error.empty()) return UsageError(io.err, "play: " + error);
    }
  }
  if (parsed.operands.size() != 1)
    return UsageError(io.err, parsed.operands.empty() ? "play: no puzzle file given"
                                                      : "play: one puzzle file at most, not also '" +
                                                            parsed.operands[1] + "'");
  if (!io.stdin_is_terminal || !io.stdout_is_terminal) {
    Say(io.err, "play needs a terminal on standard input and output");
    return kExitUsage;
  }
  std::shared_ptr<PlayRequest> request;
  if (int status = PreparePlay(ctx, parsed.operands[0], restart, request); status != kExitDone) return status;
  request->options.list = pages.options.list;
  FullScreenOptions options = ctx.globals;
  options.play = request;
  return ctx.full_screen(options);
}

int PlayGame(PlayRequest& request, Console& con, const std::function<void()>& give_back, std::ostream& err) {
  int status = kExitDone;
  std::string report;
  try {
    play::PlayPuzzle(con, request.cli->app.st, request.options, request.outcome);
  } catch (const StopRequested& stop) {
    report = stop.what();
    status = 128 + stop.signal;
  } catch (const std::exception& e) {
    report = e.what();
    status = kExitRefused;
  }
  give_back();
  if (!report.empty()) Say(err, report);
  if (request.outcome.finished) {
    // Nothing is left to carry on with: next time starts afresh.
    std::error_code ec;
    std::filesystem::remove(request.progress, ec);
    if (ec) Say(err, request.progress_shown + ": could not remove the finished game's progress: " + ec.message());
    return status;
  }
  const std::string problem =
      WriteFileSafely(*request.cli, request.progress,
                      play::ProgressText(request.cli->app.st, request.outcome.progress), /*keep_backup=*/false);
  if (!problem.empty()) {
    Say(err, "could not keep the progress: " + problem);
    if (status == kExitDone) status = kExitRefused;
  }
  return status;
}

}  // namespace gq::cli
