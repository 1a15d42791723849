// The word list window: its lines, its position fields and F1/F2 scrolling.
#include "words/list_window.h"

#include <gtest/gtest.h>

#include "console/keys.h"
#include "core/menu.h"
#include "support/test_app.h"
#include "words/enter_words.h"
#include "words/read_word_entry.h"
#include "words_fixture.h"

namespace gq {
namespace {

using test::TestApp;
using test::Trimmed;
using test::WindowLine;
using test::WordName;

// n words typed so far, the window ending at word `bottom`, as the entry screen leaves it.
struct Typing : TestApp {
  Typing(int n, int bottom) {
    test::FillWords(app.st, n);
    app.st.WordCount = n + 1;
    con.ClearScreen();
    ShowListWindow(app, bottom);
  }
  void ExpectWindow(int top, int bottom) {
    EXPECT_EQ(app.st.ListTop, top);
    EXPECT_EQ(app.st.ListBottom, bottom);
    for (int row = 1; row <= 15; ++row) {
      int i = top + row - 1;
      EXPECT_EQ(Trimmed(Row(row)), i <= bottom ? WindowLine(i, WordName(i)) : "") << "row " << row;
    }
  }
};

TEST(ShowListWindow, ShowsTheLastFifteenWordsNumbered) {
  Typing t(20, 20);
  t.ExpectWindow(6, 20);
  t.con.ClearScreen();  // a shorter window blanks only its own rows; callers clear first
  ShowListWindow(t.app, 7);
  t.ExpectWindow(1, 7);
  ShowListWindow(t.app, 0);
  EXPECT_EQ(t.app.st.ListTop, 1);
  EXPECT_EQ(t.app.st.ListBottom, 0);
}

TEST(ShowListWindow, ALongWordIsCutAtColumnEightyAndItsTailWipedLater) {
  Typing t(20, 20);
  std::string long_word(78, 'Q');
  t.app.st.WordList[12] = long_word;
  ShowListWindow(t.app, 20);
  EXPECT_EQ(t.Row(7), (" 12 " + long_word).substr(0, 80));  // word 12 on row 7
  EXPECT_EQ(Trimmed(t.Row(8)), WindowLine(13, WordName(13)));
  EXPECT_EQ(t.screen().CursorRow(), 16);  // nothing wrapped: the cursor is just below the window
  // One word up: a short word takes row 7 and nothing of the long one is left behind.
  ScrollListUp(t.app);
  EXPECT_EQ(Trimmed(t.Row(7)), WindowLine(11, WordName(11)));
  EXPECT_EQ(t.Row(8), (" 12 " + long_word).substr(0, 80));
}

struct ScrollCase {
  const char* name;
  int words;
  int bottom;  // window end before the keys
  int f1, f2;  // presses of each (F1 first)
  int top_after, bottom_after;
};

class Scrolling : public testing::TestWithParam<ScrollCase> {};

// The keys act while the entry field waits and never reach the field.
TEST_P(Scrolling, MovesTheWindowOneWordPerPressWithinTheList) {
  const ScrollCase& c = GetParam();
  Typing t(c.words, c.bottom);
  for (int i = 0; i < c.f1; ++i) t.keys.Press(key::F1);
  for (int i = 0; i < c.f2; ++i) t.keys.Press(key::F2);
  t.keys.Press(key::Enter);
  std::string text;
  EXPECT_EQ(ReadWordEntry(t.app, text, 78, 1, 22), key::Enter);
  EXPECT_EQ(text, "");
  t.ExpectWindow(c.top_after, c.bottom_after);
}

INSTANTIATE_TEST_SUITE_P(Windows, Scrolling,
                         testing::Values(ScrollCase{"FifteenWordsStayPut", 15, 15, 1, 1, 1, 15},
                                         ScrollCase{"SixteenAtTheEndF2DoesNothing", 16, 16, 0, 1, 2, 16},
                                         ScrollCase{"SixteenF1ReachesTheTop", 16, 16, 1, 0, 1, 15},
                                         ScrollCase{"SixteenSecondF1DoesNothing", 16, 16, 2, 0, 1, 15},
                                         ScrollCase{"FortyTwentyFiveUp", 40, 40, 25, 0, 1, 15},
                                         ScrollCase{"FortyFurtherUpDoesNothing", 40, 40, 30, 0, 1, 15},
                                         ScrollCase{"FortyUpThenDown", 40, 40, 30, 3, 4, 18},
                                         ScrollCase{"FortyDownStopsAtTheLastWord", 40, 38, 0, 5, 26, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Scrolling, WhileAWordIsHalfTypedTheTextAndItsEchoCarryOn) {
  Typing t(20, 20);
  t.keys.Type("ca").Press(key::F1).Then([&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.RowText(1)), WindowLine(5, WordName(5)));
    EXPECT_EQ(Trimmed(s.RowText(22)), test::WithEndMark(" CA"));
  });
  t.keys.Type("t").Press(key::Enter);
  std::string text;
  ReadWordEntry(t.app, text, 78, 1, 22);
  EXPECT_EQ(text, "CAT");
  EXPECT_EQ(Trimmed(t.Row(22)), test::WithEndMark(" CAT"));
  t.ExpectWindow(5, 19);
}

TEST(Scrolling, FirstPromptOfANewPuzzleIgnoresTheOldWindow) {
  TestApp t;
  test::FillWords(t.app.st, 40);  // the previous puzzle's words and window
  t.app.st.ListTop = 26;
  t.app.st.ListBottom = 40;
  t.app.st.WordCount = 0;
  t.con.ClearScreen();
  t.keys.Press(key::F1).Press(key::F2).Then([&](const ScreenBuffer& s) {
    for (int row = 1; row <= 15; ++row) EXPECT_EQ(Trimmed(s.RowText(row)), "") << row;
  });
  t.keys.Press("~");
  EnterWords(t.app);
  EXPECT_EQ(t.app.st.ListBottom, 40);
}

TEST(Scrolling, KeysAreDeadOutsideTheTwoInputs) {
  Typing t(20, 20);
  SetMenu(t.app, "DO YOU WANT TO:", {"1 A", "0 B"});
  t.keys.Press(key::F1).Press(key::F2).Press("0");
  std::string answer;
  MenuSelect(t.app, answer, 2, 30, 18);
  EXPECT_EQ(answer, "0");
  t.ExpectWindow(6, 20);
}

TEST(ShowScrollHint, MonochromeKeepsTheNormalColour) {
  TestApp t(1, "0");
  t.con.ClearScreen();
  ShowScrollHint(t.app);
  EXPECT_EQ(t.Text(24, 20, 38), "SCROLL WORD LIST: <F1> UP or <F2> DOWN");
  for (int col = 20; col < 58; ++col) EXPECT_EQ(t.Fg(24, col), 7) << col;
}

}  // namespace
}  // namespace gq
