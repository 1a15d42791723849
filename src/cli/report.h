// Messages on stderr in the Unix manner: every line starts with the program's name.
#pragma once

#include <ostream>
#include <string>

namespace gq::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

inline constexpr const char* kTryHelp = "Try 'gridquill --help'.";

inline void Say(std::ostream& err, const std::string& message) { err << "gridquill: " << message << '\n'; }

// A usage error: what was wrong, then where to read how it is used.
inline int UsageError(std::ostream& err, const std::string& message) {
  Say(err, message);
  err << kTryHelp << '\n';
  return kExitUsage;
}

}  // namespace gq::cli
