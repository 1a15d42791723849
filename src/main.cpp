// The real program: the terminal, the print file, the current directory and a
// time-of-day seed, handed to start-up.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "console/terminal.h"
#include "files/rescue.h"
#include "output/print_file.h"
#include "shell/app.h"
#include "shell/commands.h"
#include "shell/conditions.h"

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

}  // namespace

int main() {
  auto work_dir = std::filesystem::current_path();
  std::optional<gq::Terminal> started;
  try {
    started.emplace();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gridquill: %s\n", e.what());
    return 1;
  }
  gq::Terminal& terminal = *started;
  gq::Console console(terminal);
  gq::PrintFile printer(work_dir / "gridquill.prn");
  gq::SeededSource random(gq::TimeOfDaySeed());
  gq::App app(console, printer, random, work_dir, PagesDir());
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
