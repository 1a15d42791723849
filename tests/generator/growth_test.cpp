// Grid growth: a column and a row in turn, beginning with a column, rows only at 26 columns.
#include "generator/growth.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/state.h"

namespace gq {
namespace {

TEST(Growth, AlternatesColumnAndRowUntilTwentySixColumns) {
  PuzzleState st;
  GeneratorState gen;
  st.GridCols = 23;
  st.GridRows = 20;
  std::vector<std::pair<int, int>> sizes;
  for (int k = 0; k < 7; ++k) {
    gen.AttemptCount = 5;
    ASSERT_TRUE(GrowGrid(st, gen));
    EXPECT_EQ(gen.AttemptCount, 0);
    sizes.emplace_back(st.GridCols, st.GridRows);
  }
  std::vector<std::pair<int, int>> expected{{24, 20}, {24, 21}, {25, 21}, {25, 22},
                                            {26, 22}, {26, 23}, {26, 24}};
  EXPECT_EQ(sizes, expected);
  EXPECT_EQ(gen.GrowthCount, 7);
}

TEST(Growth, ReachingOneHundredRowsStops) {
  PuzzleState st;
  GeneratorState gen;
  st.GridCols = 26;
  st.GridRows = 99;
  gen.GrowthCount = 3;
  gen.AttemptCount = 7;
  EXPECT_FALSE(GrowGrid(st, gen));
  EXPECT_EQ(st.GridRows, 100);
  EXPECT_EQ(gen.GrowthCount, 3);  // the refused growth is not counted
}

}  // namespace
}  // namespace gq
