// Both word list editors: picking a word, deleting, editing, adding, and what they leave.
#include "words/word_editor.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "support/test_app.h"
#include "words/pick_word.h"
#include "words_fixture.h"

namespace gq {
namespace {

using test::TestApp;
using test::Trimmed;
using test::WindowLine;
using test::WordName;

// The two arrays are parallel: a grid form is the display form without its blanks and hyphens.
// Only entries 2 and 4 differ between them, so these are the words that show whether a test read
// or wrote the right list.
const char* const kFive[] = {"ANT", "ICE CREAM", "COW", "X-RAY", "EEL"};
const char* const kFiveGrid[] = {"ANT", "ICECREAM", "COW", "XRAY", "EEL"};

// The entry screen's state when "|" opens the editor: five words typed, entry 6 waiting.
struct FromEntry : TestApp {
  // Word slots are numbered from 1 while the arrays start at 0, hence i - 1. WordCount is 6 for
  // five words because in this state it names the entry being typed, one past the last word. The
  // window is set only in the state and the screen is left blank, so word lines seen later were
  // drawn by the editor.
  FromEntry() {
    for (int i = 1; i <= 5; ++i) {
      app.st.WordList[i] = kFive[i - 1];
      app.st.GridWords[i] = kFiveGrid[i - 1];
    }
    app.st.WordCount = 6;
    app.st.ListTop = 1;
    app.st.ListBottom = 5;
    con.ClearScreen();
  }
};

// The key script and its screen checks are queued before EditFromEntry runs, and each check looks
// at the screen once the keys before it have been used. The range in the prompt ends at WordCount
// - 1, here 5.
TEST(EditFromEntry, ShowsTheWindowAsLeftAndAsksForANumber) {
  FromEntry t;
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(2)), WindowLine(2, "ICE CREAM"));
    EXPECT_EQ(Trimmed(s.RowText(23)), "CHANGE WHICH WORD (1 TO 5 ) or 0 (ZERO) TO EXIT:");
    EXPECT_EQ(s.Text(24, 20, 38), "SCROLL WORD LIST: <F1> UP or <F2> DOWN");
  });
  t.keys.Type("2").Press(key::Enter).Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(23)), "THE WORD IS:ICE CREAM");
    // "THE WORD IS:" is 12 characters long, so column 12 is the colon in the normal colour and
    // column 13 is the first letter of the word, which is highlighted.
    EXPECT_EQ(s.At(23, 12).fg, 7);
    EXPECT_EQ(s.At(23, 13).fg, 14);
    EXPECT_EQ(Trimmed(s.RowText(24)), "");  // the hint is gone
    EXPECT_EQ(Trimmed(s.Text(18, 30, 50)), "DO YOU WANT TO:");
    EXPECT_EQ(Trimmed(s.Text(20, 27, 50)), "-> <1> DELETE THIS WORD");
    EXPECT_EQ(Trimmed(s.Text(21, 30, 50)), "<2> EDIT THIS WORD");
    EXPECT_EQ(Trimmed(s.Text(22, 30, 50)), "<0> DO NOTHING");
  });
  t.keys.Press("0");
  EditFromEntry(t.app);
  // Opening the editor sets ListEdited even though "do nothing" was chosen. WordCount must still
  // point at the waiting entry 6.
  EXPECT_EQ(t.app.st.ListEdited, 1);
  EXPECT_EQ(t.app.st.WordCount, 6);
  EXPECT_FALSE(t.con.ScrollKeysEnabled());
}

// Both lists must close the gap together, since they are parallel by index. WordCount drops from 6
// to 5, still one past the four words left, and the vacated slot 5 is emptied in both lists.
TEST(EditFromEntry, DeletingWordTwoOfFiveMovesBothLists) {
  FromEntry t;
  t.keys.Type("2").Press(key::Enter).Press("1");
  EditFromEntry(t.app);
  const auto& st = t.app.st;
  EXPECT_EQ(st.WordCount, 5);
  const char* list[] = {"ANT", "COW", "X-RAY", "EEL"};
  const char* grid[] = {"ANT", "COW", "XRAY", "EEL"};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(st.WordList[i], list[i - 1]);
    EXPECT_EQ(st.GridWords[i], grid[i - 1]);
  }
  EXPECT_EQ(st.WordList[5], "");
  EXPECT_EQ(st.GridWords[5], "");
}

TEST(EditFromEntry, AnEditedWordGetsBothFormsAtOnce) {
  FromEntry t;
  t.keys.Type("4").Press(key::Enter).Press("2").Then([&](const ScreenBuffer& s) {
    // The menu stood on rows 18 and 20 to 22. Rows 19 and 20 now hold the key help, so the
    // remaining menu rows must have been wiped.
    for (int row : {18, 21, 22}) EXPECT_EQ(Trimmed(s.RowText(row)), "") << row;
    EXPECT_EQ(Trimmed(s.RowText(19)).substr(0, 7), "MOVE ^ ");
    EXPECT_EQ(Trimmed(s.RowText(20)).substr(0, 20), "       DELETE WITH <");
    EXPECT_EQ(Trimmed(s.RowText(23)), test::WithEndMark(" X-RAY"));
  });
  // X-RAY: caret on "-", Del, type a blank: "X RAY".
  t.keys.Press(key::Right).Press(key::Delete).Type(" ").Press(key::Enter);
  EditFromEntry(t.app);
  EXPECT_EQ(t.app.st.WordList[4], "X RAY");
  EXPECT_EQ(t.app.st.GridWords[4], "XRAY");
  EXPECT_EQ(t.app.st.WordCount, 6);
}

// The caret starts on the first letter, so three Deletes empty ANT. An empty result takes the
// delete path: the count falls to 5 and ICE CREAM moves into slot 1 with its grid form.
TEST(EditFromEntry, DeletingEveryLetterDeletesTheWord) {
  FromEntry t;
  t.keys.Type("1").Press(key::Enter).Press("2");
  for (int i = 0; i < 3; ++i) t.keys.Press(key::Delete);
  t.keys.Press(key::Enter);
  EditFromEntry(t.app);
  EXPECT_EQ(t.app.st.WordCount, 5);
  EXPECT_EQ(t.app.st.WordList[1], "ICE CREAM");
  EXPECT_EQ(t.app.st.GridWords[1], "ICECREAM");
}

TEST(EditFromEntry, AnEditLeavingOnlyBlanksKeepsTheOldWord) {
  FromEntry t;
  t.keys.Type("3").Press(key::Enter).Press("2");
  // The hyphen goes in before COW and the caret stays on the C, so three Deletes leave "-". That
  // text is not empty, so it does not count as a deletion, but its grid form would be, so the edit
  // is refused.
  t.keys.Type("-");
  for (int i = 0; i < 3; ++i) t.keys.Press(key::Delete);
  t.keys.Press(key::Enter).Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(21)), "A WORD NEEDS AT LEAST ONE LETTER OR DIGIT. THE OLD WORD IS KEPT.");
    EXPECT_EQ(s.At(21, 1).fg, 15);
    EXPECT_EQ(Trimmed(s.RowText(22)), "PRESS ANY KEY.");
  });
  t.keys.Press(" ");
  EditFromEntry(t.app);
  EXPECT_EQ(t.app.st.WordList[3], "COW");
  EXPECT_EQ(t.app.st.GridWords[3], "COW");
  EXPECT_EQ(t.app.st.WordCount, 6);
  // The blank was used up, which shows that the message waited for its own key before the editor
  // returned.
  EXPECT_TRUE(t.keys.Finished());
}

TEST(EditFromEntry, ALongWordIsShownCutAtColumnEighty) {
  FromEntry t;
  const std::string long_word(78, 'L');
  t.app.st.WordList[5] = long_word;
  t.keys.Type("5").Press(key::Enter).Then([&](const ScreenBuffer& s) {
    // The 12 characters of the label leave 68 of the 80 columns, so the last 10 letters are cut.
    // Row 24 is checked next because a wrapped word would spill onto it.
    EXPECT_EQ(s.RowText(23), "THE WORD IS:" + long_word.substr(0, 68));
    EXPECT_EQ(Trimmed(s.RowText(24)), "");
  });
  t.keys.Press("0");
  EditFromEntry(t.app);
}

// The number field: digits only, at most four, Backspace, and no number above N.
TEST(PickWord, TakesOnlyANumberUpToTheCount) {
  FromEntry t;
  // Enter on an empty field, the letter, the point and the arrow all leave the field waiting.
  // Leading zeros count towards the four digits: 0007 fills the field, and its value 7 is then
  // refused because the list ends at 5.
  t.keys.Press(key::Enter).Type("x.").Press(key::Up).Type("0007").Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(s.Text(23, 65, 5), "0007 ");
  });
  t.keys.Press(key::Enter).Then([&](const ScreenBuffer& s) {
    // Asked again; the old digits stay until the next key reaches the field.
    EXPECT_EQ(s.Text(23, 1, 48), "CHANGE WHICH WORD (1 TO 5 ) or 0 (ZERO) TO EXIT:");
  });
  // The first 9 replaces the refused digits and the fifth 9 is dropped. Four Backspaces then empty
  // the field, a fifth on the empty field does no harm, and "03" is read as 3.
  t.keys.Type("99999").Then([&](const ScreenBuffer& s) { EXPECT_EQ(s.Text(23, 65, 5), "9999 "); });
  for (int i = 0; i < 4; ++i) t.keys.Press(key::Backspace);
  t.keys.Press(key::Backspace).Type("03").Press(key::Enter);
  EXPECT_EQ(PickWord(t.app, 23), 3);
  // PickWord clears up after itself: the scroll hint is wiped from row 24 and the scroll keys are
  // switched off again.
  EXPECT_EQ(Trimmed(t.Row(24)), "");
  EXPECT_FALSE(t.con.ScrollKeysEnabled());
}

// A puzzle in memory as the generator leaves it: display forms sorted, grid forms in length
// order and partly reversed, so a rebuilt grid form is easy to tell from the old one.
struct InMemory : TestApp {
  // Here WordCount is the number of words itself, not one past it as in FromEntry. Words after the
  // fifth get generated names, and the "OLD" grid forms match no display form, so one that
  // survives or is rebuilt shows at once.
  explicit InMemory(int n = 5) {
    for (int i = 1; i <= 5 && i <= n; ++i) app.st.WordList[i] = kFive[i - 1];
    for (int i = 6; i <= n; ++i) app.st.WordList[i] = WordName(i);
    for (int i = 1; i <= n; ++i) app.st.GridWords[i] = "OLD" + std::to_string(i);
    app.st.WordCount = n;
    app.st.PuzzlePresent = 1;
    con.ClearScreen();
  }
  // Pass the number of words expected to remain. Each grid form must be its own display form
  // without blanks and hyphens, at the same index, so ICE CREAM gives ICECREAM. Slot n + 1 must be
  // empty, which catches a form left behind by a deletion.
  void ExpectGridFormsRebuilt(int n) {
    for (int i = 1; i <= n; ++i) {
      std::string clean = app.st.WordList[i];
      std::erase(clean, ' ');
      std::erase(clean, '-');
      EXPECT_EQ(app.st.GridWords[i], clean) << i;
    }
    EXPECT_EQ(app.st.GridWords[n + 1], "");
  }
};

TEST(EditWordList, DecliningTouchesNothing) {
  InMemory t;
  t.keys.Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(10)),
              "    IF YOU CHANGE THE WORD LIST, THE PUZZLE WILL BE REMADE.  CONTINUE?");
    EXPECT_EQ(s.Text(12, 2, 10), "-> <0> = N");
    EXPECT_EQ(s.Text(13, 5, 9), "<1> = YES");
  });
  // Enter takes the marked item, which is "no". WordCount stays 5 because the editor adds its one
  // only after a "yes".
  t.keys.Press(key::Enter);
  EditWordList(t.app);
  EXPECT_EQ(t.app.st.ListEdited, 0);
  EXPECT_EQ(t.app.st.ListChanged, 0);
  EXPECT_EQ(t.app.st.WordCount, 5);
  EXPECT_EQ(t.app.st.GridWords[1], "OLD1");
}

TEST(EditWordList, EnteringAndLeavingAtOnceChangesNothing) {
  InMemory t;
  t.keys.Press("1").Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(1)), WindowLine(1, "ANT"));
    EXPECT_EQ(Trimmed(s.RowText(5)), WindowLine(5, "EEL"));
    EXPECT_EQ(Trimmed(s.Text(18, 25, 55)), "DO YOU WANT TO:");
    EXPECT_EQ(Trimmed(s.Text(20, 25, 55)), "<1> SCROLL THROUGH LIST and/or CHANGE A WORD");
    EXPECT_EQ(Trimmed(s.Text(21, 25, 55)), "<2> ADD A WORD TO THE LIST");
    EXPECT_EQ(Trimmed(s.Text(22, 25, 55)), "<0> EXIT");
  });
  t.keys.Press("0");
  EditWordList(t.app);
  EXPECT_EQ(t.app.st.ListEdited, 1);
  EXPECT_EQ(t.app.st.ListChanged, 0);
  EXPECT_EQ(t.app.st.WordCount, 6);  // the caller takes the one off
  // With no change made, the exit skips the rebuild and the generator's grid forms stay.
  EXPECT_EQ(t.app.st.GridWords[1], "OLD1");
}

// The keys are: 1 to continue, 1 to change a word, 2 and Enter to pick it, 1 to delete, 0 to exit.
TEST(EditWordList, DeletingWordTwoOfFiveRebuildsEveryGridForm) {
  InMemory t;
  t.keys.Press("1").Press("1").Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(22)), "CHANGE WHICH WORD (1 TO 5 ) or 0 (ZERO) TO EXIT:");
  });
  t.keys.Type("2").Press(key::Enter).Then([&](const ScreenBuffer& s) {
    // Prompt and menu share row 22 in this editor. The menu starts at column 27, so only columns 1
    // to 26 can show whether the prompt was wiped.
    EXPECT_EQ(Trimmed(s.Text(22, 1, 26)), "");  // the prompt is gone; the menu's last item is there
    EXPECT_EQ(Trimmed(s.RowText(23)), "THE WORD IS:ICE CREAM");
    // The items are padded to 38 characters; the marker stands at column 27.
    EXPECT_EQ(s.Text(20, 27, 44), "-> <1> DELETE THE WORD" + std::string(22, ' '));
    EXPECT_EQ(Trimmed(s.Text(22, 30, 50)), "<0> DO NOTHING");
  });
  t.keys.Press("1").Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(2)), WindowLine(2, "COW"));
    EXPECT_EQ(Trimmed(s.RowText(5)), "");
    EXPECT_EQ(t.app.st.GridWords[2], "OLD2");  // grid forms wait for the exit
  });
  t.keys.Press("0");
  EditWordList(t.app);
  EXPECT_EQ(t.app.st.ListChanged, 1);
  // The count goes from 5 to 6 on entry and back to 5 with the deletion, so it is again one past
  // the last word, number 4.
  EXPECT_EQ(t.app.st.WordCount, 5);
  EXPECT_EQ(t.app.st.WordList[2], "COW");
  EXPECT_EQ(t.app.st.WordList[5], "");
  t.ExpectGridFormsRebuilt(4);
}

TEST(EditWordList, EditingShowsTheNumLockAdviceAndMarksTheChange) {
  InMemory t;
  t.keys.Press("1").Press("1").Type("2").Press(key::Enter).Press("2").Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(17)), "   IF YOU USE THE ARROWS ON THE NUMERIC KEYPAD, TURN OFF <NUM LOCK>.");
    EXPECT_EQ(Trimmed(s.RowText(18)).substr(0, 7), "MOVE ^ ");
    EXPECT_EQ(Trimmed(s.RowText(19)).substr(0, 20), "       DELETE WITH <");
  });
  // ICE CREAM: caret to the blank and Del: ICECREAM.
  t.keys.Press(key::Right).Press(key::Right).Press(key::Right).Press(key::Delete).Press(key::Enter);
  t.keys.Press("0");
  EditWordList(t.app);
  EXPECT_EQ(t.app.st.WordList[2], "ICECREAM");
  EXPECT_EQ(t.app.st.ListChanged, 1);
  t.ExpectGridFormsRebuilt(5);
}

// The x goes in before COW, Left puts the caret back on it and Delete removes it. ListChanged
// therefore follows the finished edit, not a comparison of the old and new text.
TEST(EditWordList, AWordEditedBackToItsOldTextStillCountsAsAChange) {
  InMemory t;
  t.keys.Press("1").Press("1").Type("3").Press(key::Enter).Press("2");
  t.keys.Type("x").Press(key::Left).Press(key::Delete).Press(key::Enter).Press("0");
  EditWordList(t.app);
  EXPECT_EQ(t.app.st.WordList[3], "COW");
  EXPECT_EQ(t.app.st.ListChanged, 1);
}

// Number 0 and "do nothing" both lead back to the editor's menu, so the script needs a last 0 to
// leave.
TEST(EditWordList, WordZeroAndDoNothingLeaveTheListAlone) {
  InMemory t;
  t.keys.Press("1").Press("1").Type("0").Press(key::Enter);
  t.keys.Press("1").Type("4").Press(key::Enter).Press("0");
  t.keys.Press("0");
  EditWordList(t.app);
  EXPECT_EQ(t.app.st.ListChanged, 0);
  EXPECT_EQ(t.app.st.WordList[4], "X-RAY");
}

// Rejected input asks again within the same choice, but an accepted word returns to the menu,
// which is why 2 is pressed a second time. "/" ends the input at once without Enter and drops the
// "yak" already typed. WordCount goes from 5 to 6 on entry and to 7 for the added word.
TEST(EditWordList, AddsOneWordPerChoice) {
  InMemory t;
  t.keys.Press("1").Press("2").Then(
      [&](const ScreenBuffer& s) { EXPECT_EQ(Trimmed(s.RowText(23)), "ENTER WORD OR </> TO EXIT:"); });
  t.keys.Press(key::Enter);                                              // empty: asked again
  t.keys.Type("--").Press(key::Enter).Then([&](const ScreenBuffer& s) {  // nothing to place
    EXPECT_EQ(Trimmed(s.RowText(22)), "A WORD NEEDS AT LEAST ONE LETTER OR DIGIT.");
    EXPECT_EQ(Trimmed(s.RowText(24)), "");
  });
  t.keys.Type("sea lion").Press(key::Enter).Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(6)), WindowLine(6, "SEA LION"));
  });
  t.keys.Press("2").Type("yak").Press("/");  // "/" adds nothing
  t.keys.Press("0");
  EditWordList(t.app);
  EXPECT_EQ(t.app.st.WordCount, 7);
  EXPECT_EQ(t.app.st.WordList[6], "SEA LION");
  EXPECT_EQ(t.app.st.WordList[7], "");
  EXPECT_EQ(t.app.st.ListChanged, 1);
  t.ExpectGridFormsRebuilt(6);
}

TEST(EditWordList, AddingToAFullListIsRefused) {
  InMemory t(kMaxWords);
  t.keys.Press("1").Press("2").Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(23)),
              "THE LIST HOLDS THE PROGRAM MAXIMUM OF 201 WORDS; NO WORD CAN BE ADDED.");
    EXPECT_EQ(Trimmed(s.RowText(24)), "PRESS ANY KEY.");
  });
  t.keys.Press(" ").Press("0");
  EditWordList(t.app);
  // The extra one is the editor's own on entry, not an added word. The refusal comes before any
  // word is asked for, so the script needs only a key for the message and 0 to exit.
  EXPECT_EQ(t.app.st.WordCount, kMaxWords + 1);
  EXPECT_EQ(t.app.st.ListChanged, 0);
}

// Forty words open with the window at 26 to 40. Two F1 presses between the digits move it to 24 to
// 38 while the field goes on to "12", and F2 then moves it to 25 to 39. Word 12 can be picked
// although it is outside the window, because the limit is the list and not the lines shown.
TEST(EditWordList, TheWindowScrollsWhileTheNumberIsTyped) {
  InMemory t(40);
  t.keys.Press("1").Press("1").Then(
      [&](const ScreenBuffer& s) { EXPECT_EQ(Trimmed(s.RowText(1)), WindowLine(26, WordName(26))); });
  t.keys.Type("1").Press(key::F1).Press(key::F1).Type("2").Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(1)), WindowLine(24, WordName(24)));
    EXPECT_EQ(s.Text(22, 65, 5), "12   ");
  });
  t.keys.Press(key::F2).Press(key::Enter).Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(23)), "THE WORD IS:" + WordName(12));
  });
  t.keys.Press("0").Press("0");
  EditWordList(t.app);
  EXPECT_EQ(t.app.st.ListTop, 25);
  EXPECT_EQ(t.app.st.ListBottom, 39);
}

}  // namespace
}  // namespace gq
