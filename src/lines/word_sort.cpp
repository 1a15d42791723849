// Word list sort: byte order, stable, over entries 1..WordCount.
#include "lines/word_sort.h"

#include <algorithm>
#include <string>

#include "core/app.h"

namespace gq {

void SortWordList(App& app) {
  PuzzleState& st = app.st;
  app.con.ClearScreen();
  app.con.MoveCursor(12, 1);
  app.con.WriteLine("*** SORTING ***");

  // An exchange sort that swaps only strictly misordered neighbours ends in exactly the
  // stable sorted order, so a stable sort gives the same list in far fewer comparisons.
  // std::string compares as unsigned bytes, a common beginning putting the shorter first.
  // Letters beyond ASCII are held as codes in the order the puzzle met them; they sort by
  // the characters they stand for (after Z, by code point).
  if (st.WordCount >= 2) {
    auto first = st.WordList.begin() + 1;
    const auto last = first + std::min(st.WordCount, kMaxWords);
    const bool coded = std::any_of(first, last, [](const std::string& w) { return HasCodedLetter(w); });
    if (!coded) {
      std::stable_sort(first, last, [](const std::string& a, const std::string& b) { return a < b; });
    } else {
      const LetterCodes& codes = st.Letters;
      std::stable_sort(first, last, [&codes](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&codes](char x, char y) {
          return codes.PointOf(x) < codes.PointOf(y);
        });
      });
    }
  }

  // Ten blanks over the fifteen characters of the message: its tail stays until the next screen.
  app.con.MoveCursor(12, 1);
  app.con.WriteLine("          ");
}

}  // namespace gq
