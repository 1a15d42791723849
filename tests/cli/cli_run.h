// Runs the command line in the test process, on string streams and a temporary
// directory, and keeps what it wrote.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "support/test_app.h"

namespace gq::test {

struct CliRun {
  TempDir dir;
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  int status = -1;
  bool full_screen_started = false;
  cli::FullScreenOptions full_screen;
#ifdef GQ_PAGES_DIR
  std::filesystem::path data_dir = GQ_PAGES_DIR;  // the built-in words to avoid, as installed
#else
  std::filesystem::path data_dir;
#endif

  // Standard input is a pipe holding `input`, standard output a pipe.
  int Run(const std::vector<std::string>& args, const std::string& input = "", bool terminals = false,
          const cli::Highlight& highlight = {}) {
    in.str(input);
    out.str("");
    err.str("");
    cli::Io io(in, out, err, dir.path());
    io.stdin_is_terminal = terminals;
    io.stdout_is_terminal = terminals;
    io.columns = "80";
    io.highlight = [highlight] { return highlight; };
    io.data_dir = data_dir;
    status = cli::Main(args, io, [this](const cli::FullScreenOptions& options) {
      full_screen_started = true;
      full_screen = options;
      return 0;
    });
    return status;
  }
};

}  // namespace gq::test
