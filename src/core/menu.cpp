// MenuText and the monitor answer handed to the console's selector.
#include "core/menu.h"

#include "console/input.h"
#include "core/app.h"

namespace gq {

void MenuSelect(App& app, std::string& result, int count, int col, int row) {
  MenuSelect(app.con, app.Colour(), app.st.MenuText, result, count, col, row);
}

void SetMenu(App& app, const std::string& title, std::initializer_list<std::string> items) {
  auto& menu = app.st.MenuText;
  menu[0] = title;
  size_t i = 1;
  for (const auto& item : items) menu[i++] = item;
}

}  // namespace gq
