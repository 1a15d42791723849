// The uniform pseudo-random source and RandomUpTo, the one way the program draws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace gq {

// Values are handed out from a block the source makes ready (Refill); taking the next one
// is an inline pointer step, not a virtual call: the generator draws hundreds of thousands
// of values per puzzle.
class UniformSource {
 public:
  UniformSource() = default;
  // The block pointers point into the source itself.
  UniformSource(const UniformSource&) = delete;
  UniformSource& operator=(const UniformSource&) = delete;
  virtual ~UniformSource() = default;
  // Next single-precision value r with 0 <= r < 1.
  float Next() {
    if (next_ == end_) Refill();
    return *next_++;
  }
  // The next two values, in order: one check of the block for both.
  void NextTwo(float& first, float& second) {
    if (end_ - next_ >= 2) {
      first = next_[0];
      second = next_[1];
      next_ += 2;
      return;
    }
    first = Next();
    second = Next();
  }

 protected:
  // Makes at least one further value ready: points next_ and end_ at the new block.
  virtual void Refill() = 0;
  const float* next_ = nullptr;
  const float* end_ = nullptr;
};

// A seeded engine; the program seeds it from the time of day, tests from a constant.
// The values are those of std::mt19937 with the same seed, each cut to 24 bits; they are
// made a block at a time.
class SeededSource : public UniformSource {
 public:
  explicit SeededSource(std::uint32_t seed);

 protected:
  void Refill() override;

 private:
  static constexpr std::size_t kStateSize = 624;

  std::array<std::uint32_t, kStateSize> state_{};
  std::array<float, kStateSize> values_{};
};

// Replays given values, to reproduce an exact sequence of draws.
class ScriptedSource : public UniformSource {
 public:
  explicit ScriptedSource(std::vector<float> values);
  std::size_t Used() const { return static_cast<std::size_t>(next_ - values_.data()); }

 protected:
  void Refill() override;

 private:
  std::vector<float> values_;
};

// 0 for n = 0 (nothing drawn), else r * n + 1 cut toward zero, formed in extended precision.
int RandomUpToWide(float r, int n);
inline int RandomUpTo(UniformSource& source, int n) {
  if (n == 0) return 0;
  const float r = source.Next();
  // A double is enough for |n| < 2^28 unless n < 0 and 0 < r <= 2^-28: r has 24 significant
  // bits, so r * n is exact, and rounding r * n + 1 to a double can then never carry it onto
  // an integer: the cut is the one extended precision gives. The generator draws hundreds
  // of thousands of times per puzzle, and extended arithmetic costs several times more.
  const bool tiny_below_one = n < 0 && r != 0.0f && r <= 0x1p-28f;
  if (n < (1 << 28) && n > -(1 << 28) && !tiny_below_one)
    return static_cast<int>(static_cast<double>(r) * static_cast<double>(n) + 1.0);
  return RandomUpToWide(r, n);
}

// Seconds since local midnight, with fraction, made into a seed.
std::uint32_t TimeOfDaySeed();

}  // namespace gq
