// Start-up: scroll handlers, random seed, the monitor question and the title screen.
#include "console/input.h"
#include "core/app.h"
#include "session/commands.h"
#include "words/list_window.h"

namespace gq {

void TitleScreen(App& app) {
  auto& con = app.con;
  con.ClearScreen();
  struct Line {
    int row, col, colour;
    const char* text;
  };
  static constexpr Line kLines[] = {
      {7, 25, 15, "GRIDQUILL"},
      {8, 21, 14, "THE MOST ADVANCED PROGRAM OF ITS KIND EVER!"},
      {12, 35, 2, "version 1.0"},
      {20, 34, 7, "Press any key."},
  };
  for (const Line& line : kLines) {
    con.MoveCursor(line.row, line.col);
    app.Colour(line.colour);
    con.WriteLine(line.text);
  }
  con.FlushKeyboard();
  con.ReadCharWait();
}

// The random source is seeded by whoever builds the App (time of day in the
// program, a constant in tests), so start-up only has to use it.
void StartUp(App& app) {
  app.con.RegisterScrollHandlers([&app] { ScrollListUp(app); }, [&app] { ScrollListDown(app); });
  for (auto& entry : app.st.MenuText) entry.clear();

  auto& con = app.con;
  con.ClearScreen();
  con.MoveCursor(12, 10);
  con.WriteLine("WHICH TYPE OF MONITOR (0 = MONOCHOME, 1 = COLOR)?");
  con.FlushKeyboard();
  for (;;) {
    std::string c = con.ReadCharWait();
    con.SetBackground(1);
    if (c == "0" || c == "1") {
      app.st.MonitorType = c;
      break;
    }
  }
  TitleScreen(app);
  app.st.PuzzleSaved = 1;
  MainLoop(app);
}

}  // namespace gq
