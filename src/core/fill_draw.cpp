// The fill's one draw of a letter.
#include "core/fill_draw.h"

#include "core/puzzle.h"
#include "core/random_source.h"

namespace gq {

FillDraw::FillDraw(const Puzzle& st)
    : letters_(st.FillLetters),
      weights_(st.FillWeights),
      weighted_(st.FillWeights.size() == st.FillLetters.size() && !st.FillWeights.empty()) {
  for (int w : weights_) total_ += w;
}

char FillDraw::Next(UniformSource& random) const {
  if (!weighted_)
    return letters_[static_cast<std::size_t>(RandomUpTo(random, static_cast<int>(letters_.size())) - 1)];
  int pick = RandomUpTo(random, total_);
  for (std::size_t k = 0; k < weights_.size(); ++k) {
    pick -= weights_[k];
    if (pick <= 0) return letters_[k];
  }
  return letters_.back();
}

}  // namespace gq
