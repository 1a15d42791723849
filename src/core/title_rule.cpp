// Checking a page text character by character, UTF-8 decoded.
#include "core/title_rule.h"

namespace gq {

std::string PageTextProblem(std::string_view text, std::size_t max_length) {
  if (text.empty()) return "it is empty";
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t code = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, code = lead & 0x07;
    } else if (lead >= 0xE0) {
      extra = 2, code = lead & 0x0F;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, code = lead & 0x1F;
    } else if (lead >= 0x80) {
      return "it is not UTF-8 text";
    }
    if (extra > 0 && i + static_cast<std::size_t>(extra) >= text.size()) return "it is not UTF-8 text";
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return "it is not UTF-8 text";
      code = code << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and code points past the last plane are not text.
    if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
      return "it is not UTF-8 text";
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F)) return "it holds a control character";
    i += 1 + static_cast<std::size_t>(extra);
    ++characters;
  }
  if (characters > max_length)
    return "it is " + std::to_string(characters) + " characters long; at most " + std::to_string(max_length) +
           " are taken";
  return {};
}

}  // namespace gq
