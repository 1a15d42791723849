// The seeded source gives exactly the values of the standard Mersenne Twister it stands for.
#include <gtest/gtest.h>

#include <random>

#include "core/random_source.h"

namespace gq {
namespace {

TEST(SeededSource, MatchesStdMt19937CutTo24Bits) {
  for (std::uint32_t seed : {0u, 1u, 12345u, 86399999u, 0xffffffffu}) {
    SeededSource source(seed);
    std::mt19937 engine(seed);
    for (int k = 0; k < 3000; ++k) {  // several refills
      const float expected = static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f);
      ASSERT_EQ(source.Next(), expected) << "seed " << seed << " value " << k;
    }
  }
}

}  // namespace
}  // namespace gq
