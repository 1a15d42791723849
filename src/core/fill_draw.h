// Drawing one fill letter: by the fill's weights, or evenly, as every fill letter is drawn.
#pragma once

#include <string>
#include <vector>

namespace gq {

class UniformSource;
struct Puzzle;

class FillDraw {
 public:
  // The letters and weights of st (FillLetters, FillWeights), kept for many draws.
  explicit FillDraw(const Puzzle& st);
  // One letter: a weighted draw takes one number as the even one does, from the sum of
  // the weights.
  char Next(UniformSource& random) const;

 private:
  const std::string& letters_;
  const std::vector<int>& weights_;
  bool weighted_ = false;
  int total_ = 0;
};

}  // namespace gq
