// The options of the full-screen program reach it; without a terminal it does not start.
#include <gtest/gtest.h>

#include "cli/cli_run.h"

namespace gq {
namespace {

using test::CliRun;

TEST(CliFullScreen, OptionsAreHandedToTheProgram) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::uint32_t> seed;
    std::string print_file;  // relative to the working directory
    Paper paper = Paper::A4;
  };
  const Case cases[] = {
      {{}, std::nullopt, "gridquill.prn"},
      {{"--seed", "0"}, 0u, "gridquill.prn"},
      {{"--seed", "4294967295", "--print-file", "lp.prn"}, 4294967295u, "lp.prn"},
      {{"--print-file=pages/out.prn", "--seed=12"}, 12u, "pages/out.prn"},
      {{"--paper", "Letter", "--print-file", "key.pdf"}, std::nullopt, "key.pdf", Paper::Letter},
  };
  for (const Case& c : cases) {
    CliRun run;
    EXPECT_EQ(run.Run(c.args, "", /*terminals=*/true), 0) << run.err.str();
    ASSERT_TRUE(run.full_screen_started);
    EXPECT_EQ(run.full_screen.seed, c.seed);
    EXPECT_EQ(run.full_screen.print_file, run.dir.path() / c.print_file);
    EXPECT_EQ(run.full_screen.paper, c.paper);
  }
}

TEST(CliFullScreen, DoesNotStartWithoutATerminal) {
  CliRun run;
  EXPECT_EQ(run.Run({"--seed", "3"}, "", /*terminals=*/false), 2);
  EXPECT_FALSE(run.full_screen_started);
  EXPECT_EQ(
      run.err.str(),
      "gridquill: the full-screen program needs a terminal on standard input and output; see 'gridquill "
      "--help' for the commands that work without one\n");
}

TEST(CliFullScreen, ASeedOutOfRangeIsAUsageError) {
  for (const char* seed : {"4294967296", "-1", "12x", ""}) {
    CliRun run;
    EXPECT_EQ(run.Run({"--seed", seed}, "", /*terminals=*/true), 2) << seed;
    EXPECT_FALSE(run.full_screen_started);
    EXPECT_TRUE(run.err.str().ends_with("\nTry 'gridquill --help'.\n")) << run.err.str();
  }
}

}  // namespace
}  // namespace gq
