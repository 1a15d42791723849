// Reading a made puzzle back: where each grid word lies, judged only from letters and marks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/state.h"

namespace gq::test {

struct Path {
  int col, row, code;  // first cell and direction code 0..3
};

inline int StepCol(int code) { return code == 3 ? -1 : (code == 1 ? 0 : 1); }
inline int StepRow(int code) { return code == 0 ? 0 : 1; }

// Every path of the trimmed grid that spells `written` from a cell marked as a first letter
// in that direction to a cell marked as a last letter.
inline std::vector<Path> FindPaths(const PuzzleState& st, const std::string& written) {
  std::vector<Path> found;
  const int len = static_cast<int>(written.size());
  for (int code = 0; code < 4; ++code)
    for (int col = 1; col <= st.GridCols; ++col)
      for (int row = 1; row <= st.GridRows; ++row) {
        const int end_col = col + (len - 1) * StepCol(code), end_row = row + (len - 1) * StepRow(code);
        if (end_col < 1 || end_col > st.GridCols || end_row > st.GridRows) continue;
        if (!(st.CellEnds[col][row] & (1 << code))) continue;
        if (!(st.CellEnds[end_col][end_row] & (16 << code))) continue;
        bool spells = true;
        for (int k = 0; k < len && spells; ++k)
          spells = st.CellLetter[col + k * StepCol(code)][row + k * StepRow(code)] ==
                   std::string(1, written[static_cast<size_t>(k)]);
        if (spells) found.push_back({col, row, code});
      }
  return found;
}

}  // namespace gq::test
