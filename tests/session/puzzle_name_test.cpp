// Typing, confirming and changing the puzzle name.
#include "session/puzzle_name.h"

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/keys.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::TestApp;
using test::Trimmed;

// The check is queued between the two Enters, so it sees the screen while the question waits for
// its answer.
TEST(EnterPuzzleName, ShowsPromptFieldAndQuestionWithMarkerOnYes) {
  TestApp t;
  t.keys.Type("my puzzle").Press(key::Enter);
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(10)), "TYPE PUZZLE NAME or </> TO CANCEL:");
    // Eleven cells: a blank, the nine characters of the name in capitals, and the end mark after
    // them.
    EXPECT_EQ(s.Text(12, 1, 11), std::string(" MY PUZZLE") + cp437::kEndMark);
    EXPECT_EQ(s.Text(15, 30, 26), "IS THE ABOVE NAME CORRECT?");
    EXPECT_EQ(s.Text(17, 27, 12), "-> <1> = YES");
    EXPECT_EQ(s.Text(18, 30, 8), "<0> = NO");
  });
  // A bare Enter takes the marked line, which is YES.
  t.keys.Press(key::Enter);
  EnterPuzzleName(t.app);
  EXPECT_EQ(t.app.st.PuzzleName, "MY PUZZLE");
}

// Answering 0 throws the first name away and starts over with an empty field; a 1 then accepts the
// second without Enter.
TEST(EnterPuzzleName, NoTypesAgainFromEmptyAndKeepsOnlyTheSecondName) {
  TestApp t;
  t.app.st.PuzzleName = "OLD";
  t.keys.Type("first").Press(key::Enter).Press("0");
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(12)), "");  // the screen was cleared
    EXPECT_EQ(Trimmed(s.RowText(15)), "");
  });
  t.keys.Type("second").Press(key::Enter).Press("1");
  EnterPuzzleName(t.app);
  EXPECT_EQ(t.app.st.PuzzleName, "SECOND");
}

// The slash drops the x typed before it as well, and LastKey shows that the entry was cancelled.
TEST(EnterPuzzleName, SlashLeavesTheOldNameAndEnterOnEmptySetsEmpty) {
  TestApp t;
  t.app.st.PuzzleName = "OLD";
  t.keys.Type("x/");
  EnterPuzzleName(t.app);
  EXPECT_EQ(t.app.st.PuzzleName, "OLD");
  EXPECT_EQ(t.app.st.LastKey, "/");

  // The first Enter ends the empty field and the second accepts YES, so an empty name replaces
  // OLD.
  t.keys.Press(key::Enter).Press(key::Enter);
  EnterPuzzleName(t.app);
  EXPECT_EQ(t.app.st.PuzzleName, "");
}

// No Enter is scripted after the letters: the 1 already answers the question. LastKey still holds
// the sixtieth letter, so the answer is not stored there.
TEST(EnterPuzzleName, SixtiethCharacterEndsTypingAndAsksAtOnce) {
  TestApp t;
  std::string sixty(60, 'q');
  t.keys.Type(sixty).Press("1");
  EnterPuzzleName(t.app);
  EXPECT_EQ(t.app.st.PuzzleName, std::string(60, 'Q'));
  EXPECT_EQ(t.app.st.LastKey, "Q");
}

// MenuChoice decides: 2 needs a puzzle and gets the notice, 1 goes straight to typing a name.
TEST(ChangeNameCommand, NoPuzzleGivesTheNoticeUnlessCreatingNew) {
  TestApp t;
  t.app.st.MenuChoice = "2";
  t.keys.Press(" ");
  ChangeNameCommand(t.app);
  EXPECT_EQ(t.Text(12, 10, 9), "NO PUZZLE");
  EXPECT_TRUE(t.keys.Finished());

  t.app.st.MenuChoice = "1";
  t.keys.Type("abc").Press(key::Enter).Press("1");
  ChangeNameCommand(t.app);
  EXPECT_EQ(t.app.st.PuzzleName, "ABC");
}

// A new name alone does not mark the puzzle as unsaved.
TEST(ChangeNameCommand, RenamingASavedPuzzleKeepsItSaved) {
  TestApp t;
  t.app.st.PuzzlePresent = 1;
  t.app.st.PuzzleSaved = 1;
  t.app.st.MenuChoice = "2";
  t.keys.Type("new").Press(key::Enter).Press(key::Enter);
  ChangeNameCommand(t.app);
  EXPECT_EQ(t.app.st.PuzzleName, "NEW");
  EXPECT_EQ(t.app.st.PuzzleSaved, 1);
}

}  // namespace
}  // namespace gq
