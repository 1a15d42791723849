// The load command: the unsaved-work question, a good load, and every bad file
// refused with the puzzle in memory kept whole.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "console/keys.h"
#include "files/disk.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"
#include "files/save_load.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::TestApp;
using test::Trimmed;
namespace fs = std::filesystem;

// The puzzle that is in memory before a load: one word in a 1 x 1 grid.
void SmallPuzzle(PuzzleState& st) {
  st.PuzzleName = "IN MEMORY";
  st.WordCount = 1;
  st.GridCols = 1;
  st.GridRows = 1;
  // Both forms of the word are set because ExpectSamePuzzle compares this state with a fresh copy
  // after a refused load; index 0 stays unused.
  st.WordList[1] = st.GridWords[1] = "I";
  st.CellLetter[1][1] = "I";
  // One cell holds the whole word, so a single end mark has to outline it.
  st.CellEnds[1][1] = 17;
  st.SolutionLetterLines[1] = " [I]  ";
  st.PuzzleLines[1] = "I  ";
  st.SolutionMarkLines[1] = " ___   ";
  st.PuzzlePresent = 1;
  // With the puzzle marked as saved, LoadCommand goes straight to the file name prompt. The tests
  // of the unsaved-work question set this back to 0 first.
  st.PuzzleSaved = 1;
}

// Each test starts with the small puzzle in memory and a good ANIMALS.puz on disk. The keys must
// be queued before the command is called, because the command takes them from the queue while it
// runs.
class LoadCommandTest : public testing::Test {
 protected:
  // The good file comes from the real writer, and its bytes are kept in good_bytes so that the
  // bad-file cases can be derived from them.
  LoadCommandTest() {
    SmallPuzzle(t.app.st);
    auto three = std::make_unique<PuzzleState>();
    test::ThreeWordPuzzle(*three);
    good_bytes = WritePuzzleFile(*three);
    test::WriteBytes(Dir() / "ANIMALS.puz", good_bytes);
  }
  fs::path Dir() const { return t.app.WorkDir; }
  // Enter is queued only after a name shorter than eight characters; one of eight or more gets
  // none.
  void LoadName(const std::string& name) {
    t.keys.Type(name);
    if (name.size() < 8) t.keys.Press(key::Enter);
  }
  // Reads 66 characters from column 15, that is columns 15 to 80, where the messages that wait for
  // a key appear.
  std::string Row24() const { return Trimmed(t.Text(24, 15, 66)); }
  // Compares with a newly built copy, not with a snapshot, so a partly applied load shows up in
  // whichever compared field it touched.
  void ExpectPuzzleInMemoryKept() {
    auto before = std::make_unique<PuzzleState>();
    SmallPuzzle(*before);
    test::ExpectSamePuzzle(*before, t.app.st);
    EXPECT_EQ(t.app.st.PuzzlePresent, 1);
  }
  TestApp t;
  std::string good_bytes;
};

TEST_F(LoadCommandTest, LoadsTheWholePuzzleAndClearsWhatWasThere) {
  // Leftovers outside the loaded grid must not survive.
  t.app.st.CellLetter[26][1] = "Q";
  // Indexes are column first, then row: this is column 9 of row 50, far below the four rows of the
  // loaded grid. Column 26 above has no cell lines in the file at all, so only clearing the state
  // can remove it.
  t.app.st.CellEnds[9][50] = 4;
  t.app.st.SolutionMarkLines[90] = "stale";
  t.app.st.WordList[150] = "STALE";
  LoadName("animals");
  // This check is queued behind the name, so it runs, and fails the test, only if the command
  // waits for another key.
  t.keys.Then([&](const ScreenBuffer&) { FAIL() << "a good load waits for no key"; });
  LoadCommand(t.app);
  EXPECT_EQ(t.Text(12, 30, 15), "LOADING ANIMALS");
  auto expected = std::make_unique<PuzzleState>();
  test::ThreeWordPuzzle(*expected);
  test::ExpectSamePuzzle(*expected, t.app.st);
  EXPECT_EQ(t.app.st.WordList[0], "");
  EXPECT_EQ(t.app.st.GridWords[0], "");
  EXPECT_EQ(t.app.st.PuzzleSaved, 1);
  EXPECT_EQ(t.app.st.PuzzlePresent, 1);
  EXPECT_EQ(t.app.st.FileName, "ANIMALS");
  EXPECT_EQ(t.app.st.FilePurpose, "to load:");
}

TEST_F(LoadCommandTest, FindsTheFileWhateverTheCaseOfItsName) {
  // The typed name is turned into capitals, so neither the stem nor the extension on disk matches
  // it exactly.
  fs::rename(Dir() / "ANIMALS.puz", Dir() / "Animals.PUZ");
  LoadName("animals");
  LoadCommand(t.app);
  EXPECT_EQ(t.app.st.PuzzleName, "THREE ANIMALS");
}

// The second file has another name yet must hold equal bytes, so the load loses nothing the writer
// puts out and the file name is not part of the content.
TEST_F(LoadCommandTest, SaveLoadSaveGivesTheSameBytes) {
  LoadName("animals");
  LoadCommand(t.app);
  t.app.st.PuzzleSaved = 0;
  t.keys.Type("copy").Press(key::Enter);
  SaveCommand(t.app);
  EXPECT_EQ(test::ReadBytes(Dir() / "COPY.puz"), good_bytes);
}

TEST_F(LoadCommandTest, AMissingFileLeavesThePuzzleInMemory) {
  LoadName("nothere");
  // The check runs while the command waits at the message, before the key queued after it is
  // taken. Queued the other way round, it would miss that moment.
  t.keys.Then([&](const ScreenBuffer&) {
    EXPECT_EQ(t.Text(12, 30, 15), "LOADING NOTHERE");
    EXPECT_EQ(Row24(), "*** NO SUCH FILE ON DISK.  PRESS ANY KEY. ***");
  });
  t.keys.Press("k");
  LoadCommand(t.app);
  EXPECT_TRUE(t.keys.Finished());
  // This flag separates a file that isn't there from one that is there but fails to read, where
  // the next test expects 0.
  EXPECT_EQ(t.app.st.FileMissing, 1);
  ExpectPuzzleInMemoryKept();
}

TEST_F(LoadCommandTest, AFileThatCannotBeReadLeavesThePuzzleInMemory) {
  // A directory with the right name is found by the search but can't be read as a file.
  fs::create_directory(Dir() / "FOLDER.puz");
  LoadName("folder");
  t.keys.Press("k");
  LoadCommand(t.app);
  EXPECT_EQ(Row24(), "*** THE FILE COULD NOT BE READ.  PRESS ANY KEY. ***");
  EXPECT_EQ(t.app.st.FileMissing, 0);
  ExpectPuzzleInMemoryKept();
}

TEST_F(LoadCommandTest, AReadErrorLeavesThePuzzleInMemory) {
  Disk disk;
  // The hook is asked at each disk step: a nonzero result is the error that step reports, and 0
  // lets it go ahead. Finding the file therefore still works and only the read fails.
  disk.inject = [](Disk::Step step) { return step == Disk::Step::Read ? EIO : 0; };
  t.app.disk = &disk;
  LoadName("animals");
  t.keys.Press("k");
  LoadCommand(t.app);
  EXPECT_EQ(Row24(), "*** THE FILE COULD NOT BE READ.  PRESS ANY KEY. ***");
  ExpectPuzzleInMemoryKept();
}

TEST_F(LoadCommandTest, CancellingThePromptLoadsNothing) {
  // The slash ends the prompt at once, so the keys are typed directly; LoadName would add an Enter
  // that nobody reads.
  t.keys.Type("ani/");
  LoadCommand(t.app);
  ExpectPuzzleInMemoryKept();
}

TEST_F(LoadCommandTest, UnsavedWorkIsAskedAboutWithNoMarkedFirst) {
  t.app.st.PuzzleSaved = 0;
  t.keys.Then([&](const ScreenBuffer&) {
    EXPECT_EQ(Trimmed(t.Row(7)), "YOU HAVEN'T SAVED YOUR LATEST PUZZLE.  IF YOU LOAD ANOTHER PUZZLE, THE");
    EXPECT_EQ(Trimmed(t.Row(8)), "ONE NOW IN MEMORY WILL BE LOST!");
    EXPECT_EQ(t.Text(10, 4, 31), "PROCEED TO LOAD ANOTHER PUZZLE?");
    EXPECT_EQ(t.Text(12, 1, 11), "-> <0> = NO");
    EXPECT_TRUE(t.Blink(12, 1));
    EXPECT_EQ(t.Text(13, 4, 7), "<1> = Y");
  });
  // Enter alone takes the marked choice, which must be NO so that a careless key press loses no
  // work.
  t.keys.Press(key::Enter);
  LoadCommand(t.app);
  EXPECT_TRUE(t.keys.Finished());  // no prompt followed
  EXPECT_EQ(t.app.st.MenuChoice, "0");
  EXPECT_EQ(t.app.st.PuzzleSaved, 0);
  EXPECT_EQ(t.app.st.PuzzleName, "IN MEMORY");
}

TEST_F(LoadCommandTest, UnsavedWorkGivenUpLoadsTheFile) {
  t.app.st.PuzzleSaved = 0;
  // The answer needs no Enter and must come before the name, in the order the command asks.
  t.keys.Press("1");
  LoadName("animals");
  LoadCommand(t.app);
  EXPECT_EQ(t.app.st.PuzzleName, "THREE ANIMALS");
  EXPECT_EQ(t.app.st.PuzzleSaved, 1);
}

// A bad file: how it is made from the good one, and the first line found wrong.
struct BadFile {
  const char* name;
  std::function<std::string(std::string)> make;
  // Counted from 1, as in the message on the screen.
  int line;  // 0: any line
};

using Lines = std::vector<std::string>;

// Returns a function because the cases are listed before any good file exists. The edit is
// captured by value, since it runs long after this call has returned.
std::function<std::string(std::string)> EditLines(std::function<void(Lines&)> edit) {
  return [edit](std::string bytes) {
    Lines lines = test::CrLfLines(bytes);
    edit(lines);
    return test::JoinCrLf(lines);
  };
}

// Takes a 1-based line number, hence the minus one. The text goes in as it stands, so a CR or LF
// inside it reaches the file.
std::function<std::string(std::string)> SetLine(std::size_t line, std::string text) {
  return EditLines([line, text](Lines& lines) { lines[line - 1] = text; });
}

std::function<std::string(std::string)> KeepLines(std::size_t count) {
  return EditLines([count](Lines& lines) { lines.resize(count); });
}

std::function<std::string(std::string)> Counts(const char* counts) { return SetLine(2, counts); }

// The fixed seed gives the same bytes on every run; the good file passed in is ignored.
std::string Junk(std::string) {
  std::mt19937 random(7);
  std::string bytes(6000, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xff);
  return bytes;
}

constexpr std::size_t kCell11Letter = 405, kCell11Ends = 406, kCell11Links = 407;

class LoadBadFile : public LoadCommandTest, public testing::WithParamInterface<BadFile> {};

TEST_P(LoadBadFile, IsRefusedAndThePuzzleInMemoryKept) {
  const BadFile& bad = GetParam();
  test::WriteBytes(Dir() / "BAD.puz", bad.make(good_bytes));
  LoadName("bad");
  t.keys.Then([&](const ScreenBuffer&) {
    std::string expected = "*** BAD PUZZLE FILE AT LINE ";
    // When the line is 0, only the text before the number is compared.
    if (bad.line != 0) expected += std::to_string(bad.line) + ".  PRESS ANY KEY. ***";
    EXPECT_EQ(Row24().substr(0, expected.size()), expected);
    EXPECT_EQ(t.Text(12, 30, 11), "LOADING BAD");
  });
  t.keys.Press("k");
  LoadCommand(t.app);
  EXPECT_TRUE(t.keys.Finished());
  ExpectPuzzleInMemoryKept();
  EXPECT_EQ(t.app.st.PuzzleSaved, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadBadFile,
    testing::Values(
        BadFile{"Empty", [](std::string) { return std::string(); }, 1},
        BadFile{"OnlyTheName", KeepLines(1), 2},
        BadFile{"CutInsideTheCounts", [](std::string b) { return b.substr(0, 20); }, 2},
        BadFile{"CutAfterTheWordLists", KeepLines(404), 405},
        BadFile{"CutInsideARow", KeepLines(404 + 78 * 2 + 10), 404 + 78 * 2 + 11},
        BadFile{"CutBeforeTheLastLineFeed", [](std::string b) { return b.substr(0, b.size() - 1); }, 794},
        BadFile{"MissingTheLastLineEnd", [](std::string b) { return b.substr(0, b.size() - 2); }, 794},
        BadFile{"UnixLineEnds",
                [](std::string b) {
                  std::string out;
                  for (char c : b)
                    if (c != '\r') out += c;
                  return out;
                },
                1},
        BadFile{"CarriageReturnWithoutLineFeed", SetLine(3, "CA\rT"), 3},
        BadFile{"NoWords", Counts(" 0  5  4 "), 2}, BadFile{"TooManyWords", Counts(" 202  5  4 "), 2},
        BadFile{"NegativeWordCount", Counts("-3  5  4 "), 2}, BadFile{"NoColumns", Counts(" 3  0  4 "), 2},
        BadFile{"A27thColumn", Counts(" 3  27  4 "), 2}, BadFile{"NoRows", Counts(" 3  5  0 "), 2},
        BadFile{"NegativeRows", Counts(" 3  5  -1 "), 2}, BadFile{"HundredRows", Counts(" 3  5  100 "), 2},
        BadFile{"MoreRowsThanTheFileHas", Counts(" 3  5  5 "), 795},
        BadFile{"TwoCounts", Counts(" 3  5 "), 2}, BadFile{"FourCounts", Counts(" 3  5  4  1 "), 2},
        BadFile{"CountTooLargeFor16Bits", Counts(" 3  5  99999999999999999999 "), 2},
        BadFile{"MarkTooLargeFor16Bits", SetLine(kCell11Ends, " 32768 "), kCell11Ends},
        BadFile{"MarkTooSmallFor16Bits", SetLine(kCell11Links, "-32769 "), kCell11Links},
        BadFile{"TwoMarksOnALine", SetLine(kCell11Ends, " 1 2 "), kCell11Ends},
        BadFile{"MarkFollowedByAComma", SetLine(kCell11Ends, " 1 ,"), kCell11Ends},
        BadFile{"MarkThatIsNoNumber", SetLine(kCell11Links, " x "), kCell11Links},
        BadFile{"EmptyMarkLine", SetLine(kCell11Links, ""), kCell11Links},
        BadFile{"MarkWithDigitsAndLetters", SetLine(kCell11Ends, " 1a "), kCell11Ends},
        BadFile{"LetterOfTwoCharacters", SetLine(kCell11Letter, "CA"), kCell11Letter},
        BadFile{"LetterThatIsAComma", SetLine(kCell11Letter, ","), kCell11Letter},
        BadFile{"NameTooLong", SetLine(1, std::string(61, 'N')), 1},
        BadFile{"WordTooLong", SetLine(4, std::string(79, 'W')), 4},
        BadFile{"PrintLineTooLong", SetLine(404 + 26, std::string(5000, 'P')), 404 + 26},
        BadFile{"BinaryJunk", Junk, 0},
        // Control characters in the name or a word would go raw to the printer.
        BadFile{"EscapeInTheName", SetLine(1, "THREE\x1b[2JANIMALS"), 1},
        BadFile{"NulInTheName", SetLine(1, std::string("THREE\0", 6)), 1},
        BadFile{"BackspaceInAGridWord", SetLine(3, "CA\bT"), 3},
        BadFile{"DeleteInADisplayWord", SetLine(6, "DOG\x7f"), 6},
        BadFile{"TabInAnUnusedWord", SetLine(404, "\tX"), 404},
        // Nor may the printable lines carry any, but the solution lines' backspaces.
        BadFile{"LineFeedInsideAPuzzleLine", SetLine(481, "A\nB"), 481},
        BadFile{"EscapeInASolutionLine", SetLine(480, " \x1b[5m"), 480},
        BadFile{"BellInACellLetter", SetLine(kCell11Letter, "\a"), kCell11Letter},
        // A file that contradicts itself: the row after the last one read holds the
        // grid's fourth row.
        BadFile{"FewerRowsThanTheFileHas", Counts(" 3  5  3 "), 404 + 78 * 3 + 77}),
    [](const auto& info) { return std::string(info.param.name); });

// What follows the last line the counts call for is not read, so old files with
// a DOS end-of-file byte or extra line ends load as they are.
struct Trailer {
  const char* name;
  std::function<std::string(std::string)> make;
  int rows;  // GridRows the loaded puzzle has
};

class LoadWithTrailer : public LoadCommandTest, public testing::WithParamInterface<Trailer> {};

// Finished shows that the name and its Enter were the only keys taken.
TEST_P(LoadWithTrailer, LoadsTheLinesTheCountsCallForAndIgnoresTheRest) {
  test::WriteBytes(Dir() / "OLDDOS.puz", GetParam().make(good_bytes));
  LoadName("olddos");
  LoadCommand(t.app);
  EXPECT_TRUE(t.keys.Finished());  // no message, no key
  EXPECT_EQ(t.app.st.PuzzlePresent, 1);
  EXPECT_EQ(t.app.st.GridRows, GetParam().rows);
  // Every case listed below has four rows, so each one gets the full comparison as well.
  if (GetParam().rows == 4) {
    auto expected = std::make_unique<PuzzleState>();
    test::ThreeWordPuzzle(*expected);
    test::ExpectSamePuzzle(*expected, t.app.st);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadWithTrailer,
    testing::Values(Trailer{"CtrlZ", [](std::string b) { return b + "\x1a"; }, 4},
                    Trailer{"LineEndAndCtrlZ", [](std::string b) { return b + "\r\n\x1a"; }, 4},
                    Trailer{"OneLineTooMany", [](std::string b) { return b + "\r\n"; }, 4},
                    Trailer{"HalfALine", [](std::string b) { return b + "MORE"; }, 4},
                    Trailer{"HugeTail", [](std::string b) { return b + std::string(3 << 20, 'x'); }, 4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gq
