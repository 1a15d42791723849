// The numbered window of up to 15 words on rows 1-15, its hint and its F1/F2 scrolling.
#pragma once

#include <string>

namespace gq {

struct App;

inline constexpr int kWindowLines = 15;

// Draws the window ending at word `last` (0: empty), blanking each line with `blanks` blanks first.
// Sets ListTop and ListBottom to the first and last word shown.
void ShowListWindow(App& app, int last, int blanks = 78);
// The numbered lines of words top..bottom from the cursor row down, each cut or padded to
// column 80 so that a long word never wraps into the rows below.
void WriteListLines(App& app, int top, int bottom);
// First word of a window that ends at word `last`.
int WindowTop(int last);

void ShowScrollHint(App& app);
// The F1 and F2 handlers: move the window one word towards the first or the last word.
void ScrollListUp(App& app);
void ScrollListDown(App& app);

// Keeps the F1/F2 handlers live for the lifetime of the guard, on every way out.
class ScrollKeysOn {
 public:
  explicit ScrollKeysOn(App& app);
  ~ScrollKeysOn();
  ScrollKeysOn(const ScrollKeysOn&) = delete;
  ScrollKeysOn& operator=(const ScrollKeysOn&) = delete;

 private:
  App& app_;
};

}  // namespace gq
