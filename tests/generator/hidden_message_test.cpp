// A hidden message through the whole generation: its letters in the first free cells, a
// refusal when they do not fit, and which puzzle of a session gets it.
#include "core/hidden_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/keys.h"
#include "generator/generator_support.h"
#include "generator/make_puzzle.h"
#include "session/commands.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::GenApp;
using test::HandOver;

const std::vector<std::string> kWords = {"GARDEN", "SPARROW", "ROBIN",  "THRUSH", "WREN",
                                         "FINCH",  "HERON",   "MAGPIE", "PIGEON", "SWIFT"};
constexpr std::uint32_t kSeed = 77;

// The letters the puzzle page shows in the free cells, in reading order.
std::string FreeCellLetters(const PuzzleState& st) {
  std::string letters;
  for (int row = 1; row <= st.GridRows; ++row)
    for (int col = 1; col <= st.GridCols; ++col)
      if (st.CellLetter[static_cast<size_t>(col)][static_cast<size_t>(row)].empty())
        letters += st.PuzzleLines[static_cast<size_t>(row)][static_cast<size_t>(3 * (col - 1))];
  return letters;
}

struct Generation {
  explicit Generation(const std::string& message) : source(kSeed), g(source) {
    HandOver(g.app.st, kWords);
    g.app.st.HiddenMessage = message;
    g.keys.Press("X");  // for a refusal's key
    MakePuzzle(g.app, &report);
  }
  SeededSource source;
  GenApp g;
  GenerationReport report;
};

TEST(HiddenMessage, TheFreeCellsInReadingOrderSpellItAndThePlacementIsUnchanged) {
  const Generation plain("");
  const Generation hidden("Look behind you!");
  const PuzzleState& st = hidden.g.app.st;
  ASSERT_EQ(st.PuzzleRefused, 0);
  EXPECT_EQ(FreeCellLetters(st).substr(0, 13), "LOOKBEHINDYOU");
  EXPECT_EQ(st.HiddenMessage, "Look behind you!");
  // The message is not drawn, so the placement before it takes the same draws.
  EXPECT_EQ(st.CellLetter, plain.g.app.st.CellLetter);
  EXPECT_EQ(st.GridCols, plain.g.app.st.GridCols);
  EXPECT_EQ(hidden.report.MessageLetters, 13);
  EXPECT_EQ(hidden.report.FreeCells, static_cast<int>(FreeCellLetters(plain.g.app.st).size()));
}

TEST(HiddenMessage, OneLetterTooManyIsRefusedAndAsManyAsTheFreeCellsFit) {
  const Generation plain("");
  const int free = static_cast<int>(FreeCellLetters(plain.g.app.st).size());
  ASSERT_GT(free, 1);

  const std::string fits(static_cast<size_t>(free), 'Q');
  const Generation full(fits);
  EXPECT_EQ(full.g.app.st.PuzzleRefused, 0);
  EXPECT_EQ(FreeCellLetters(full.g.app.st), fits);

  const Generation over(fits + "Q");
  const PuzzleState& st = over.g.app.st;
  EXPECT_EQ(st.PuzzleRefused, 1);
  EXPECT_EQ(over.report.refused, Refusal::kMessage);
  EXPECT_EQ(test::Trimmed(over.g.Row(12)), "         THE MESSAGE HAS " + std::to_string(free + 1) +
                                               " LETTERS BUT THE GRID LEAVES " + std::to_string(free) +
                                               " CELLS FREE.");
  EXPECT_EQ(test::Trimmed(over.g.Row(13)), "              THE PUZZLE WILL NOT BE CREATED.  PRESS ANY KEY.");
  EXPECT_EQ(st.PuzzlePresent, 0);
  EXPECT_TRUE(st.PuzzleLines[1].empty());
}

TEST(HiddenMessage, OneLetterAndOneCellAreNamedSo) {
  // A one-letter word fills its 1 x 1 grid: no cell is left for a message of one letter.
  SeededSource source(1);
  GenApp g(source);
  HandOver(g.app.st, {"A"});
  g.app.st.HiddenMessage = "b";
  g.keys.Press("X");
  MakePuzzle(g.app);
  EXPECT_EQ(test::Trimmed(g.Row(12)), "         THE MESSAGE HAS 1 LETTER BUT THE GRID LEAVES 0 CELLS FREE.");
}

TEST(HiddenMessage, LettersOfOtherAlphabetsStandInTheGridByThePuzzlesRule) {
  const struct {
    const char* message;
    const char* language;
    bool fold;
    std::u32string letters;
  } cases[] = {
      {"Noël", "", false, U"NOËL"},
      {"Noe\u0308l", "", false, U"NOËL"},  // combining diaeresis: composed first
      {"iyi kış", "tr", false, U"İYİKIŞ"},
      {"Καλά Χριστούγεννα", "el", false, U"ΚΑΛΆΧΡΙΣΤΟΎΓΕΝΝΑ"},
      {"Noël à Paris", "fr", true, U"NOELAPARIS"},
      // Folding keeps a language's own letters, and the sharp s stays one letter.
      {"¡Año nuevo!", "es", true, U"AÑONUEVO"},
      {"Große Straße", "de", true, U"GROßESTRAßE"},
  };
  for (const auto& c : cases) {
    SeededSource source(kSeed);
    GenApp g(source);
    HandOver(g.app.st, kWords);
    g.app.st.Language = c.language;
    g.app.FoldAccents = c.fold;
    g.app.st.HiddenMessage = c.message;
    GenerationReport report;
    MakePuzzle(g.app, &report);
    const PuzzleState& st = g.app.st;
    ASSERT_EQ(st.PuzzleRefused, 0) << c.message;
    EXPECT_EQ(report.MessageLetters, static_cast<int>(c.letters.size())) << c.message;
    EXPECT_EQ(st.Letters.Points(FreeCellLetters(st)).substr(0, c.letters.size()), c.letters) << c.message;
  }
}

// The full-screen road: name MESSAGE, the words, end of list.
void CreateOnScreens(test::TestApp& t) {
  t.keys.Type("message").Press(key::Enter).Press("1");
  for (const std::string& word : kWords) t.keys.Type(word).Press(key::Enter);
  t.keys.Press("/");
  t.app.st.PuzzleSaved = 1;   // no question about unsaved work
  t.app.st.MenuChoice = "1";  // as the main menu leaves it
  ConfirmCreateNew(t.app);
}

TEST(HiddenMessage, TheSessionsMessageGoesToTheNextPuzzleCreatedOnly) {
  test::TestApp t(kSeed);
  t.app.NextMessage = "hi there";
  CreateOnScreens(t);
  ASSERT_EQ(t.app.st.PuzzlePresent, 1);
  EXPECT_EQ(t.app.st.HiddenMessage, "hi there");
  EXPECT_EQ(FreeCellLetters(t.app.st).substr(0, 7), "HITHERE");
  EXPECT_TRUE(t.app.NextMessage.empty());

  CreateOnScreens(t);
  ASSERT_EQ(t.app.st.PuzzlePresent, 1);
  EXPECT_TRUE(t.app.st.HiddenMessage.empty());
  EXPECT_TRUE(t.keys.Finished());
}

TEST(HiddenMessage, TheSessionsMessageMayHoldOtherLetters) {
  test::TestApp t(kSeed);
  t.app.NextMessage = "Joyeux Noël";
  CreateOnScreens(t);
  ASSERT_EQ(t.app.st.PuzzlePresent, 1);
  EXPECT_EQ(t.app.st.HiddenMessage, "Joyeux Noël");
  EXPECT_EQ(t.app.st.Letters.Points(FreeCellLetters(t.app.st)).substr(0, 10), U"JOYEUXNOËL");
}

TEST(HiddenMessage, ARemakeKeepsThePuzzlesMessage) {
  test::TestApp t(kSeed);
  t.app.NextMessage = "keep me";
  CreateOnScreens(t);
  ASSERT_EQ(t.app.st.HiddenMessage, "keep me");
  t.keys.Press("1").Press("2").Type("owl").Press(key::Enter).Press("0");  // add a word
  EditWordListCommand(t.app);
  ASSERT_EQ(t.app.st.WordCount, 11);
  EXPECT_EQ(t.app.st.HiddenMessage, "keep me");
  EXPECT_EQ(FreeCellLetters(t.app.st).substr(0, 6), "KEEPME");
  EXPECT_TRUE(t.keys.Finished());
}

}  // namespace
}  // namespace gq
