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
  // The secret words, last in the list, are left off; a line says how many there are.
  for (int k = 1; k <= st.HandOutWords(); ++k) {
    std::string line = indent;
    line += st.WordList.at(static_cast<size_t>(k));
    line += kLineEnd;
    PrintSend(app, job, line);
  }
  if (const std::size_t secrets = st.SecretWords.size(); secrets > 0) {
    PrintSend(app, job, kLineEnd);
    PrintSend(app, job,
              indent + "AND " + std::to_string(secrets) + " SECRET WORD" + (secrets == 1 ? "" : "S") +
                  std::string(kLineEnd));
  }
  PrintSend(app, job, kPageEnd);
}

}  // namespace gq
