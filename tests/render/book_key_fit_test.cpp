// Whether an answer key fits its slot in a book: the quick answer agrees with the key's
// whole plan, whatever stands under the grid (a message, the secret words, the clues).
#include <gtest/gtest.h>

#include <memory>

#include "core/state.h"
#include "files/puzzle_fixture.h"
#include "render/book_layout.h"

namespace gq {
namespace {

TEST(BookKeyFit, TheQuickAnswerAgreesWithTheWholePlan) {
  struct Case {
    const char* name;
    void (*add)(PuzzleState&);
  };
  const Case cases[] = {
      {"the grid alone", [](PuzzleState&) {}},
      {"a hidden message", [](PuzzleState& st) { st.HiddenMessage = "GOOD FUN AT THE FARM TODAY"; }},
      {"a secret word", [](PuzzleState& st) { st.SecretWords = {"EMU"}; }},
      {"clues",
       [](PuzzleState& st) {
         st.Clues = {{"CAT", "a pet that purrs"}, {"DOG", "a pet that barks"}, {"EMU", "a bird that runs"}};
       }},
      {"clues and a message",
       [](PuzzleState& st) {
         st.Clues = {{"CAT", "a pet"}, {"DOG", "a pet that barks"}};
         st.HiddenMessage = "SEE YOU";
       }},
  };
  for (const char* trim : {"letter", "6x9", "a5"}) {
    render::BookGeometry geometry;
    geometry.trim = *render::TrimSize(trim);
    for (const bool large : {false, true}) {
      PageOptions style;
      style.large_print = large;
      const render::Box content = geometry.Content(1);
      for (const int keys : {1, 2, 4, 6}) {
        const render::Box slot = render::KeySlot(content, style, keys, 0);
        for (const Case& c : cases) {
          auto st = std::make_unique<PuzzleState>();
          test::ThreeWordPuzzle(*st);
          c.add(*st);
          double letters = 0;
          const bool fits = render::KeyFits(*st, slot, style, letters);
          const render::KeyPlan plan = render::PlanKey(*st, "", slot, style);
          SCOPED_TRACE(std::string(c.name) + ", " + trim + (large ? ", large print, " : ", ") + std::to_string(keys) +
                       " keys a page");
          EXPECT_EQ(fits, plan.fits);
          EXPECT_DOUBLE_EQ(letters, plan.letter_size);
        }
      }
    }
  }
}

}  // namespace
}  // namespace gq
