// How much of any outside input the program reads: word files, standard input,
// puzzle files and every later reader of the user's files. A word list of 201
// words, comments and all, or the largest puzzle file, stays far below it; more
// is refused instead of read until the machine runs out of memory.
#pragma once

#include <cstddef>

namespace gq {

inline constexpr std::size_t kMaxInputBytes = std::size_t{1} << 20;  // 1 MiB
inline constexpr const char* kMaxInputText = "1 MiB";

}  // namespace gq
