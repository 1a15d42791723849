// The print command: ask, print one job of pages, ask again until the answer is no.
#include "output/print_dialog.h"

#include "core/app.h"
#include "core/error_recovery.h"
#include "core/menu.h"
#include "core/no_puzzle_notice.h"
#include "output/print_pages.h"
#include "output/word_list_page.h"

namespace gq {

void PrintDialog(App& app) {
  if (app.st.PuzzlePresent == 0) {
    NoPuzzleNotice(app);
    return;
  }
  std::string PrintAnswer;
  std::string SolutionAnswer;
  do {
    app.con.ClearScreen();
    SetMenu(app, "PROCEED TO PRINT A COPY OF THE PUZZLE?", {"0 = NO", "1 = YES"});
    MenuSelect(app, PrintAnswer, 2, 20, 10);
    if (PrintAnswer == "1") {
      app.con.ClearScreen();
      SetMenu(app, "SOLUTION PRINT?", {"0 = NO", "1 = YES"});
      MenuSelect(app, SolutionAnswer, 2, 30, 10);
      int WantSolution = SolutionAnswer == "1" ? 1 : 0;
      app.printer.BeginJob(app.st, WantSolution == 1);
      PrintJob job;
      job.List = app.PrintedList;
      PrintPuzzle(app, job);
      // A job given up at a printer message ends there, as if it had finished.
      if (WantSolution == 1 && !job.Abandoned) PrintSolution(app, job);
      if (!job.Abandoned) PrintWordList(app, job);
      // A device that makes the job's pages at its end (a page print file) is
      // answered as a failed line is: any key writes the pages again, "/" gives them up.
      std::optional<Condition> failed = app.printer.EndJob();
      while (failed && !job.Abandoned) {
        if (RecoverFromError(app, *failed) == "/") break;
        failed = app.printer.EndJob();
      }
    }
  } while (PrintAnswer == "1");
}

}  // namespace gq
