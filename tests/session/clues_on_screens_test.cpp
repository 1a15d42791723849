// A puzzle with clues through the screens: loaded, its list edited, saved. The words kept
// keep their clues; a word changed or deleted takes its clue with it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "cli/cli_run.h"
#include "cli/session_options.h"
#include "console/keys.h"
#include "files/puz_reader.h"
#include "files/puzzle_fixture.h"
#include "files/save_load.h"
#include "output/print_dialog.h"
#include "session/commands.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::TestApp;

// Sorted as the list is: CHAT, CHEVAL, CHIEN, OISEAU, VACHE.
constexpr const char* kClued = "chat = cat\nchien = dog\noiseau = bird\ncheval = horse\nvache\n";

std::map<std::string, std::string> CluesOf(const std::string& bytes) {
  auto st = std::make_unique<PuzzleState>();
  const ReadOutcome read = ReadPuzzleFile(bytes, *st);
  EXPECT_TRUE(read.ok) << read.line << ": " << read.reason;
  return st->Clues;
}

struct Case {
  const char* name;
  // The editor's keys after "continue?" is answered yes, up to and with its exit.
  std::vector<std::string> keys;
  std::map<std::string, std::string> clues;  // those the saved file keeps
};

TEST(CluesOnScreens, EditedListsKeepTheCluesOfTheWordsKept) {
  const std::vector<Case> cases = {
      {"a word added",
       {"2", "cow", key::Enter, "0"},
       {{"CHAT", "cat"}, {"CHIEN", "dog"}, {"OISEAU", "bird"}, {"CHEVAL", "horse"}}},
      {"the word without a clue changed (VACHE to ACHE)",
       {"1", "5", key::Enter, "2", key::Delete, key::Enter, "0"},
       {{"CHAT", "cat"}, {"CHIEN", "dog"}, {"OISEAU", "bird"}, {"CHEVAL", "horse"}}},
      {"a clued word changed (CHAT to HAT)",
       {"1", "1", key::Enter, "2", key::Delete, key::Enter, "0"},
       {{"CHIEN", "dog"}, {"OISEAU", "bird"}, {"CHEVAL", "horse"}}},
      {"a clued word deleted (OISEAU)",
       {"1", "4", key::Enter, "1", "0"},
       {{"CHAT", "cat"}, {"CHIEN", "dog"}, {"CHEVAL", "horse"}}},
      {"every clued word deleted",
       {"1", "1", key::Enter, "1", "1", "1", key::Enter, "1", "1", "1", key::Enter, "1", "1", "1", key::Enter, "1",
        "0"},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::CliRun made;
    test::WriteBytes(made.dir.path() / "w.txt", kClued);
    ASSERT_EQ(made.Run({"make", "--seed", "3", "--language", "fr", "-o", "clued.puz", "w.txt"}), 0)
        << made.err.str();
    TestApp t;
    std::filesystem::copy_file(made.dir.path() / "clued.puz", t.app.WorkDir / "CLUED.puz");
    t.app.st.PuzzleSaved = 1;
    t.keys.Type("clued").Press(key::Enter);
    LoadCommand(t.app);
    ASSERT_EQ(t.app.st.PuzzlePresent, 1);
    ASSERT_EQ(t.app.st.Clues.size(), 4u);
    t.keys.Press("1");
    for (const std::string& k : c.keys) {
      if (k.size() > 1 && k[0] != '\0')
        t.keys.Type(k);
      else
        t.keys.Press(k);
    }
    EditWordListCommand(t.app);
    ASSERT_EQ(t.app.st.PuzzleRefused, 0);
    t.keys.Type("saved").Press(key::Enter);
    SaveCommand(t.app);
    EXPECT_TRUE(t.keys.Finished());
    const std::string saved = test::ReadBytes(t.app.WorkDir / "SAVED.puz");
    EXPECT_EQ(CluesOf(saved), c.clues);
    // Nothing is kept for a word that is gone: the puzzle in memory says the same.
    EXPECT_EQ(t.app.st.Clues, c.clues);
    EXPECT_EQ(saved.find("CLUES: ") != std::string::npos, !c.clues.empty());
  }
}

// --list given to the full-screen program holds for the print jobs of its session on a
// line print file too: the word list page lists what it says, the solution page names
// the words beside their clues all the same.
TEST(CluesOnScreens, ListReachesThePrintJobsOfTheSession) {
  test::CliRun run;
  ASSERT_EQ(run.Run({"--list", "count"}, "", /*terminals=*/true), 0) << run.err.str();
  ASSERT_TRUE(run.full_screen_started);
  EXPECT_EQ(run.Run({"--list", "count", "show", "x.puz"}, "", /*terminals=*/true), 2);
  EXPECT_TRUE(run.err.str().starts_with("gridquill: option '--list' is for the full-screen program's print jobs; "))
      << run.err.str();

  test::WriteBytes(run.dir.path() / "w.txt", kClued);
  ASSERT_EQ(run.Run({"make", "--seed", "3", "--language", "fr", "-o", "clued.puz", "w.txt"}), 0) << run.err.str();
  ASSERT_EQ(run.Run({"--list", "count"}, "", /*terminals=*/true), 0) << run.err.str();
  TestApp t;
  cli::ApplySessionOptions(run.full_screen, t.app);
  EXPECT_EQ(t.app.PrintedList, ListKind::Count);
  std::filesystem::copy_file(run.dir.path() / "clued.puz", t.app.WorkDir / "CLUED.puz");
  t.app.st.PuzzleSaved = 1;
  t.keys.Type("clued").Press(key::Enter);
  LoadCommand(t.app);
  t.keys.Press("1").Press("1").Press("0");  // print, with the solution, then no more
  PrintDialog(t.app);
  EXPECT_TRUE(t.keys.Finished());
  const std::string stream = t.printer.Stream();
  EXPECT_NE(stream.find("\r\n         Trouve les 5 mots.\r\n\f\r\n"), std::string::npos) << stream;
  EXPECT_NE(stream.find("\r\n         CHAT   = cat\r\n"), std::string::npos) << stream;
  EXPECT_EQ(stream.find("\r\n         cat\r\n"), std::string::npos) << stream;
  ASSERT_EQ(run.Run({"print", "--solution", "--list", "count", "-o", "-", "clued.puz"}), 0) << run.err.str();
  EXPECT_TRUE(run.out.str() == stream);
}

}  // namespace
}  // namespace gq
