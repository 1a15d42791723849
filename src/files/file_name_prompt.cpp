// The file-name prompt: listing, "Enter filename", letters only, at most eight.
#include "files/file_name_prompt.h"

#include "console/cp437.h"
#include "console/keys.h"
#include "core/app.h"
#include "core/file_name_rule.h"
#include "files/directory_listing.h"

namespace gq {

namespace {

constexpr int kPromptRow = 22;

}  // namespace

void FileNamePrompt(App& app) {
  auto& con = app.con;
  auto& st = app.st;
  con.ClearScreen();
  ListPuzzleFiles(app);
  st.FileName.clear();
  con.MoveCursor(kPromptRow, 15);
  con.WriteText("Enter filename ");
  con.WriteLine(st.FilePurpose);
  int n = 0;
  con.MoveCursor(24, 1);
  con.WriteText(std::string(78, ' '));
  con.MoveCursor(24, 35);
  con.WriteText("</> Get out");
  st.PromptKey.clear();
  const std::string end_mark(1, cp437::kEndMark);
  while (st.PromptKey != key::Enter && st.PromptKey != "/" && n < kFileNameLetters) {
    st.PromptKey = key::UpperCase(con.ReadCharWait());
    const std::string& k = st.PromptKey;
    if (k == key::Backspace && n > 0) {
      --n;
      st.FileName.resize(static_cast<std::size_t>(n));
      con.MoveCursor(kPromptRow, n + 41);
      con.WriteText(end_mark);
      con.WriteLine(" ");
    } else if (k.size() == 1 && IsFileNameLetter(k[0])) {
      st.FileName += k;
      ++n;
      con.MoveCursor(kPromptRow, n + 40);
      con.WriteText(k + end_mark);
      con.WriteLine(" ");
    }
  }
}

}  // namespace gq
