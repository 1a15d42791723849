// The notice a command shows when there is no puzzle to work on.
#include "core/no_puzzle_notice.h"

#include "core/app.h"

namespace gq {

void NoPuzzleNotice(App& app) {
  auto& con = app.con;
  con.ClearScreen();
  con.MoveCursor(12, 10);
  con.WriteLine("NO PUZZLE HAS BEEN CREATED OR LOADED INTO MEMORY");
  con.MoveCursor(20, 30);
  con.WriteLine("Press any key.");
  con.ReadKeyPolling();  // no flush: a key typed earlier ends the notice at once
}

}  // namespace gq
