// The notices the word screens show where a word or a list cannot be taken.
#include "words/word_notices.h"

#include "console/input.h"
#include "core/app.h"

namespace gq {

void WriteWordNotice(App& app, int row, const std::string& text) {
  app.con.MoveCursor(row, 1);
  app.Colour(15);
  app.con.WriteLine(text);
  app.Colour(7);
}

void WordNoticeAndKey(App& app, int row, const std::string& text) {
  WriteWordNotice(app, row, text);
  app.con.MoveCursor(row + 1, 1);
  app.con.WriteText("PRESS ANY KEY.");
  std::string key;
  WaitKey(app.con, key);  // a key typed ahead must not dismiss the notice unread
}

void WordNoticeScreen(App& app, const std::string& text) {
  auto& con = app.con;
  con.ClearScreen();
  con.MoveCursor(12, 10);
  con.WriteLine(text);
  con.MoveCursor(20, 30);
  con.WriteLine("Press any key.");
  std::string key;
  WaitKey(app.con, key);
}

}  // namespace gq
