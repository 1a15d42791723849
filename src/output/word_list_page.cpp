// The word list page, one send per line.
#include "output/word_list_page.h"

#include "core/app.h"
#include "output/print_pages.h"
#include "output/print_stream.h"

namespace gq {

void PrintWordList(App& app, PrintJob& job) {
  const auto& st = app.st;
  app.con.ClearScreen();
  app.con.MoveCursor(12, 1);
  app.con.WriteLine("*** PRINTING WORD LIST ***");
  job.PrintTitle = "WORD LIST: " + st.PuzzleName;

  PrintHeading(app, job, RoundHalfEven(39.0 - (job.NameLength + 11) / 2.0), job.PrintTitle);
  for (int i = 0; i < 4; ++i) PrintSend(app, job, kLineEnd);
  const std::string indent = BlanksToColumn(10);
  for (int k = 1; k <= st.WordCount; ++k) {
    std::string line = indent;
    line += st.WordList.at(static_cast<size_t>(k));
    line += kLineEnd;
    PrintSend(app, job, line);
  }
  PrintSend(app, job, kPageEnd);
}

}  // namespace gq
