// Hidden messages in other alphabets through make: the puzzle file keeps the text as given,
// the grid the message's capitals, show --solution its small letters, the key page the text.
#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "core/hidden_message.h"
#include "core/unicode.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"
#include "support/command_output.h"

namespace gq {
namespace {

using test::CliRun;

// The small letters of show --solution's grid in reading order: the message's cells.
std::string SmallLettersOfGrid(const std::string& shown) {
  const std::size_t first = shown.find("\n\n") + 2;
  const std::size_t last = shown.find("\n\n", first);
  std::u32string small;
  for (const char32_t cp : uni::Decode(shown.substr(first, last - first)).value_or(U""))
    if (uni::Upper(cp, false) != cp) small.push_back(cp);
  return uni::Utf8(small);
}

struct MessageCase {
  const char* name;
  std::vector<std::string> args;  // before the word file
  std::string words;
  std::string message;        // as given on the command line
  std::string message_line;   // the puzzle file's HIDDEN MESSAGE line
  std::string small_letters;  // the message's cells in show --solution
  std::string key_text;       // the key page's line, in the puzzle's language
};

class MessageLetters : public testing::TestWithParam<MessageCase> {};

TEST_P(MessageLetters, ComeBackAsGivenAndStandInTheGrid) {
  const MessageCase& c = GetParam();
  CliRun run;
  test::WriteBytes(run.dir.path() / "words.txt", c.words);
  std::vector<std::string> args = {"make", "--seed", "5",  "--message", c.message,
                                   "-o",   "m.puz",  "-o", "m.pdf"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  args.push_back("words.txt");
  ASSERT_EQ(run.Run(args), 0) << run.err.str();

  const std::string bytes = test::ReadBytes(run.dir.path() / "m.puz");
  const auto lines = test::CrLfLines(bytes);
  const auto line = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.starts_with("HIDDEN MESSAGE: "); });
  ASSERT_NE(line, lines.end());
  EXPECT_EQ(*line, c.message_line);
  EXPECT_TRUE(std::next(line) != lines.end() && std::next(line)->starts_with("LETTERS: UTF-8"));
  auto st = std::make_unique<PuzzleState>();
  const ReadOutcome read = ReadPuzzleFile(bytes, *st);
  ASSERT_TRUE(read.ok) << read.line << ": " << read.reason;
  EXPECT_EQ(WritePuzzleFile(*st), bytes);

  ASSERT_EQ(run.Run({"show", "--solution", "m.puz"}), 0) << run.err.str();
  EXPECT_EQ(SmallLettersOfGrid(run.out.str()), c.small_letters);

  if (!test::HasCommand("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const std::string text = test::CommandOutput("pdftotext '" + (run.dir.path() / "m.pdf").string() + "' -");
  EXPECT_NE(text.find(c.key_text), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, MessageLetters,
    testing::Values(MessageCase{"French",
                                {},
                                "fenêtre\nété\nchâteau\nforêt\n",
                                "Joyeux Noël",
                                "HIDDEN MESSAGE: Joyeux Noël",
                                "joyeuxnoël",
                                "Hidden message: Joyeux Noël"},
                    // Typed with a combining diaeresis: kept composed.
                    MessageCase{"Decomposed",
                                {},
                                "fenêtre\nété\nchâteau\n",
                                "Noe\xcc\x88l",
                                "HIDDEN MESSAGE: Noël",
                                "noël",
                                "Hidden message: Noël"},
                    // The grid without accents, the text as given: the reader takes it back.
                    MessageCase{"Folded",
                                {"--fold-accents"},
                                "fenêtre\nété\nchâteau\n",
                                "Noël à Paris",
                                "HIDDEN MESSAGE: Noël à Paris",
                                "noelaparis",
                                "Hidden message: Noël à Paris"},
                    MessageCase{"Spanish",
                                {"--language", "es"},
                                "niño\nmañana\ncanción\n",
                                "¡Año nuevo!",
                                "HIDDEN MESSAGE: ¡Año nuevo!",
                                "añonuevo",
                                "Mensaje oculto: ¡Año nuevo!"},
                    MessageCase{"Turkish",
                                {"--language", "tr"},
                                "kitap\nışık\nçiçek\n",
                                "iyi kış",
                                "HIDDEN MESSAGE: iyi kış",
                                "iyikış",
                                "Gizli mesaj: iyi kış"},
                    MessageCase{"Greek",
                                {},
                                "θάλασσα\nήλιος\nπαιδί\n",
                                "Καλά Χριστούγεννα",
                                "HIDDEN MESSAGE: Καλά Χριστούγεννα",
                                "καλάχριστούγεννα",
                                "Hidden message: Καλά Χριστούγεννα"},
                    MessageCase{"Russian",
                                {"--language", "ru"},
                                "школа\nёлка\nкнига\n",
                                "С Новым годом",
                                "HIDDEN MESSAGE: С Новым годом",
                                "сновымгодом",
                                "Скрытое послание: С Новым годом"},
                    // An ASCII message in a puzzle of other letters.
                    MessageCase{"AsciiInPolish",
                                {},
                                "źdźbło\nżółw\nłódź\n",
                                "Hi there",
                                "HIDDEN MESSAGE: Hi there",
                                "hithere",
                                "Hidden message: Hi there"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageLetters, AMessageOfOtherLettersMarksAnAsciiPuzzle) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "words.txt", "ELEPHANT\nGIRAFFE\nZEBRA\n");
  ASSERT_EQ(run.Run({"make", "--seed", "5", "--message", "Ça va", "-o", "m.puz", "words.txt"}), 0)
      << run.err.str();
  const auto lines = test::CrLfLines(test::ReadBytes(run.dir.path() / "m.puz"));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "HIDDEN MESSAGE: Ça va");
  EXPECT_EQ(lines.back(), "LETTERS: UTF-8");
}

TEST(MessageLetters, MoreLettersThanAPuzzleHasCodesAreRefusedAndNothingIsWritten) {
  // 30 Latin capitals with accents, the 24 Greek, 48 Cyrillic and 38 Armenian ones: 140.
  std::u32string letters;
  for (char32_t cp = 0xC0; cp <= 0xDE; ++cp)
    if (cp != 0xD7) letters.push_back(cp);
  for (char32_t cp = 0x531; cp <= 0x556; ++cp) letters.push_back(cp);
  for (char32_t cp = 0x391; cp <= 0x3A9; ++cp)
    if (cp != 0x3A2) letters.push_back(cp);
  for (char32_t cp = 0x400; cp < 0x430; ++cp) letters.push_back(cp);
  CliRun run;
  test::WriteBytes(run.dir.path() / "words.txt", "ELEPHANT\nGIRAFFE\nZEBRA\n");
  EXPECT_EQ(run.Run({"make", "--size", "26x20", "--message", uni::Utf8(letters), "-o", "m.puz", "words.txt"}),
            1);
  EXPECT_EQ(
      run.err.str(),
      "gridquill: words.txt: the message and the words use more than 128 different letters beyond A-Z; a "
      "puzzle takes at most that many\n");
  EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "m.puz"));
}

// The message's letters take their codes before the fill's alphabet takes the rest: 9
// Cyrillic letters of the words, 116 of the message (Greek, Armenian, Latin with accents)
// fit the 128 codes, though the Russian alphabet's 24 other letters then do not. The
// message stands in the grid, and the file reads back.
TEST(MessageLetters, AMessageKeepsItsLettersWhenTheFillsAlphabetWouldTakeTheirCodes) {
  std::u32string letters;
  for (char32_t cp = 0x391; cp <= 0x3A9; ++cp)
    if (cp != 0x3A2) letters.push_back(cp);
  for (char32_t cp = 0x531; cp <= 0x556; ++cp) letters.push_back(cp);
  for (char32_t cp = 0xC0; cp <= 0xDE; ++cp)
    if (cp != 0xD7) letters.push_back(cp);
  for (char32_t cp = 0x100; cp < 0x130; cp += 2) letters.push_back(cp);
  ASSERT_EQ(letters.size(), 116u);
  CliRun run;
  test::WriteBytes(run.dir.path() / "words.txt", "москва\nрека\nлес\n");
  ASSERT_EQ(run.Run({"make", "--seed", "1", "--language", "ru", "--size", "26x26", "--message",
                     uni::Utf8(letters), "-o", "m.puz", "words.txt"}),
            0)
      << run.err.str();
  auto st = std::make_unique<PuzzleState>();
  const ReadOutcome read = ReadPuzzleFile(test::ReadBytes(run.dir.path() / "m.puz"), *st);
  ASSERT_TRUE(read.ok) << read.line << ": " << read.reason;
  std::u32string in_grid;
  for (const GridCell& cell : PuzzleMessageCells(*st))
    in_grid += st->Letters.PointOf(st->PuzzleLines[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(3 * (cell.col - 1))]);
  EXPECT_EQ(uni::Utf8(in_grid), uni::Utf8(letters));
}

TEST(MessageLetters, TheReaderChecksTheMessageLine) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "words.txt", "fenêtre\nété\nchâteau\n");
  ASSERT_EQ(run.Run({"make", "--seed", "5", "--message", "Noël", "-o", "m.puz", "words.txt"}), 0)
      << run.err.str();
  const std::string bytes = test::ReadBytes(run.dir.path() / "m.puz");
  const std::size_t at = bytes.find("HIDDEN MESSAGE: Noël");
  ASSERT_NE(at, std::string::npos);
  const struct {
    const char* name;
    std::string line;
    std::string reason;
  } cases[] = {
      {"another letter", "HIDDEN MESSAGE: Noèl", "the message does not match the free cells of the grid"},
      {"a ligature", "HIDDEN MESSAGE: Noël \xef\xac\x81",
       "'\xef\xac\x81' is a ligature or another compatibility form; type the letters it stands for"},
      {"not UTF-8", "HIDDEN MESSAGE: No\xebl", "not UTF-8 text"},
  };
  for (const auto& c : cases) {
    std::string changed = bytes;
    changed.replace(at, std::string("HIDDEN MESSAGE: Noël").size(), c.line);
    auto st = std::make_unique<PuzzleState>();
    const ReadOutcome read = ReadPuzzleFile(changed, *st);
    EXPECT_FALSE(read.ok) << c.name;
    EXPECT_EQ(read.reason, c.reason) << c.name;
  }
}

}  // namespace
}  // namespace gq
