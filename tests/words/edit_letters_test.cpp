// The letter editor: caret moves, insertion before the caret, Del under it, the length limit.
#include "words/edit_letters.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/keys.h"
#include "support/test_app.h"
#include "words_fixture.h"

namespace gq {
namespace {

using test::TestApp;
using test::Trimmed;
using test::WithEndMark;

// Checks the letter editor by scripting its keys first, then calling it and reading the returned
// word, the screen and the ListChanged flag. The table cases share one test body, which expects
// the word in row 23 and the caret below it in row 24. Separate tests cover the 78 character limit
// and the two rows of instructions.
struct LetterCase {
  const char* name;
  const char* word;
  std::vector<std::string> keys;  // before Enter
  const char* result;
  int caret_col;  // where "^" stands when Enter is pressed
  bool changed;   // ListChanged afterwards
};

class EditLettersCases : public testing::TestWithParam<LetterCase> {};

TEST_P(EditLettersCases, GivesTheEditedWord) {
  const LetterCase& c = GetParam();
  TestApp t;
  t.con.ClearScreen();
  for (const auto& k : c.keys) t.keys.Press(k);
  // Enter ends the edit, and it must be queued before the call because EditLetters reads the
  // script until it returns.
  t.keys.Press(key::Enter);
  EXPECT_EQ(EditLetters(t.app, c.word), c.result);
  EXPECT_EQ(Trimmed(t.Row(23)), WithEndMark(" " + std::string(c.result)));
  // Row 23 starts with a blank, so letter n stands in column n + 1 and the end mark of CAT in
  // column 5.
  EXPECT_EQ(Trimmed(t.Row(24)), std::string(static_cast<size_t>(c.caret_col - 1), ' ') + "^");
  EXPECT_EQ(t.Fg(24, c.caret_col), 12);
  EXPECT_EQ(t.app.st.ListChanged, c.changed ? 1 : 0);
}

const std::string R = key::Right, L = key::Left, D = key::Delete;

// TypeBeforeCaretThenDelete: Right moves the caret from column 2 to 3, under A; "o" goes in before
// it, giving COAT with the caret still under A, now column 4; Del removes A and leaves COT.
// EditedBackCountsAsChanged ends with the word it began with, yet expects the flag, so the flag
// records that an edit took place, not that the word differs.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditLettersCases,
    testing::Values(
        // The caret starts under the first letter (column 2).
        LetterCase{"NoKeys", "CAT", {}, "CAT", 2, false},
        LetterCase{"TypeBeforeCaretThenDelete", "CAT", {R, "o", D}, "COT", 4, true},
        LetterCase{"AppendOnTheEndMark", "CAT", {R, R, R, "s"}, "CATS", 6, true},
        LetterCase{"RightStopsOnTheEndMark", "CAT", {R, R, R, R, R}, "CAT", 5, false},
        LetterCase{"LeftStopsOnTheFirstLetter", "CAT", {L, R, L, L}, "CAT", 2, false},
        LetterCase{"InsertInFront", "CAT", {"s"}, "SCAT", 3, true},
        LetterCase{"DelOnTheEndMarkDoesNothing", "CAT", {R, R, R, D}, "CAT", 5, false},
        LetterCase{"DelTheOnlyLetterEmptiesTheWord", "A", {D}, "", 2, true},
        LetterCase{"BlankAndHyphenAreLetters", "ICECREAM", {R, R, R, " "}, "ICE CREAM", 6, true},
        LetterCase{
            "OtherKeysDoNothing", "CAT", {key::Backspace, key::Up, key::F1, ".", "/"}, "CAT", 2, false},
        LetterCase{"KeypadDigitsAreInserted", "CAT", {"6"}, "6CAT", 3, true},
        LetterCase{"EditedBackCountsAsChanged", "CAT", {R, "x", L, D}, "CAT", 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The refused key must leave the caret under the first letter. Right then takes it to the second,
// Del leaves 77 characters, and "b" brings the word back to 78.
TEST(EditLetters, AWordNeverGrowsPastSeventyEightCharacters) {
  TestApp t;
  t.con.ClearScreen();
  const std::string word(78, 'W');
  t.keys.Press("a").Press(R).Press(D).Press("b").Press(key::Enter);
  const std::string result = EditLetters(t.app, word);
  // "a" is refused at 78; Del under the second letter makes room for "b" there.
  EXPECT_EQ(result, "WB" + std::string(76, 'W'));
  EXPECT_EQ(t.app.st.ListChanged, 1);
}

TEST(WriteEditInstructions, TwoRowsWithTheKeysHighlighted) {
  TestApp t;
  t.con.ClearScreen();
  WriteEditInstructions(t.app, 19);
  // Each arrow is a single character, so it fills one cell and the columns checked below can be
  // counted from this text: 37 characters come before the left arrow, which puts it in column 38.
  EXPECT_EQ(Trimmed(t.Row(19)), "MOVE ^ TO LETTER TO BE CHANGED WITH <" + std::string(1, cp437::kArrowLeft) +
                                    "> OR <" + std::string(1, cp437::kArrowRight) +
                                    "> THEN TYPE NEW LETTER, OR");
  EXPECT_EQ(Trimmed(t.Row(20)), "       DELETE WITH <DEL>.  PRESS <ENTER> WHEN CHANGES ARE DONE.");
  EXPECT_EQ(t.Fg(19, 6), 12);   // ^
  EXPECT_EQ(t.Fg(19, 38), 14);  // left arrow
  EXPECT_EQ(t.Fg(19, 45), 14);  // right arrow
  EXPECT_EQ(t.Fg(20, 21), 14);  // DEL
  EXPECT_EQ(t.Fg(20, 35), 14);  // ENTER
  // The blank after "<ENTER>" shows that the colour goes back to 7 once the key name is written.
  EXPECT_EQ(t.Fg(20, 41), 7);
}

}  // namespace
}  // namespace gq
