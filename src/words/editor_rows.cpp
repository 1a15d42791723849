// Blank rows and the chosen word, as both word list editors draw them.
#include "words/editor_rows.h"

#include "console/screen_buffer.h"
#include "core/app.h"
#include "core/coded_text.h"

namespace gq {

void BlankRows(App& app, int first, int last) {
  for (int row = first; row <= last; ++row) {
    app.con.MoveCursor(row, 1);
    app.con.WriteLine(std::string(ScreenBuffer::kCols, ' '));
  }
}

void WriteTheWordIs(App& app, const std::string& word) {
  static const std::string kLabel = "THE WORD IS:";
  app.con.MoveCursor(23, 1);
  app.con.WriteText(kLabel);
  app.Colour(14);
  WriteCoded(app.con, app.st.Letters, word.substr(0, ScreenBuffer::kCols - kLabel.size()));
  app.con.WriteLine("");
  app.Colour(7);
}

}  // namespace gq
