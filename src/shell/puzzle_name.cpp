// The puzzle name: typed with a confirmation, at creation or from the menu.
#include "shell/puzzle_name.h"

#include "console/input.h"
#include "console/keys.h"
#include "shell/app.h"
#include "shell/commands.h"
#include "shell/menu.h"

namespace gq {

void ChangeNameCommand(App& app) {
  // From create-new MenuChoice is "1" and the old puzzle was just marked absent.
  if (app.st.PuzzlePresent == 0 && app.st.MenuChoice != "1") {
    NoPuzzleNotice(app);
    return;
  }
  EnterPuzzleName(app);
}

void EnterPuzzleName(App& app) {
  auto& st = app.st;
  std::string new_name;
  for (;;) {
    app.con.ClearScreen();
    app.con.MoveCursor(10, 1);
    app.con.WriteLine("TYPE PUZZLE NAME or </> TO CANCEL:");
    LineEdit(app.con, new_name, kNameLength, 1, 12, st.LastKey);
    if (st.LastKey == "/") return;
    SetMenu(app, "IS THE ABOVE NAME CORRECT?", {"1 = YES", "0 = NO"});
    MenuSelect(app, st.PromptKey, 2, 30, 15);
    if (st.PromptKey != "0") break;
  }
  st.PuzzleName = new_name;
}

NameCheck CheckName(std::string_view typed) {
  NameCheck check;
  check.name = key::UpperCase(std::string(typed));
  for (std::size_t i = 0; i < check.name.size(); ++i) {
    if (!IsFieldChar(std::string(1, check.name[i]))) {
      check.fault = NameFault::Character;
      check.at = i;
      return check;
    }
  }
  if (check.name.size() > static_cast<std::size_t>(kNameLength)) check.fault = NameFault::TooLong;
  return check;
}

}  // namespace gq
