// The uniform pseudo-random source and RandomUpTo, the one way the program draws.
#pragma once

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace gq {

class UniformSource {
 public:
  virtual ~UniformSource() = default;
  // Next single-precision value r with 0 <= r < 1.
  virtual float Next() = 0;
};

// A seeded engine; the program seeds it from the time of day, tests from a constant.
class SeededSource : public UniformSource {
 public:
  explicit SeededSource(std::uint32_t seed) : engine_(seed) {}
  float Next() override;

 private:
  std::mt19937 engine_;
};

// Replays given values, to reproduce an exact sequence of draws.
class ScriptedSource : public UniformSource {
 public:
  explicit ScriptedSource(std::vector<float> values) : values_(std::move(values)) {}
  float Next() override;
  std::size_t Used() const { return next_; }

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
};

// 0 for n = 0 (nothing drawn), else floor(r * n + 1) formed in extended precision.
int RandomUpTo(UniformSource& source, int n);

// Seconds since local midnight, with fraction, made into a seed.
std::uint32_t TimeOfDaySeed();

}  // namespace gq
