// --directions and --message on the command line: make, and the full-screen program.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_run.h"
#include "core/state.h"
#include "files/puz_reader.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

using test::CliRun;
using test::ReadBytes;
using test::WriteBytes;

// Gives --directions, --message and --language to the command line and checks where they arrive:
// in an error line, in the options handed to the full-screen program, or in the puzzle file. Tests
// that compare puzzles rely on the seed, as the same words, seed and options must give the same
// bytes, and free cells counted in one run must hold for the next. Refusals are checked together
// with the folder, which may then hold nothing but the word file.
const char* kWords = "otter\nbadger\nweasel\nstoat\nmink\nferret\npolecat\n";

std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  // The names are sorted afterwards because a directory is listed in no fixed order. filename()
  // turns into a std::string by itself only where paths are made of char, as on POSIX systems.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CliPuzzleOptions, BadValuesAreUsageErrors) {
  // An error names the command only when the option follows it: "gridquill: make: option" against
  // "gridquill: option". The text with U+200F is split before its b, since b is a hex digit and
  // would be taken into the escape. The ligature case begins with an accented letter that passes,
  // and 4097 letters are one more than the limit.
  const struct {
    std::vector<std::string> args;
    std::string first_line;
  } cases[] = {
      {{"make", "--directions", "4", "w.txt"},
       "gridquill: make: option '--directions' needs 1, 2, 3 or a comma list of E, S, SE, SW, W, N, NW, NE, "
       "not '4'"},
      {{"make", "--directions=E,X", "w.txt"},
       "gridquill: make: option '--directions' needs 1, 2, 3 or a comma list of E, S, SE, SW, W, N, NW, NE, "
       "not 'E,X'"},
      {{"--directions", "", "make", "w.txt"},
       "gridquill: option '--directions' needs 1, 2, 3 or a comma list of E, S, SE, SW, W, N, NW, NE, not "
       "''"},
      {{"make", "--message", "?!", "w.txt"},
       "gridquill: make: option '--message': the message has no letters or digits"},
      {{"--message", "caf\xc3\xa9 \xef\xac\x81x"},
       "gridquill: option '--message': '\xef\xac\x81' is a ligature or another compatibility form; type the "
       "letters it stands for"},
      {{"--message", "\xe4\xb8\xad"},
       "gridquill: option '--message': '\xe4\xb8\xad' is two columns wide on a terminal; a cell holds a "
       "letter one "
       "column wide"},
      {{"--message",
        "a\xe2\x80\x8f"
        "b"},
       "gridquill: option '--message': the invisible format character U+200F is not a letter or digit"},
      {{"--message", "tab\there"},
       "gridquill: option '--message': the message takes letters, digits, blanks and punctuation"},
      {{"make", "--message", "caf\xe9", "w.txt"},
       "gridquill: make: option '--message': the message is not UTF-8 text"},
      {{"make", "--message", "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85", "w.txt"},
       "gridquill: make: option '--message': '\xd8\xb3' (U+0633) is a letter of a script without capitals; "
       "such letters, joined, shaped or written right to left, cannot stand one to a cell"},
      {{"make", "--message", std::string(4097, 'A'), "w.txt"},
       "gridquill: make: option '--message': the message is 4097 characters long; it takes at most 4096"},
  };
  for (const auto& c : cases) {
    CliRun run;
    WriteBytes(run.dir.path() / "w.txt", kWords);
    // With terminals on both sides, the cases that name no command would start the full-screen
    // program if their value were accepted. The flag below shows that the refusal comes first.
    EXPECT_EQ(run.Run(c.args, "", /*terminals=*/true), 2) << c.first_line;
    EXPECT_EQ(run.err.str(), c.first_line + "\nTry 'gridquill --help'.\n");
    EXPECT_FALSE(run.full_screen_started);
    EXPECT_EQ(Names(run.dir.path()), std::vector<std::string>{"w.txt"});
  }
}

TEST(CliPuzzleOptions, TheFullScreenProgramGetsThem) {
  CliRun run;
  ASSERT_EQ(run.Run({"--directions", "s,e", "--message", "Hello there"}, "", /*terminals=*/true), 0);
  ASSERT_TRUE(run.full_screen_started);
  // The two lowest bits are E and S. The value was typed as "s,e", so neither the order nor the
  // case of the names matters.
  EXPECT_EQ(run.full_screen.directions, (DirectionSet{0b0011, 0}));
  EXPECT_EQ(run.full_screen.message, "Hello there");
  CliRun plain;
  ASSERT_EQ(plain.Run({}, "", /*terminals=*/true), 0);
  // Without options each direction is allowed and there is no message.
  EXPECT_TRUE(plain.full_screen.directions.Every());
  EXPECT_EQ(plain.full_screen.message, "");
}

TEST(CliPuzzleOptions, TheFullScreenProgramGetsItsLanguage) {
  CliRun run;
  ASSERT_EQ(run.Run({"--language", "tr"}, "", /*terminals=*/true), 0);
  EXPECT_EQ(run.full_screen.language, "tr");
  CliRun bad;
  EXPECT_EQ(bad.Run({"--language", "tlh"}, "", /*terminals=*/true), 2);
  EXPECT_FALSE(bad.full_screen_started);
  // Only the head of the list is matched, so languages added after these do not change the test.
  EXPECT_NE(bad.err.str().find("no language 'tlh'; one of en fr de"), std::string::npos) << bad.err.str();
}

TEST(CliPuzzleOptions, LevelThreeIsNoOptionAndOtherSetsReachTheGenerator) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", kWords);
  ASSERT_EQ(run.Run({"make", "--seed", "8", "-o", "plain.puz", "w.txt"}), 0) << run.err.str();
  ASSERT_EQ(run.Run({"make", "--seed", "8", "--directions", "3", "-o", "three.puz", "w.txt"}), 0);
  ASSERT_EQ(run.Run({"--directions", "1", "make", "--seed", "8", "-o", "one.puz", "w.txt"}), 0);
  ASSERT_EQ(run.Run({"make", "--seed", "8", "--directions", "1", "-o", "one-after.puz", "w.txt"}), 0);
  const std::string plain = ReadBytes(run.dir.path() / "plain.puz");
  // Level 3 is what make does when no directions are given, so the files agree to the byte.
  EXPECT_EQ(ReadBytes(run.dir.path() / "three.puz"), plain);
  // Shows that the option reaches the generator. Without this, the next check would also pass if
  // both places for the option were ignored.
  EXPECT_NE(ReadBytes(run.dir.path() / "one.puz"), plain);
  EXPECT_EQ(ReadBytes(run.dir.path() / "one-after.puz"), ReadBytes(run.dir.path() / "one.puz"));
}

TEST(CliPuzzleOptions, AMessageGoesIntoTheFileAndShowMarksIt) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", kWords);
  ASSERT_EQ(run.Run({"make", "--seed", "8", "--message", "Sleek!", "-o", "m.puz", "w.txt"}), 0)
      << run.err.str();
  const std::string bytes = ReadBytes(run.dir.path() / "m.puz");
  // The file keeps the message as typed, with its capital and its exclamation mark, as its last
  // line.
  EXPECT_TRUE(bytes.ends_with("\r\nHIDDEN MESSAGE: Sleek!\r\n"));
  ASSERT_EQ(run.Run({"show", "--solution", "m.puz"}), 0) << run.err.str();
  std::string lower;
  // The solution shows message cells in lower case and everything else in capitals, so collecting
  // the lower-case letters in reading order gives the message. The exclamation mark takes no cell,
  // which leaves five letters.
  for (char c : run.out.str())
    if (c >= 'a' && c <= 'z') lower += c;
  EXPECT_EQ(lower, "sleek");
}

TEST(CliPuzzleOptions, AMessageTooLongForTheGridIsRefusedAndNothingIsWritten) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", kWords);
  ASSERT_EQ(run.Run({"make", "--seed", "8", "-o", "plain.puz", "w.txt"}), 0) << run.err.str();
  auto st = std::make_unique<PuzzleState>();
  ASSERT_TRUE(ReadPuzzleFile(ReadBytes(run.dir.path() / "plain.puz"), *st).ok);
  // Removed so that the listing below can expect the word file alone.
  std::filesystem::remove(run.dir.path() / "plain.puz");
  int free = 0;
  // CellLetter is indexed by column first, then row, both from 1. An empty entry is a cell that no
  // word uses and that a message letter can take.
  for (int row = 1; row <= st->GridRows; ++row)
    for (int col = 1; col <= st->GridCols; ++col) free += st->CellLetter[col][row].empty() ? 1 : 0;

  // One letter more than there are free cells is the shortest message that must fail. If 90 cells
  // were free, 91 letters are refused here and 90 are accepted at the end of the test.
  const std::string too_long(static_cast<size_t>(free + 1), 'x');
  // Status 1 and not 2, because the message is valid in itself and only this grid is too small for
  // it. Two outputs are asked for, and neither may appear.
  ASSERT_EQ(run.Run({"make", "--seed", "8", "--message", too_long, "-o", "m.puz", "-o", "m.prn", "w.txt"}),
            1);
  EXPECT_EQ(run.err.str(), "gridquill: w.txt: the message has " + std::to_string(free + 1) +
                               " letters but the grid leaves " + std::to_string(free) + " cells free\n");
  EXPECT_EQ(Names(run.dir.path()), std::vector<std::string>{"w.txt"});
  const std::string fits(static_cast<size_t>(free), 'x');
  EXPECT_EQ(run.Run({"make", "--seed", "8", "--message", fits, "-o", "m.puz", "w.txt"}), 0) << run.err.str();
}

// Z is a listed one-letter word: every Z of the message repeats it, and no fill letter
// can change that.
TEST(CliPuzzleOptions, RepeatsOnlyMessageLettersMakeAreAWarning) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", "quick\nbrown\nz\n");
  // The blank takes no cell, so the message places two letters, and each of them spells the word
  // Z: hence 2 times. It is a warning only, and the status stays 0.
  ASSERT_EQ(run.Run({"make", "--seed", "3", "--message", "z z", "-o", "m.puz", "w.txt"}), 0);
  EXPECT_EQ(
      run.err.str(),
      "gridquill: w.txt: warning: the message letters spell a listed word again (2 times), which no fill "
      "letter can break\n");
  // A message of the same form whose letter is no listed word gives no warning, so it is the word
  // that counts and not the repeated letter.
  ASSERT_EQ(run.Run({"make", "--seed", "3", "--message", "y y", "-o", "n.puz", "w.txt"}), 0);
  EXPECT_EQ(run.err.str(), "");
}

}  // namespace
}  // namespace gq
