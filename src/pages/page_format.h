// The layout of a page file: fixed 128-byte records whose first 80 bytes hold one line.
#pragma once

#include <cstddef>

namespace gq::pages {

inline constexpr std::size_t kRecordSize = 128;
inline constexpr std::size_t kFieldSize = 80;      // the line field; bytes 81-128 are never read
inline constexpr std::size_t kMaxLineLength = 79;  // the field must still hold the "#"
inline constexpr int kLinesPerPage = 23;           // rows 1-23; the prompt takes row 24

inline constexpr char kPageEnd = '@';  // first character of a record that ends a page
inline constexpr char kFileEnd = '%';  // first character of the record that ends the file
inline constexpr char kLineEnd = '#';  // ends the text of a line record

}  // namespace gq::pages
