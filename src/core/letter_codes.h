// A puzzle's letters, one byte each: A-Z, digits and the other ASCII characters stand for
// themselves, and every other letter the puzzle uses gets a code of its own from 128 up.
// The grid, the word lists, the printable lines and the generator's fast paths work on
// these bytes, so a character is one byte and one column wherever widths are counted;
// the code points come back only where text leaves the program (files, pages, terminal).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gq {

class LetterCodes {
 public:
  static constexpr int kFirstCode = 128;
  static constexpr int kMaxCodes = 128;  // codes 128..255

  // The byte for `cp`, giving it the next free code when it has none; false when all the
  // codes are taken.
  bool CodeFor(char32_t cp, char& code);
  // The code point a byte stands for (itself below 128; U+FFFD for a code never given).
  char32_t PointOf(char code) const {
    const auto b = static_cast<unsigned char>(code);
    if (b < kFirstCode) return b;
    const std::size_t i = b - kFirstCode;
    return i < points_.size() ? points_[i] : U'\uFFFD';
  }
  // Every code point of `text` as a byte; false (out unfinished) when the codes run out.
  bool Encode(std::u32string_view text, std::string& out);
  // The text as UTF-8: a text of plain ASCII comes back as it is.
  std::string Decode(std::string_view codes) const;
  std::u32string Points(std::string_view codes) const;

  // The letters given codes so far, by code.
  const std::vector<char32_t>& Given() const { return points_; }
  void Clear() { points_.clear(); }
  bool operator==(const LetterCodes&) const = default;

 private:
  std::vector<char32_t> points_;  // code 128 + i stands for points_[i]
};

// True when some byte of `text` is a code above ASCII.
bool HasCodedLetter(std::string_view text);

}  // namespace gq
