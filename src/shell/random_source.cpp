// Random source: engine, replay and the RandomUpTo rule.
#include "shell/random_source.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace gq {

float SeededSource::Next() {
  // 24 random bits give every float in [0, 1) on a 2^-24 grid, never 1.0.
  return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f);
}

float ScriptedSource::Next() {
  if (next_ >= values_.size()) throw std::out_of_range("scripted random source ran out of values");
  return values_[next_++];
}

int RandomUpToWide(UniformSource& source, int n) {
  const long double r = source.Next();
  return static_cast<int>(std::trunc(r * static_cast<long double>(n) + 1.0L));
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
