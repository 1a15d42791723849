// The PC character set: the bytes the program writes and their Unicode look-alikes.
#pragma once

#include <cstdint>

namespace gq::cp437 {

inline constexpr char kEndMark = static_cast<char>(180);  // the field end marker
inline constexpr char kArrowRight = 26;
inline constexpr char kArrowLeft = 27;

// Unicode code point that looks like the CP437 glyph of `byte`.
char32_t ToUnicode(std::uint8_t byte);
// Plain ASCII stand-in for terminals that cannot show Unicode.
char ToAscii(std::uint8_t byte);

}  // namespace gq::cp437
