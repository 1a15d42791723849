// The shell's own small screens: quit, create-new confirmation, no-puzzle notice.
#include "shell/commands.h"

#include "shell/app.h"
#include "shell/menu.h"
#include "shell/puzzle_name.h"
#include "words/enter_words.h"

namespace gq {

static const char* const kUnsavedWarning = "YOU HAVEN'T SAVED YOUR LATEST PUZZLE.  ";

void QuitCommand(App& app) {
  if (app.st.PuzzleSaved != 0) {
    app.st.QuitAnswer = "1";
    return;
  }
  app.con.ClearScreen();
  SetMenu(app, std::string(kUnsavedWarning) + "ARE YOU SURE YOU WANT TO QUIT?", {"0 = NO", "1 = YES"});
  MenuSelect(app, app.st.QuitAnswer, 2, 4, 10);
}

void ConfirmCreateNew(App& app) {
  auto& con = app.con;
  auto& st = app.st;
  if (st.PuzzleSaved == 0) {
    con.ClearScreen();
    con.MoveCursor(7, 1);
    con.WriteLine(std::string(kUnsavedWarning) + "IF YOU CREATE A NEW PUZZLE, THE");
    con.WriteLine("ONE NOW IN MEMORY WILL BE LOST!");
    SetMenu(app, "PROCEED TO CREATE A NEW PUZZLE?", {"0 = NO", "1 = YES"});
    MenuSelect(app, st.MenuChoice, 2, 4, 10);
    if (st.MenuChoice == "0") return;
  }
  con.ClearScreen();
  st.WordCount = 0;
  st.PuzzlePresent = 0;
  ChangeNameCommand(app);
  if (st.LastKey == "/") return;
  con.ClearScreen();
  EnterWords(app);
}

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
