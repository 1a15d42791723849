// The word list page, one send per line.
#include "output/word_list_page.h"

#include "core/app.h"
#include "lines/hand_out_list.h"
#include "output/print_pages.h"
#include "output/print_stream.h"

namespace gq {

void PrintWordList(App& app, PrintJob& job) {
  const auto& st = app.st;
  // Asked for no list at all, the job has no page for it.
  if (SettledListKind(st, job.List) == ListKind::None) return;
  app.con.ClearScreen();
  app.con.MoveCursor(12, 1);
  app.con.WriteLine("*** PRINTING WORD LIST ***");
  job.PrintTitle = "WORD LIST: " + st.PuzzleName;

  PrintHeading(app, job, RoundHalfEven(39.0 - (job.NameLength + 11) / 2.0), job.PrintTitle);
  for (int i = 0; i < 4; ++i) PrintSend(app, job, kLineEnd);
  const std::string indent = BlanksToColumn(10);
  // The secret words, last in the list, are left off; a line says how many there are.
  for (const ListEntry& entry : HandOutEntries(st, job.List)) {
    if (entry.text.empty()) {
      std::string line = indent;
      line += st.WordList.at(static_cast<size_t>(entry.word));
      line += kLineEnd;
      PrintSend(app, job, line);
    } else {
      // A clue, or the sentence that counts the words: UTF-8 as it is.
      PrintSendUtf8(app, job, indent + entry.text + std::string(kLineEnd));
    }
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
