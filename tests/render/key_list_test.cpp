// The answer key's list of the words beside their clues: under the key's grid when it
// fits, else on key pages of its own, every entry once and none past a page's foot.
#include <gtest/gtest.h>

#include <memory>

#include "core/state.h"
#include "render/page_layout.h"

namespace gq {
namespace {

// A grid of `rows` rows of 20 columns and `words` words, each with a clue of 40 letters.
std::unique_ptr<PuzzleState> CluedPuzzle(int rows, int words, bool message) {
  auto st = std::make_unique<PuzzleState>();
  st->PuzzleName = "CLUED";
  st->GridCols = 20;
  st->GridRows = rows;
  st->WordCount = words;
  for (int i = 1; i <= words; ++i) {
    std::string w = "WORD";
    for (int k = i; k > 0; k /= 26) w += static_cast<char>('A' + k % 26);
    st->WordList[static_cast<std::size_t>(i)] = st->GridWords[static_cast<std::size_t>(i)] = w;
    st->Clues[w] = "the clue of " + w + std::string(40 - 12 - w.size(), 'x');
  }
  for (int row = 1; row <= rows; ++row)
    for (int col = 1; col <= 20; ++col)
      st->PuzzleLines[static_cast<std::size_t>(row)] += std::string(1, static_cast<char>('A' + (row + col) % 26)) + "  ";
  if (message) st->HiddenMessage = "SEE YOU";
  return st;
}

TEST(KeyList, StandsUnderTheKeysGridOrGoesOnOverPagesOfItsOwn) {
  struct Case {
    const char* name;
    int rows, words;
    bool message;
    std::size_t key_pages;  // the key's grid page included
  };
  const Case cases[] = {
      {"a few words under a small grid", 10, 8, false, 1},
      {"and the message under them", 10, 8, true, 1},
      {"a long list after a tall grid", 60, 201, true, 0},  // as many as it takes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto st = CluedPuzzle(c.rows, c.words, c.message);
    std::string error;
    const render::PagePlan plan = render::PlanPages(*st, {.solution = true, .puzzle = false}, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(plan.key_texts.size(), static_cast<std::size_t>(c.words));
    EXPECT_EQ(plan.key_texts.front(), "WORDB = the clue of WORDBxxxxxxxxxxxxxxxxxxxxxxx");
    int listed = 0;
    int message_pages = 0;
    for (const render::PlannedPage& page : plan.pages) {
      ASSERT_EQ(page.kind, render::PageKind::Key);
      if (page.words > 0) {
        EXPECT_EQ(page.first_word, listed + 1) << "in order, none twice";
        listed += page.words;
        const int lines = (page.words + plan.key_list.columns - 1) / plan.key_list.columns;
        EXPECT_LE(page.list_top + lines * plan.key_list.line, plan.page.height - render::kMargin + 1e-6);
        if (page.last_row > 0) {
          EXPECT_GE(page.list_top, plan.key_grid.top + (page.last_row - page.first_row + 1) * plan.key_grid.cell)
              << "below the grid";
        }
      }
      if (!page.message.empty()) {
        ++message_pages;
        EXPECT_GE(page.message_top, page.list_top + (page.words > 0 ? plan.key_list.line : 0)) << "under the list";
      }
    }
    EXPECT_EQ(listed, c.words);
    EXPECT_EQ(message_pages, c.message ? 1 : 0);
    if (c.key_pages > 0) {
      EXPECT_EQ(plan.pages.size(), c.key_pages);
    } else {
      EXPECT_GE(plan.pages.size(), 3u);
    }
  }
}

TEST(KeyList, APuzzleWithoutCluesKeepsItsKeyAsItWas) {
  auto st = CluedPuzzle(10, 8, true);
  st->Clues.clear();
  std::string error;
  const render::PagePlan plan = render::PlanPages(*st, {.solution = true, .puzzle = false}, error);
  ASSERT_EQ(error, "");
  EXPECT_TRUE(plan.key_texts.empty());
  ASSERT_EQ(plan.pages.size(), 1u);
  EXPECT_EQ(plan.pages[0].words, 0);
  // The message right under the grid, where it always stood.
  EXPECT_NEAR(plan.pages[0].message_top,
              plan.key_grid.top + 10 * plan.key_grid.cell + render::kListGap, 1e-9);
}

}  // namespace
}  // namespace gq
