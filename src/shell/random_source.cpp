// Random source: engine, replay and the RandomUpTo rule.
#include "shell/random_source.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace gq {

SeededSource::SeededSource(std::uint32_t seed) {
  // The Mersenne Twister's standard initialisation, as std::mt19937(seed) does it.
  state_[0] = seed;
  for (std::size_t i = 1; i < kStateSize; ++i)
    state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
}

void SeededSource::Refill() {
  // The twist of MT19937 in three simple loops the compiler can vectorise: the first reads
  // only words not yet renewed, the second words renewed 227 places earlier.
  constexpr std::size_t n = kStateSize, m = 397;
  constexpr std::uint32_t upper = 0x80000000u, lower = 0x7fffffffu, matrix = 0x9908b0dfu;
  auto twist = [](std::uint32_t hi, std::uint32_t lo, std::uint32_t far) {
    const std::uint32_t y = (hi & upper) | (lo & lower);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & matrix);
  };
  std::uint32_t* s = state_.data();
  for (std::size_t k = 0; k < n - m; ++k) s[k] = twist(s[k], s[k + 1], s[k + m]);
  for (std::size_t k = n - m; k < n - 1; ++k) s[k] = twist(s[k], s[k + 1], s[k + m - n]);
  s[n - 1] = twist(s[n - 1], s[0], s[m - 1]);

  for (std::size_t k = 0; k < n; ++k) {
    std::uint32_t y = s[k];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    // 24 random bits give every float in [0, 1) on a 2^-24 grid, never 1.0.
    values_[k] = static_cast<float>(y >> 8) * (1.0f / 16777216.0f);
  }
  next_ = values_.data();
  end_ = values_.data() + n;
}

ScriptedSource::ScriptedSource(std::vector<float> values) : values_(std::move(values)) {
  next_ = values_.data();
  end_ = values_.data() + values_.size();
}

// All values are ready from the start; asking for more means the script was too short.
void ScriptedSource::Refill() { throw std::out_of_range("scripted random source ran out of values"); }

int RandomUpToWide(float r, int n) {
  return static_cast<int>(std::trunc(static_cast<long double>(r) * static_cast<long double>(n) + 1.0L));
}

std::uint32_t TimeOfDaySeed() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  double fraction = duration<double>(now.time_since_epoch()).count();
  fraction -= std::floor(fraction);
  double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
  // Milliseconds since midnight: distinct seeds for starts a moment apart.
  return static_cast<std::uint32_t>(seconds * 1000.0);
}

}  // namespace gq
