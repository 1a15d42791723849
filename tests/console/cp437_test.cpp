// The PC character set as the terminal shows it: glyphs and ASCII stand-ins.
#include "console/cp437.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <set>
#include <string>

namespace gq {
namespace {

struct GlyphCase {
  int byte;
  char32_t unicode;
  char ascii;
};

class Cp437Glyphs : public testing::TestWithParam<GlyphCase> {};

TEST_P(Cp437Glyphs, LookAlikeAndStandIn) {
  const GlyphCase& c = GetParam();
  EXPECT_EQ(cp437::ToUnicode(static_cast<std::uint8_t>(c.byte)), c.unicode) << "byte " << c.byte;
  EXPECT_EQ(cp437::ToAscii(static_cast<std::uint8_t>(c.byte)), c.ascii) << "byte " << c.byte;
}

INSTANTIATE_TEST_SUITE_P(Table, Cp437Glyphs,
                         testing::Values(GlyphCase{0, U' ', ' '}, GlyphCase{32, U' ', ' '},
                                         GlyphCase{'A', U'A', 'A'}, GlyphCase{'~', U'~', '~'},
                                         GlyphCase{1, U'\u263A', 'o'}, GlyphCase{7, U'\u2022', '*'},
                                         GlyphCase{24, U'\u2191', '^'}, GlyphCase{25, U'\u2193', 'v'},
                                         GlyphCase{26, U'\u2192', '>'}, GlyphCase{27, U'\u2190', '<'},
                                         GlyphCase{31, U'\u25BC', 'v'}, GlyphCase{127, U'\u2302', '^'},
                                         GlyphCase{128, U'\u00C7', 'C'}, GlyphCase{130, U'\u00E9', 'e'},
                                         GlyphCase{176, U'\u2591', '#'}, GlyphCase{179, U'\u2502', '|'},
                                         GlyphCase{180, U'\u2524', '|'}, GlyphCase{191, U'\u2510', '+'},
                                         GlyphCase{196, U'\u2500', '-'}, GlyphCase{197, U'\u253C', '+'},
                                         GlyphCase{205, U'\u2550', '='}, GlyphCase{218, U'\u250C', '+'},
                                         GlyphCase{219, U'\u2588', '#'}, GlyphCase{224, U'\u03B1', 'a'},
                                         GlyphCase{227, U'\u03C0', 'p'}, GlyphCase{241, U'\u00B1', '+'},
                                         GlyphCase{254, U'\u25A0', '#'}, GlyphCase{255, U'\u00A0', ' '}));

TEST(Cp437, EveryByteButTheTwoBlanksHasAGlyphOfItsOwn) {
  std::set<char32_t> seen;
  for (int b = 1; b < 256; ++b) {
    char32_t u = cp437::ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(u >= 32 && !(u >= 127 && u < 160)) << "byte " << b << " shows as a control code";
    if (b != 32) {
      EXPECT_TRUE(seen.insert(u).second) << "byte " << b << " repeats another glyph";
    }
  }
}

TEST(Cp437, EveryStandInIsPrintableAscii) {
  for (int b = 0; b < 256; ++b) {
    char a = cp437::ToAscii(static_cast<std::uint8_t>(b));
    EXPECT_TRUE(a >= 32 && a <= 126) << "byte " << b;
  }
}

// A glyph two columns wide (or none) would shift the rest of its screen row.
TEST(Cp437, EveryGlyphTakesOneColumn) {
  std::string before = std::setlocale(LC_CTYPE, nullptr);
  if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) GTEST_SKIP() << "no C.UTF-8 locale here";
  for (int b = 0; b < 256; ++b) {
    auto wc = static_cast<wchar_t>(cp437::ToUnicode(static_cast<std::uint8_t>(b)));
    EXPECT_EQ(wcwidth(wc), 1) << "byte " << b;
  }
  std::setlocale(LC_CTYPE, before.c_str());
}

}  // namespace
}  // namespace gq
