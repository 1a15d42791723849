// Word lists and screen checks shared by the word screen tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "core/state.h"
#include "support/test_app.h"

namespace gq::test {

// A distinct, easy to read display form for word i.
inline std::string WordName(int i) { return "WORD" + std::to_string(i); }

// Words 1..n in both lists, parallel, as the entry screen leaves them.
inline void FillWords(PuzzleState& st, int n) {
  for (int i = 1; i <= n; ++i) {
    st.WordList[i] = WordName(i);
    st.GridWords[i] = WordName(i);
  }
}

// The numbered window line for word i, as it stands on the screen.
inline std::string WindowLine(int i, const std::string& word) { return " " + std::to_string(i) + " " + word; }

inline std::string WithEndMark(const std::string& text) { return text + cp437::kEndMark; }

// Every cell drawn in the monochrome colours: white on blue, nothing blinking.
inline void ExpectPlain(const ScreenBuffer& s) {
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col) {
      ASSERT_EQ(s.At(row, col).fg, 7) << row << "," << col;
      ASSERT_FALSE(s.At(row, col).blink) << row << "," << col;
      ASSERT_EQ(s.At(row, col).bg, 1) << row << "," << col;
    }
}

}  // namespace gq::test
