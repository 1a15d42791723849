// Random source: engine, replay and the RandomUpTo rule.
#include "core/random_source.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>

namespace gq {

SeededSource::SeededSource(std::uint32_t seed) {
  // The Mersenne Twister's standard initialisation, as std::mt19937(seed) does it.
  state_[0] = seed;
  for (std::size_t i = 1; i < kStateSize; ++i)
    state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
}

namespace {

// Four engine words at a time (the compiler's vector extension; plain SSE2 on x86-64).
typedef std::uint32_t Words4 __attribute__((vector_size(16)));
typedef std::int32_t Ints4 __attribute__((vector_size(16)));
typedef float Floats4 __attribute__((vector_size(16)));

template <typename T>
T Load4(const std::uint32_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

constexpr std::uint32_t kUpper = 0x80000000u, kLower = 0x7fffffffu, kMatrix = 0x9908b0dfu;

template <typename T>
T Twist(T hi, T lo, T far) {
  const T y = (hi & kUpper) | (lo & kLower);
  return far ^ (y >> 1) ^ ((0u - (y & 1u)) & kMatrix);
}

}  // namespace

void SeededSource::Refill() {
  // The twist of MT19937: each word is renewed from itself, the next word (not yet renewed)
  // and the word 397 places on, which the first 227 read before it is renewed and the rest
  // after. Four independent words at a time, since no word reads one renewed fewer than
  // 227 places before it.
  constexpr std::size_t n = kStateSize, m = 397;
  std::uint32_t* s = state_.data();
  std::size_t k = 0;
  for (; k + 4 <= n - m; k += 4) {
    const Words4 w = Twist(Load4<Words4>(s + k), Load4<Words4>(s + k + 1), Load4<Words4>(s + k + m));
    std::memcpy(s + k, &w, sizeof w);
  }
  for (; k < n - m; ++k) s[k] = Twist(s[k], s[k + 1], s[k + m]);
  for (; k + 4 <= n - 1; k += 4) {
    const Words4 w = Twist(Load4<Words4>(s + k), Load4<Words4>(s + k + 1), Load4<Words4>(s + k - (n - m)));
    std::memcpy(s + k, &w, sizeof w);
  }
  static_assert((m - 1) % 4 == 0, "the second stretch is whole blocks of four");
  s[n - 1] = Twist(s[n - 1], s[0], s[m - 1]);

  static_assert(n % 4 == 0);
  for (k = 0; k < n; k += 4) {
    Words4 y = Load4<Words4>(s + k);
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    // 24 random bits give every float in [0, 1) on a 2^-24 grid, never 1.0.
    const Floats4 f =
        __builtin_convertvector(reinterpret_cast<Ints4>(y >> 8), Floats4) * (1.0f / 16777216.0f);
    std::memcpy(values_.data() + k, &f, sizeof f);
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
