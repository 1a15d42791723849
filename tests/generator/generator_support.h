// Helpers for generator and line tests: an App with replayed random values, word lists,
// and reading over-printed lines as they come out on paper.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_device.h"
#include "core/app.h"
#include "core/clean_word.h"
#include "core/random_source.h"
#include "output/memory_printer.h"

namespace gq::test {

// The value r for which RandomUpTo(n) gives k (1 <= k <= n).
inline float Pick(int k, int n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

// A source that calls a hook before every draw (to look at the screen mid-generation) and
// counts the draws, taking its values from a seeded engine. Its blocks are one value long,
// so that every draw passes through Refill.
class WatchedSource : public UniformSource {
 public:
  explicit WatchedSource(std::uint32_t seed) : inner_(seed) {}
  long long Draws() const { return draws_; }
  std::function<void()> hook;

 protected:
  void Refill() override {
    ++draws_;
    if (hook) hook();
    value_ = inner_.Next();
    next_ = &value_;
    end_ = &value_ + 1;
  }

 private:
  SeededSource inner_;
  float value_ = 0.0f;
  long long draws_ = 0;
};

// A scripted keyboard that can look at the screen when the bell sounds.
class WatchedDevice : public ScriptedDevice {
 public:
  void Beep() override {
    if (on_beep) on_beep();
    ScriptedDevice::Beep();
  }
  std::function<void()> on_beep;
};

// An App over any random source, with a scripted keyboard and a memory printer.
struct GenApp {
  explicit GenApp(UniformSource& source, const std::string& monitor = "1")
      : app(con, printer, source, ".", ".") {
    app.st.MonitorType = monitor;
    con.SetBackground(1);
  }
  WatchedDevice keys;
  MemoryPrinter printer;
  Console con{keys};
  App app;
  std::string Row(int row) const { return con.Screen().RowText(row); }
};

// Puts the words into both lists as word entry hands them over: WordCount one above.
inline void HandOver(PuzzleState& st, const std::vector<std::string>& words) {
  st.ClearWordLists();
  for (size_t i = 0; i < words.size(); ++i) {
    st.WordList[i + 1] = words[i];
    st.GridWords[i + 1] = GridForm(words[i]);
  }
  st.WordCount = static_cast<int>(words.size()) + 1;
}

inline void PutLetter(PuzzleState& st, int col, int row, char c) {
  st.CellLetter[static_cast<size_t>(col)][static_cast<size_t>(row)] = std::string(1, c);
}

// The letters of `s` from the last to the first.
inline std::string Reversed(std::string s) { return {s.rbegin(), s.rend()}; }

inline const std::string& LetterAt(const PuzzleState& st, int col, int row) {
  return st.CellLetter[static_cast<size_t>(col)][static_cast<size_t>(row)];
}
inline int EndsAt(const PuzzleState& st, int col, int row) {
  return st.CellEnds[static_cast<size_t>(col)][static_cast<size_t>(row)];
}
inline int LinksAt(const PuzzleState& st, int col, int row) {
  return st.CellLinks[static_cast<size_t>(col)][static_cast<size_t>(row)];
}

// A printed line as it lands on paper: for each print position (from 1) every character
// struck there, blanks left out. `lowest` is the leftmost position a backspace reached,
// `end` the position of the print head after the line.
struct Paper {
  std::vector<std::string> strikes;  // index 0 unused
  int lowest = 1;
  int end = 1;
  std::string At(int pos) const {
    return pos >= 1 && pos < static_cast<int>(strikes.size()) ? strikes[static_cast<size_t>(pos)] : "";
  }
};

inline Paper OnPaper(const std::string& line) {
  Paper p;
  int pos = 1;
  for (char c : line) {
    if (c == '\b') {
      --pos;
      if (pos < p.lowest) p.lowest = pos;
      continue;
    }
    if (pos >= 1) {
      if (static_cast<int>(p.strikes.size()) <= pos) p.strikes.resize(static_cast<size_t>(pos) + 1);
      if (c != ' ') p.strikes[static_cast<size_t>(pos)] += c;
    }
    ++pos;
  }
  p.end = pos;
  return p;
}

}  // namespace gq::test
