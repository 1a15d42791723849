// The puzzle file writer and reader on bytes: golden files, line layout, round trips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "files/puz_limits.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

using test::CrLfLines;

std::unique_ptr<PuzzleState> Fresh() { return std::make_unique<PuzzleState>(); }

// Compares with a golden file; GQ_UPDATE_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& bytes, const std::string& name) {
  auto path = test::TestData(name);
  if (std::getenv("GQ_UPDATE_GOLDEN") != nullptr) test::WriteBytes(path, bytes);
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  EXPECT_TRUE(test::ReadBytes(path) == bytes) << "differs from " << path;
}

// The line of the file that holds column c of grid row r: the letter; the two
// marks follow it.
std::size_t CellLine(int c, int r) { return static_cast<std::size_t>(404 + (r - 1) * 78 + (c - 1) * 3); }

TEST(PuzzleFileWriter, ThreeWordPuzzleMatchesItsGoldenFile) {
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  ExpectGolden(WritePuzzleFile(*st), "three_words_5x4.puz");
}

TEST(PuzzleFileWriter, ThreeWordPuzzleLaysOutItsLines) {
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  std::string bytes = WritePuzzleFile(*st);
  ASSERT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  auto lines = CrLfLines(bytes);
  ASSERT_EQ(lines.size(), 794u);
  ASSERT_EQ(static_cast<int>(lines.size()), PuzzleFileLines(4));
  EXPECT_EQ(lines[0], "THREE ANIMALS");
  // Each number starts a zone of 14 columns: columns 1, 15 and 29.
  EXPECT_EQ(lines[1], " 3 " + std::string(11, ' ') + " 5 " + std::string(11, ' ') + " 4 ");
  EXPECT_EQ(lines[2], "CAT");  // grid form first, then the display form
  EXPECT_EQ(lines[3], "CAT");
  EXPECT_EQ(lines[6], "EMU");
  for (std::size_t i = 8; i < 404; ++i) EXPECT_EQ(lines[i], "") << "word line " << i + 1;
  // Cell (1,1) C with end mark 1; cell (5,1) is free; column 25 is written too.
  EXPECT_EQ(lines[CellLine(1, 1)], "C");
  EXPECT_EQ(lines[CellLine(1, 1) + 1], " 1 ");
  EXPECT_EQ(lines[CellLine(1, 1) + 2], " 0 ");
  for (int c : {5, 6, 25}) {
    EXPECT_EQ(lines[CellLine(c, 1)], "");
    EXPECT_EQ(lines[CellLine(c, 1) + 1], " 0 ");
    EXPECT_EQ(lines[CellLine(c, 1) + 2], " 0 ");
  }
  EXPECT_EQ(lines[CellLine(4, 4) + 2], " 32 ");
  // After the 25 cells of a row: solution letters, puzzle letters, marks.
  EXPECT_EQ(lines[CellLine(25, 1) + 3], st->SolutionLetterLines[1]);
  EXPECT_EQ(lines[CellLine(25, 1) + 4], "C  A  T  Q  W  ");
  EXPECT_EQ(lines[CellLine(25, 1) + 5], st->SolutionMarkLines[1]);
  EXPECT_EQ(lines[793], "               ");  // the closing mark line of row 5
}

TEST(PuzzleFileWriter, CountsStandInZonesOfFourteenColumns) {
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  st->WordCount = 12;
  st->GridCols = 15;
  st->GridRows = 14;
  auto lines = CrLfLines(WritePuzzleFile(*st));
  EXPECT_EQ(lines[1], " 12 " + std::string(10, ' ') + " 15 " + std::string(10, ' ') + " 14 ");
  EXPECT_EQ(lines.size(), 404u + 78u * 15u);
}

TEST(PuzzleFileWriter, RefusesAStateNoFileCanHold) {
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  st->GridRows = 100;
  EXPECT_THROW(WritePuzzleFile(*st), std::invalid_argument);
  st->GridRows = 4;
  st->CellLetter[2][2] = "AB";
  EXPECT_FALSE(PuzzleFileProblem(*st).empty());
  st->CellLetter[2][2] = "A";
  ASSERT_TRUE(PuzzleFileProblem(*st).empty());
  st->WordList[2] = "DOG\x1b";  // the reader would refuse it
  EXPECT_FALSE(PuzzleFileProblem(*st).empty());
}

TEST(PuzzleFileReader, ReadsBackEverythingAndWritesTheSameBytes) {
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  // Words beyond the count are left from a longer puzzle and travel with the file.
  st->WordList[4] = "OLD WORD";
  st->GridWords[4] = "OLDWORD";
  st->WordList[201] = "LAST-ONE";
  st->CellEnds[7][2] = -5;
  std::string bytes = WritePuzzleFile(*st);

  auto back = Fresh();
  ReadOutcome outcome = ReadPuzzleFile(bytes, *back);
  ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
  test::ExpectSamePuzzle(*st, *back);
  EXPECT_EQ(back->WordList[4], "OLD WORD");
  EXPECT_EQ(back->WordList[201], "LAST-ONE");
  EXPECT_NE(back->SolutionLetterLines[1].find('\b'), std::string::npos);
  EXPECT_EQ(back->SolutionLetterLines[1], st->SolutionLetterLines[1]);
  EXPECT_EQ(WritePuzzleFile(*back), bytes);
}

// The file as the writer makes it, and the same file ended by a DOS tool with
// a Ctrl-Z byte, which the reader does not get as far as.
class PuzzleFileReaderGolden : public testing::TestWithParam<const char*> {};

TEST_P(PuzzleFileReaderGolden, ReadsTheGoldenFile) {
  auto expected = Fresh();
  test::ThreeWordPuzzle(*expected);
  auto st = Fresh();
  ReadOutcome outcome = ReadPuzzleFile(test::ReadBytes(test::TestData(GetParam())), *st);
  ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
  test::ExpectSamePuzzle(*expected, *st);
}

INSTANTIATE_TEST_SUITE_P(Files, PuzzleFileReaderGolden,
                         testing::Values("three_words_5x4.puz", "three_words_5x4_dos_eof.puz"));

TEST(PuzzleFileReader, A26thColumnLivesOnlyInThePrintableLines) {
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  st->GridCols = 26;
  st->CellLetter[26][1] = "Z";
  st->CellEnds[26][1] = 3;
  for (int row = 1; row <= st->GridRows; ++row)
    for (int col = 6; col <= 26; ++col) st->PuzzleLines[row] += "X  ";  // as wide as the count says
  auto back = Fresh();
  ASSERT_TRUE(ReadPuzzleFile(WritePuzzleFile(*st), *back).ok);
  EXPECT_EQ(back->GridCols, 26);
  EXPECT_EQ(back->CellLetter[26][1], "");
  EXPECT_EQ(back->CellEnds[26][1], 0);
  EXPECT_EQ(back->PuzzleLines[1], st->PuzzleLines[1]);
}

// Forms the reading rules allow besides the ones the writer makes.
struct LenientCase {
  const char* name;
  std::size_t line;  // 0-based line to replace
  const char* text;
  int PuzzleState::*count;  // the count it sets, or null
  int value;
};

class PuzzleFileReaderLenient : public testing::TestWithParam<LenientCase> {};

TEST_P(PuzzleFileReaderLenient, Accepts) {
  const LenientCase& c = GetParam();
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  auto lines = CrLfLines(WritePuzzleFile(*st));
  lines[c.line] = c.text;
  auto back = Fresh();
  ReadOutcome outcome = ReadPuzzleFile(test::JoinCrLf(lines), *back);
  ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
  if (c.count != nullptr) {
    EXPECT_EQ((*back).*(c.count), c.value);
  }
}

const std::size_t kMarkOfCell11 = 405;  // CellEnds(1,1)

INSTANTIATE_TEST_SUITE_P(
    Forms, PuzzleFileReaderLenient,
    testing::Values(LenientCase{"CountsWithoutZones", 1, "3 5 4", &PuzzleState::GridRows, 4},
                    LenientCase{"CountsWithCommas", 1, " 3 , 5,4 ", &PuzzleState::GridCols, 5},
                    LenientCase{"PlusSign", 1, "+3 5 4", &PuzzleState::WordCount, 3},
                    LenientCase{"MarkWithoutBlanks", kMarkOfCell11, "1", nullptr, 0},
                    LenientCase{"MarkWithMoreBlanks", kMarkOfCell11, "   1    ", nullptr, 0},
                    LenientCase{"LetterAfterBlanks", kMarkOfCell11 - 1, "   C", nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A hidden message goes on one line after the counted ones, and comes back from it.
TEST(PuzzleFileMessage, IsOneLineAfterTheCountedLinesAndReadsBack) {
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  const std::string plain = WritePuzzleFile(*st);
  // The fixture's first free cells hold Q, W, R, J and X.
  st->HiddenMessage = "Qw, rj & x!";
  const std::string bytes = WritePuzzleFile(*st);
  EXPECT_EQ(bytes, plain + "HIDDEN MESSAGE: Qw, rj & x!\r\n");

  for (const std::string& tail : {std::string(), std::string("\x1a"), std::string("\r\n\x1a")}) {
    auto back = Fresh();
    const ReadOutcome outcome = ReadPuzzleFile(bytes + tail, *back);
    ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
    EXPECT_EQ(back->HiddenMessage, "Qw, rj & x!");
    EXPECT_EQ(WritePuzzleFile(*back), bytes);
  }
  // A line after the counted ones that is not a message is passed over, as before.
  auto back = Fresh();
  ASSERT_TRUE(ReadPuzzleFile(plain + "HIDDEN\r\n", *back).ok);
  EXPECT_TRUE(back->HiddenMessage.empty());
}

struct BadMessage {
  const char* name;
  std::string line;  // what follows the counted lines
  std::string reason;
};

class PuzzleFileBadMessage : public testing::TestWithParam<BadMessage> {};

TEST_P(PuzzleFileBadMessage, IsRefusedAtItsLine) {
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  auto back = Fresh();
  const ReadOutcome outcome = ReadPuzzleFile(WritePuzzleFile(*st) + GetParam().line, *back);
  EXPECT_FALSE(outcome.ok);
  EXPECT_EQ(outcome.line, PuzzleFileLines(4) + 1);
  EXPECT_EQ(outcome.reason, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PuzzleFileBadMessage,
    testing::Values(BadMessage{"NoLineEnd", "HIDDEN MESSAGE: CAT", "line without CR LF at its end"},
                    BadMessage{"NoLetters", "HIDDEN MESSAGE: ?!\r\n", "the message has no letters or digits"},
                    BadMessage{"ControlCharacter", "HIDDEN MESSAGE: C\tAT\r\n",
                               "the message takes letters, digits, blanks and punctuation"},
                    BadMessage{"TooLong",
                               "HIDDEN MESSAGE: " + std::string(kMaxMessageLength + 1, 'A') + "\r\n",
                               "line too long"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleFileMessage, AWriterRefusesAMessageNoReaderWouldTakeBack) {
  auto st = Fresh();
  test::ThreeWordPuzzle(*st);
  st->HiddenMessage = "?!";
  EXPECT_EQ(PuzzleFileProblem(*st), "hidden message broken");
}

}  // namespace
}  // namespace gq
