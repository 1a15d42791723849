// Refusal screens: bell, bright white whatever the monitor, a key back to the menu.
#include "generator/refusal_screen.h"

#include "core/app.h"

namespace gq {

namespace {

// The refusal is the one message drawn in bright white on a monochrome monitor too.
void ShowRefusal(App& app, const std::string& first_line) {
  app.con.Beep();
  app.con.ClearScreen();
  app.con.MoveCursor(12, 10);
  app.con.SetColour(15);
  app.con.WriteLine(first_line);
  app.con.MoveCursor(13, 15);
  app.con.WriteLine("THE PUZZLE WILL NOT BE CREATED.  PRESS ANY KEY.");
  app.con.SetColour(7);
  // Any key, an extended one too; keys typed ahead are not thrown away first.
  app.con.ReadKeyPolling();
}

}  // namespace

void ShowRowLimitRefusal(App& app) {
  // The text names 101 although the refusal comes at 100 rows.
  ShowRefusal(app, "THE PROGRAM MAXIMUM OF 101 PUZZLE LINES HAS BEEN REACHED.");
}

void ShowListRefusal(App& app, const std::string& reason) { ShowRefusal(app, reason); }

}  // namespace gq
