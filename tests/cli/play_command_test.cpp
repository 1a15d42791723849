// gridquill play: what is read and checked before the screen is taken, and the progress
// file kept (or removed) after the game; the puzzle file itself is never written.
#include "cli/play_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "cli/cli_run.h"
#include "console/console.h"
#include "console/keys.h"
#include "console/program_stop.h"
#include "console/scripted_device.h"
#include "play/progress.h"

namespace gq {
namespace {

using test::CliRun;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A run with a puzzle file p.puz made in its folder.
struct PlayRun : CliRun {
  PlayRun() {
    WriteAll(dir.path() / "w.txt", "HERON\nROBIN\nWREN\nSWALLOW\nMAGPIE\n");
    EXPECT_EQ(Run({"make", "--seed", "4", "-o", "p.puz", "w.txt"}), 0) << err.str();
    puzzle_bytes = ReadAll(dir.path() / "p.puz");
  }
  int Play(const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {"play"};
    args.insert(args.end(), extra.begin(), extra.end());
    if (extra.empty() || extra.back().front() == '-') args.push_back("p.puz");
    return Run(args, "", /*terminals=*/true);
  }
  const gq::Puzzle& Played() const { return full_screen.play->cli->app.st; }
  std::string puzzle_bytes;
};

TEST(PlayCommand, HandsTheLoadedPuzzleToTheScreen) {
  PlayRun run;
  EXPECT_EQ(run.Play(), 0) << run.err.str();
  ASSERT_TRUE(run.full_screen_started);
  ASSERT_NE(run.full_screen.play, nullptr);
  EXPECT_EQ(run.Played().PuzzleName, "W");  // named after the word file
  EXPECT_EQ(run.Played().WordCount, 5);
  EXPECT_EQ(run.full_screen.play->progress, run.dir.path() / "p.puz.progress");
  EXPECT_FALSE(run.full_screen.play->options.offered);
  EXPECT_EQ(run.full_screen.play->options.notice, "");
  EXPECT_FALSE(run.full_screen.play->options.plain);
}

TEST(PlayCommand, RefusalsBeforeTheScreen) {
  PlayRun run;
  WriteAll(run.dir.path() / "bad.puz", "NOT A PUZZLE\r\n");
  const struct {
    std::vector<std::string> args;
    bool terminals;
    int status;
    std::string err_start;
  } cases[] = {
      {{"play", "p.puz"}, false, 2, "gridquill: play needs a terminal on standard input and output\n"},
      {{"play"}, true, 2, "gridquill: play: no puzzle file given\n"},
      {{"play", "p.puz", "q.puz"}, true, 2, "gridquill: play: one puzzle file at most, not also 'q.puz'\n"},
      {{"play", "--colour", "p.puz"}, true, 2, "gridquill: play: "},
      {{"play", "none.puz"}, true, 1, "gridquill: none.puz: no such file\n"},
      {{"play", "bad.puz"}, true, 1, "gridquill: bad.puz:2: "},
      {{"play", "--list", "all", "p.puz"},
       true,
       2,
       "gridquill: play: option '--list' needs words, clues, count or none, not 'all'\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    run.full_screen_started = false;
    EXPECT_EQ(run.Run(c.args, "", c.terminals), c.status);
    EXPECT_FALSE(run.full_screen_started);
    EXPECT_TRUE(run.err.str().starts_with(c.err_start)) << run.err.str();
  }
}

// --list is handed to the screen as the pages take it; without it the screen settles it.
TEST(PlayCommand, HandsTheListKindToTheScreen) {
  const struct {
    std::vector<std::string> args;
    gq::ListKind list;
  } cases[] = {
      {{}, gq::ListKind::Auto},
      {{"--list", "words", "p.puz"}, gq::ListKind::Words},
      {{"--list", "clues", "p.puz"}, gq::ListKind::Clues},
      {{"--list", "count", "p.puz"}, gq::ListKind::Count},
      {{"--list", "none", "p.puz"}, gq::ListKind::None},
  };
  for (const auto& c : cases) {
    PlayRun run;
    ASSERT_EQ(run.Play(c.args), 0) << run.err.str();
    ASSERT_NE(run.full_screen.play, nullptr);
    EXPECT_EQ(run.full_screen.play->options.list, c.list) << (c.args.empty() ? "" : c.args[1]);
  }
}

TEST(PlayCommand, OffersTheProgressKeptLastTimeUnlessRestarted) {
  PlayRun run;
  ASSERT_EQ(run.Play(), 0);
  const play::Progress kept{{}, 42, 1};
  WriteAll(run.dir.path() / "p.puz.progress", play::ProgressText(run.Played(), kept));
  ASSERT_EQ(run.Play(), 0);
  ASSERT_TRUE(run.full_screen.play->options.offered);
  EXPECT_EQ(*run.full_screen.play->options.offered, kept);
  ASSERT_EQ(run.Play({"--restart"}), 0);
  EXPECT_FALSE(run.full_screen.play->options.offered);
  EXPECT_EQ(run.full_screen.play->options.notice, "");
}

TEST(PlayCommand, ADamagedOrForeignProgressFileIsPassedOverWithANotice) {
  PlayRun run;
  const struct {
    std::string bytes;
    std::string notice;
  } cases[] = {
      {"gridquill progress 1\npuzzle 0\n", "SAVED PROGRESS PASSED OVER: IT BELONGS TO ANOTHER PUZZLE; REPLACED WHEN YOU QUIT"},
      {"rubbish", "SAVED PROGRESS PASSED OVER: IT IS DAMAGED; REPLACED WHEN YOU QUIT"},
      {std::string(70000, 'x'), "SAVED PROGRESS PASSED OVER: IT CANNOT BE READ; REPLACED WHEN YOU QUIT"},
  };
  for (const auto& c : cases) {
    WriteAll(run.dir.path() / "p.puz.progress", c.bytes);
    ASSERT_EQ(run.Play(), 0) << run.err.str();
    EXPECT_FALSE(run.full_screen.play->options.offered);
    EXPECT_EQ(run.full_screen.play->options.notice, c.notice);
  }
}

struct Game {
  explicit Game(PlayRun& run) : request(*run.full_screen.play) { request.options.clock_ms = [] { return 0LL; }; }
  int Play() { return cli::PlayGame(request, con, [this] { given_back = true; }, err); }
  cli::PlayRequest& request;
  ScriptedDevice keys;
  Console con{keys};
  std::ostringstream err;
  bool given_back = false;
};

TEST(PlayCommand, QuittingKeepsTheProgressBesideThePuzzle) {
  PlayRun run;
  ASSERT_EQ(run.Play(), 0);
  Game game(run);
  game.keys.Press("?");
  game.keys.Press("q");
  EXPECT_EQ(game.Play(), 0);
  EXPECT_TRUE(game.given_back);
  EXPECT_EQ(game.err.str(), "");
  const play::ProgressReading reading = play::ReadProgress(run.Played(), ReadAll(run.dir.path() / "p.puz.progress"));
  ASSERT_TRUE(reading.ok) << reading.problem;
  EXPECT_EQ(reading.progress.hints, 1);
  EXPECT_EQ(ReadAll(run.dir.path() / "p.puz"), run.puzzle_bytes);
}

TEST(PlayCommand, AStopKeepsTheProgressToo) {
  PlayRun run;
  ASSERT_EQ(run.Play(), 0);
  Game game(run);
  game.keys.Press("?");
  game.keys.Then([](const ScreenBuffer&) { throw StopRequested(15); });
  EXPECT_EQ(game.Play(), 128 + 15);
  EXPECT_EQ(game.err.str(), "gridquill: stopped by signal 15\n");
  EXPECT_TRUE(play::ReadProgress(run.Played(), ReadAll(run.dir.path() / "p.puz.progress")).ok);
}

TEST(PlayCommand, AFinishedGameLeavesNoProgressBehind) {
  PlayRun run;
  WriteAll(run.dir.path() / "p.puz.progress", "rubbish");
  ASSERT_EQ(run.Play(), 0);
  Game game(run);
  for (const char* k : {"g", "g", " ", " "}) game.keys.Press(k);
  EXPECT_EQ(game.Play(), 0);
  EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "p.puz.progress"));
  EXPECT_EQ(ReadAll(run.dir.path() / "p.puz"), run.puzzle_bytes);
}

TEST(PlayCommand, ProgressThatCannotBeWrittenIsSaid) {
  PlayRun run;
  ASSERT_EQ(run.Play(), 0);
  Game game(run);
  game.request.progress = run.dir.path() / "gone" / "p.puz.progress";
  game.keys.Press("q");
  EXPECT_EQ(game.Play(), 1);
  EXPECT_EQ(game.err.str(), "gridquill: could not keep the progress: no such directory\n");
}

TEST(PlayCommand, ProgressPathIsBesideAndNeverThePuzzle) {
  EXPECT_EQ(cli::ProgressPath("a/b.puz"), "a/b.puz.progress");
  EXPECT_EQ(cli::ProgressPath("x.progress"), "x.progress.progress");
}

}  // namespace
}  // namespace gq
