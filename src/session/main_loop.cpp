// The main menu and the dispatch of its ten commands.
#include "core/app.h"
#include "core/menu.h"
#include "files/save_load.h"
#include "output/print_dialog.h"
#include "pages/text_pages.h"
#include "session/commands.h"
#include "session/puzzle_name.h"
#include "words/enter_words.h"

namespace gq {

static void ShowMainMenu(App& app) {
  SetMenu(app, "MENU",
          {"1 CREATE A NEW PUZZLE", "2 CHANGE PUZZLE NAME", "3 EDIT WORD LIST", "4 PRINT CURRENT PUZZLE",
           "5 SAVE CURRENT PUZZLE TO DISK", "6 LOAD A PUZZLE FROM DISK",
           "7 AUTOMATICALLY RECEIVE PROGRAM UPDATES", "8 WHY THIS PROGRAM IS THE BEST OF ITS KIND",
           "9 TIPS ON USING THE PROFRAM", "0 QUIT"});
  auto& con = app.con;
  con.ClearScreen();
  con.MoveCursor(20, 10);
  con.WriteText("TYPE A NUMBER or SELECT AN OPTION WITH ARROW KEYS AND PRESS <");
  app.Colour(14);
  con.WriteText("ENTER");
  app.Colour(7);
  con.WriteLine(">.");
  MenuSelect(app, app.st.MenuChoice, 10, 30, 5);
}

static void RunCommand(App& app, const std::string& choice) {
  if (choice == "1") {
    ConfirmCreateNew(app);
  } else if (choice == "2") {
    ChangeNameCommand(app);
  } else if (choice == "3") {
    EditWordListCommand(app);
  } else if (choice == "4") {
    PrintDialog(app);
  } else if (choice == "5") {
    SaveCommand(app);
  } else if (choice == "6") {
    LoadCommand(app);
  } else if (choice == "7") {
    ShowTextPages(app, "sharnote.dat");
  } else if (choice == "8") {
    ShowTextPages(app, "wsfeatrs.dat");
  } else if (choice == "9") {
    ShowTextPages(app, "tips.dat");
  } else if (choice == "0") {
    QuitCommand(app);
  }
}

void MainLoop(App& app) {
  while (app.st.QuitAnswer != "1") {
    ShowMainMenu(app);
    RunCommand(app, app.st.MenuChoice);
    app.st.FileMissing = 0;
  }
  app.con.SetBackground(0);
  app.con.ClearScreen();
}

}  // namespace gq
