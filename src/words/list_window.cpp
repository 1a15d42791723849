// The word list window: drawing it, its hint, and the F1/F2 scroll handlers.
#include "words/list_window.h"

#include "console/screen_buffer.h"
#include "core/app.h"
#include "core/coded_text.h"

namespace gq {

int WindowTop(int last) { return last > kWindowLines - 1 ? last - (kWindowLines - 1) : 1; }

void WriteListLines(App& app, int top, int bottom) {
  for (int i = top; i <= bottom; ++i) {
    std::string line = NumberText(i) + app.st.WordList[static_cast<size_t>(i)];
    // Exactly one screen row: a cut line cannot wrap, and the padding wipes the tail of a
    // longer line that stood here before (the blanking pass stops short of column 80).
    line.resize(ScreenBuffer::kCols, ' ');
    WriteCoded(app.con, app.st.Letters, line);
    app.con.WriteLine("");
  }
}

void ShowListWindow(App& app, int last, int blanks) {
  const int top = WindowTop(last);
  app.con.MoveCursor(1, 1);
  const std::string blank_line(static_cast<size_t>(blanks), ' ');
  for (int i = top; i <= last; ++i) app.con.WriteLine(blank_line);
  app.con.MoveCursor(1, 1);
  WriteListLines(app, top, last);
  app.st.ListTop = top;
  app.st.ListBottom = last;
}

void ShowScrollHint(App& app) {
  auto& con = app.con;
  con.MoveCursor(24, 20);
  app.Colour(7);
  con.WriteText("SCROLL WORD LIST: <");
  app.Colour(14);
  con.WriteText("F1");
  app.Colour(7);
  con.WriteText("> UP or <");
  app.Colour(14);
  con.WriteText("F2");
  app.Colour(7);
  con.WriteText("> DOWN");
}

// While the word screens run, WordCount is one above the number of words.
static int WordsInList(const App& app) { return app.st.WordCount - 1; }

void ScrollListUp(App& app) {
  const int n = WordsInList(app);
  if (!(n > kWindowLines && app.st.ListBottom > kWindowLines)) return;
  ShowListWindow(app, app.st.ListBottom - 1, 79);
}

void ScrollListDown(App& app) {
  const int n = WordsInList(app);
  if (!(n > kWindowLines && n > app.st.ListBottom)) return;
  ShowListWindow(app, app.st.ListBottom + 1, 79);
}

ScrollKeysOn::ScrollKeysOn(App& app) : app_(app) { app_.con.EnableScrollKeys(true); }
ScrollKeysOn::~ScrollKeysOn() { app_.con.EnableScrollKeys(false); }

}  // namespace gq
