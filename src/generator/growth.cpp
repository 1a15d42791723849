// Growth alternates a new column and a new row, beginning with a column, until the grid is
// 26 columns wide; after that only rows are added. Placed letters stay where they are.
#include "generator/growth.h"

namespace gq {

bool GrowGrid(PuzzleState& st, GeneratorState& gen) {
  if (st.GridCols < kMaxCol && gen.GrowthCount % 2 == 0)
    st.GridCols += 1;
  else
    st.GridRows += 1;
  if (st.GridRows >= kRowLimit) return false;
  gen.GrowthCount += 1;
  gen.AttemptCount = 0;
  return true;
}

}  // namespace gq
