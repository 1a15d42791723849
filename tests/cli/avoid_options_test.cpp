// Words to avoid on the command line: the built-in list, --avoid files, --no-default-avoid,
// and --strict for a word to avoid that the placed letters spell.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

using test::CliRun;

size_t Files(const std::filesystem::path& dir) {
  return static_cast<size_t>(
      std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()));
}

TEST(CliAvoid, PlacedLettersThatSpellOneWarnOrWithStrictRefuse) {
  // PISSARRO holds a word of the built-in list; the fill cannot mend a placed word.
  const struct {
    std::vector<std::string> options;
    int status;
    std::string err_start;  // "" for a quiet run
    size_t files;           // after it, the word file included
  } cases[] = {
      {{}, 0, "gridquill: art.txt: warning: the placed letters spell 'PISS', a word to avoid, reading ", 2},
      {{"--strict"}, 1, "gridquill: art.txt: the placed letters spell 'PISS', a word to avoid, reading ", 1},
      {{"--no-default-avoid", "--strict"}, 0, "", 2},
  };
  for (const auto& c : cases) {
    CliRun run;
    test::WriteBytes(run.dir.path() / "art.txt", "pissarro\nmonet\ndegas\n");
    std::vector<std::string> args = {"make", "--seed", "3", "-o", "art.puz"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back("art.txt");
    EXPECT_EQ(run.Run(args), c.status) << run.err.str();
    if (c.err_start.empty())
      EXPECT_EQ(run.err.str(), "");
    else
      EXPECT_EQ(run.err.str().substr(0, c.err_start.size()), c.err_start) << run.err.str();
    EXPECT_EQ(Files(run.dir.path()), c.files);
  }
}

TEST(CliAvoid, AListedWordOnTheListIsTakenAsAskedFor) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", "cat\ndog\nemu\nowl\n");
  test::WriteBytes(run.dir.path() / "mine.txt", "# mine\nDOG\n\n  hen  \r\n");
  EXPECT_EQ(run.Run({"make", "--seed", "2", "--strict", "--avoid", "mine.txt", "-o", "w.puz", "w.txt"}), 0)
      << run.err.str();
  EXPECT_EQ(run.err.str(), "");
  EXPECT_TRUE(std::filesystem::exists(run.dir.path() / "w.puz"));
}

TEST(CliAvoid, BadListsAreReportedAndNothingIsWritten) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", "cat\ndog\n");
  test::WriteBytes(run.dir.path() / "a.txt", "good\nb@d\n# fine\n" + std::string(79, 'A') + "\n");
  test::WriteBytes(run.dir.path() / "b.txt", "caf\xc3\xa9\n");
  EXPECT_EQ(run.Run({"make", "--avoid", "a.txt", "--avoid", "b.txt", "--avoid", "none.txt", "-o", "w.puz",
                     "w.txt"}),
            1);
  const std::string err = run.err.str();
  EXPECT_NE(err.find("gridquill: a.txt:2: "), std::string::npos) << err;
  EXPECT_NE(err.find("gridquill: a.txt:4: the word is 79 characters long; a word takes at most 78\n"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("gridquill: b.txt:1: a word to avoid takes the letters A to Z and digits only\n"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("gridquill: none.txt: no such file\n"), std::string::npos) << err;
  EXPECT_EQ(Files(run.dir.path()), 3u);
  EXPECT_EQ(run.Run({"make", "--avoid", "", "w.txt"}), 2);
  EXPECT_EQ(run.err.str(), "gridquill: make: option '--avoid' needs a file name\nTry 'gridquill --help'.\n");
}

// Without the data folder the built-in list is missed, said once, and the puzzle made.
TEST(CliAvoid, AMissingBuiltInListIsAWarning) {
  CliRun run;
  run.data_dir = run.dir.path() / "share";
  test::WriteBytes(run.dir.path() / "w.txt", "cat\ndog\n");
  EXPECT_EQ(run.Run({"make", "-o", "w.puz", "w.txt"}), 0);
  EXPECT_EQ(run.err.str(), "gridquill: warning: the built-in list of words to avoid (" +
                               (run.data_dir / "avoid-en.txt").string() +
                               ") cannot be read; the fill is not checked for them\n");
  EXPECT_TRUE(std::filesystem::exists(run.dir.path() / "w.puz"));
}

}  // namespace
}  // namespace gq
