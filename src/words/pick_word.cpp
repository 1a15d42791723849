// The word-number prompt of the two editors.
#include "words/pick_word.h"

#include <string>

#include "console/keys.h"
#include "core/app.h"
#include "words/list_window.h"

namespace gq {

static constexpr std::size_t kMaxDigits = 4;

static bool IsDigitKey(const std::string& k) { return k.size() == 1 && k[0] >= '0' && k[0] <= '9'; }

int ReadWordNumber(App& app, int row, int col) {
  auto& con = app.con;
  ScrollKeysOn scroll_keys(app);
  std::string digits;
  for (;;) {
    std::string k;
    do {
      k = con.ReadKeyPolling();
    } while (!IsDigitKey(k) && k != key::Backspace && k != key::Enter);
    if (IsDigitKey(k) && digits.size() < kMaxDigits)
      digits += k;
    else if (k == key::Backspace && !digits.empty())
      digits.pop_back();
    con.MoveCursor(row, col);
    con.WriteText("     ");
    con.MoveCursor(row, col);
    con.WriteText(digits);
    if (k == key::Enter && !digits.empty()) break;
  }
  return std::stoi(digits);
}

int PickWord(App& app, int row) {
  auto& con = app.con;
  const int n = app.st.WordCount - 1;
  ShowScrollHint(app);
  int number;
  do {
    con.MoveCursor(row, 1);
    con.WriteText("CHANGE WHICH WORD (1 TO" + NumberText(n) + ") or 0 (ZERO) TO EXIT:");
    number = ReadWordNumber(app, row, 65);
  } while (number > n);
  con.MoveCursor(24, 1);
  con.WriteText(std::string(79, ' '));  // the hint goes
  return number;
}

}  // namespace gq
