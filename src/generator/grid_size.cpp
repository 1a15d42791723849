// First grid sizing: a square as wide as the longest word, widened for many letters.
#include "generator/grid_size.h"

#include <cmath>

namespace gq {

long long RoundHalfEven(long double value) {
  const long double below = std::floor(value);
  const long double fraction = value - below;
  auto result = static_cast<long long>(below);
  if (fraction > 0.5L || (fraction == 0.5L && (result % 2 != 0))) ++result;
  return result;
}

GridSize FirstGridSize(int total_letters, int longest_word) {
  // The margin is the single-precision 1.2 (1.2000000476837158), worked in extended
  // precision: a double 1.2 would round some sizes differently.
  const long double margin = static_cast<long double>(1.2f);
  GridSize size{25, longest_word};
  if (longest_word < 26) size = {longest_word, longest_word};
  const long double root = std::sqrt(static_cast<long double>(total_letters));
  if (static_cast<long long>(size.rows) * size.cols < total_letters && root > longest_word) {
    const long long side = RoundHalfEven(root * margin);
    if (side > 25) {
      size.cols = 25;
      size.rows = static_cast<int>(RoundHalfEven(static_cast<long double>(total_letters) / 25.0L * margin));
    } else {
      size.cols = size.rows = static_cast<int>(side);
    }
  }
  return size;
}

}  // namespace gq
