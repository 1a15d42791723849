// WaitKey, LineEdit and the arrow-key menu selector.
#include "console/input.h"

#include "console/cp437.h"
#include "console/keys.h"
#include "shell/app.h"

namespace gq {

void WaitKey(App& app, std::string& key) {
  app.con.FlushKeyboard();
  key = key::UpperCase(app.con.ReadKeyPolling());
}

bool IsFieldChar(const std::string& k) {
  if (k.size() != 1) return false;
  char c = k[0];
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '-';
}

void LineEdit(App& app, std::string& text, int max_len, int col, int row, std::string& end_key) {
  text.clear();
  int n = 0;
  std::string k;
  while (k != key::Enter && k != "/" && n < max_len) {
    k = key::UpperCase(app.con.ReadCharWait());
    if (k == key::Backspace && n > 0) {
      --n;
      text.resize(static_cast<size_t>(n));
      app.con.MoveCursor(row, col + n + 1);
      app.con.WriteText(std::string{cp437::kEndMark, ' '});
    } else if (IsFieldChar(k)) {
      text += k;
      ++n;
      app.con.MoveCursor(row, col + n);
      app.con.WriteText(k + std::string{cp437::kEndMark, ' '});
    }
  }
  end_key = k;
}

void DrawMenu(App& app, int count, int col, int row) {
  auto& menu = app.st.MenuText;
  app.con.MoveCursor(row, col);
  app.Colour(15);
  app.con.WriteLine(menu[0]);
  app.Colour(7);
  for (int i = 1; i <= count; ++i) {
    const std::string& item = menu[static_cast<size_t>(i)];
    app.con.MoveCursor(row + 1 + i, col);
    app.con.WriteText("<");
    app.Colour(14);
    app.con.WriteText(item.substr(0, 1));
    app.Colour(7);
    app.con.WriteText(">");
    app.con.WriteLine(item.size() > 1 ? item.substr(1) : std::string());
  }
  app.con.MoveCursor(row + 2, col - 3);
  app.Colour(30);
  app.con.WriteText("->");
  app.Colour(7);
}

void MoveMarker(App& app, const std::string& key, int& index, int count, int col, int first_row) {
  app.con.MoveCursor(first_row + index, col - 3);
  app.con.WriteLine("  ");
  if (key.size() > 1) {
    char last = key.back();
    if (last == key::kScanUp && index != 0)
      --index;
    else if (last == key::kScanDown && index < count - 1)
      ++index;
  }
  app.con.MoveCursor(first_row + index, col - 3);
  app.Colour(30);
  app.con.WriteText("->");
  app.Colour(7);
}

void MenuSelect(App& app, std::string& result, int count, int col, int row) {
  auto& menu = app.st.MenuText;
  DrawMenu(app, count, col, row);
  int first_row = row + 2;
  int index = 0;
  for (;;) {
    WaitKey(app, result);
    MoveMarker(app, result, index, count, col, first_row);
    bool matched = false;
    for (int i = 1; i <= count; ++i) {
      const std::string& item = menu[static_cast<size_t>(i)];
      if (!item.empty() && result == item.substr(0, 1)) matched = true;
    }
    if (matched || result == key::Enter) break;
  }
  if (result == key::Enter) result = menu[static_cast<size_t>(index + 1)].substr(0, 1);
}

void SetMenu(App& app, const std::string& title, std::initializer_list<std::string> items) {
  auto& menu = app.st.MenuText;
  menu[0] = title;
  size_t i = 1;
  for (const auto& item : items) menu[i++] = item;
}

}  // namespace gq
