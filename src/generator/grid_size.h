// The size of the first grid, from the number of letters and the longest word.
#pragma once

namespace gq {

struct GridSize {
  int cols;
  int rows;
};

// Rounds to the nearest integer, a half to the even neighbour.
long long RoundHalfEven(long double value);

// The first grid for words of `total_letters` letters in all, the longest `longest_word`
// letters. The rows may come out at 100 or more; the driver refuses such a list.
GridSize FirstGridSize(int total_letters, int longest_word);

}  // namespace gq
