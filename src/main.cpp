// The real program: the command line decides; the full-screen program gets the
// terminal, the print file, the current directory and a seed.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>

#include "cli/cli.h"
#include "cli/fd_output.h"
#include "cli/play_command.h"
#include "cli/session_options.h"
#include "cli/terminal_info.h"
#include "console/terminal.h"
#include "core/app.h"
#include "core/conditions.h"
#include "files/rescue.h"
#include "output/print_file.h"
#include "render/page_files.h"
#include "render/page_printer.h"
#include "session/commands.h"

namespace {

std::filesystem::path ProgramDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

// Page files sit beside the program when run from the build tree, and in
// share/gridquill next to bin/ when installed.
std::filesystem::path PagesDir() {
  auto dir = ProgramDir();
  if (std::filesystem::exists(dir / "tips.dat")) return dir;
  return dir.parent_path() / "share" / "gridquill";
}

// A print file named .pdf (or .svg, .png) gets the drawn pages of each print
// job; any other print file gets the line printer's stream.
std::unique_ptr<gq::Printer> MakePrinter(const gq::cli::FullScreenOptions& options) {
  if (gq::PageFormatForPath(options.print_file)) {
    gq::PageOptions look = options.pages;
    look.paper = options.paper;
    return std::make_unique<gq::PagePrinter>(options.print_file, look);
  }
  return std::make_unique<gq::PrintFile>(options.print_file);
}

long long SteadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Takes the terminal over for a screen program; false, said on stderr, when it cannot.
bool StartTerminal(std::optional<gq::Terminal>& terminal) {
  try {
    terminal.emplace();
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gridquill: %s\n", e.what());
    return false;
  }
}

// `gridquill play`: the game on the terminal, with the mouse.
int RunPlay(gq::cli::PlayRequest& request) {
  std::optional<gq::Terminal> started;
  if (!StartTerminal(started)) return 1;
  gq::Terminal& terminal = *started;
  terminal.EnableMouse();
  gq::Console console(terminal);
  if (terminal.Colours() == 0) request.options.plain = true;
  request.options.clock_ms = SteadyMs;
  return gq::cli::PlayGame(request, console, [&terminal] { terminal.Restore(); }, std::cerr);
}

int RunFullScreen(const gq::cli::FullScreenOptions& options) {
  if (options.play) return RunPlay(*options.play);
  auto work_dir = std::filesystem::current_path();
  std::optional<gq::Terminal> started;
  if (!StartTerminal(started)) return 1;
  gq::Terminal& terminal = *started;
  gq::Console console(terminal);
  std::unique_ptr<gq::Printer> printer = MakePrinter(options);
  gq::SeededSource random(options.seed.value_or(gq::TimeOfDaySeed()));
  gq::App app(console, *printer, random, work_dir, PagesDir());
  gq::cli::ApplySessionOptions(options, app);
  int status = 0;
  std::string report;
  try {
    gq::StartUp(app);
  } catch (const gq::StopRequested& stop) {
    report = stop.what();
    status = 128 + stop.signal;
  } catch (const std::exception& e) {
    report = e.what();
    status = 1;
  } catch (...) {
    report = "stopped by an unknown failure";
    status = 1;
  }
  terminal.Restore();
  if (status != 0) {
    std::string problem;
    std::string rescued = gq::RescueUnsavedPuzzle(app, problem);
    std::fprintf(stderr, "gridquill: %s\n", report.c_str());
    if (!rescued.empty())
      std::fprintf(stderr, "gridquill: the unsaved puzzle was written to %s\n", rescued.c_str());
    if (!problem.empty())
      std::fprintf(stderr, "gridquill: could not rescue the unsaved puzzle: %s\n", problem.c_str());
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  gq::cli::FdOutputBuffer out_buffer(STDOUT_FILENO);
  std::ostream out(&out_buffer);
  gq::cli::Io io{std::cin, out, std::cerr, std::filesystem::current_path()};
  io.out_error = [&out_buffer] { return out_buffer.Error(); };
  io.stdin_is_terminal = isatty(STDIN_FILENO) == 1;
  io.stdout_is_terminal = isatty(STDOUT_FILENO) == 1;
  io.stderr_is_terminal = isatty(STDERR_FILENO) == 1;
  if (const char* columns = std::getenv("COLUMNS")) io.columns = columns;
  io.terminal_width = gq::cli::TerminalWidth();
  io.highlight = gq::cli::TerminalHighlight;
  if (const char* no_color = std::getenv("NO_COLOR")) io.no_color = *no_color != '\0';
  if (const char* papersize = std::getenv("PAPERSIZE")) io.paper_sources.papersize = papersize;
  io.paper_sources.papersize_file = "/etc/papersize";
  io.paper_sources.locale = gq::cli::SystemLocalePaper;
  io.data_dir = PagesDir();
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    return gq::cli::Main(args, io, RunFullScreen);
  } catch (const std::exception& e) {
    out.flush();
    std::fprintf(stderr, "gridquill: %s\n", e.what());
    return 1;
  }
}
