// Packing page texts into records, and refusing texts the format cannot carry.
#include "pages/page_pack.h"

#include <gtest/gtest.h>

#include "pages/page_format.h"

namespace gq::pages {
namespace {

// Checks the packer from both sides: accepted texts must give exact record bytes, and refused
// texts must give no bytes but a line number and a reason. Rec builds the expected records by
// padding a field to the full record size, so a comparison covers the padding too. The refusal
// cases share one parameterised test, which looks only for a telling part of the message.
std::string Rec(const std::string& field) {
  std::string r = field;
  r.resize(kRecordSize, ' ');
  return r;
}

TEST(PackPages, GivesOneRecordPerLineAnAtPerBreakAndAPercentAtTheEnd) {
  auto packed = PackPages("FIRST LINE\nSECOND LINE\n@\n\nTHIRD LINE\n");
  ASSERT_TRUE(packed.ok()) << packed.error;
  EXPECT_EQ(packed.bytes,
            Rec("FIRST LINE#") + Rec("SECOND LINE#") + Rec("@") + Rec("#") + Rec("THIRD LINE#") + Rec("%"));
}

// The last text lacks its final line end, yet \"B\" must still become a complete record.
TEST(PackPages, LineEndsOfEitherKindAndAMissingLastLineEndGiveTheSameFile) {
  auto unix_text = PackPages("A\n@\nB\n");
  ASSERT_TRUE(unix_text.ok());
  for (const char* text : {"A\r\n@\r\nB\r\n", "A\n@\nB"}) {
    auto other = PackPages(text);
    ASSERT_TRUE(other.ok()) << other.error;
    EXPECT_EQ(other.bytes, unix_text.bytes) << text;
  }
}

TEST(PackPages, TakesTheLongestLineAndTheFullestPage) {
  std::string text;
  for (int i = 0; i < kLinesPerPage; ++i) text += std::string(kMaxLineLength, 'x') + "\n";
  auto packed = PackPages(text);
  ASSERT_TRUE(packed.ok()) << packed.error;
  // 23 lines and the closing % record make 24 records of 128 bytes, 3072 in all; the 79 characters
  // plus \"#\" fill the 80-byte field exactly.
  EXPECT_EQ(packed.bytes.size(), (kLinesPerPage + 1) * kRecordSize);
  EXPECT_EQ(packed.bytes.substr(0, kFieldSize), std::string(kMaxLineLength, 'x') + "#");
}

struct RefusedCase {
  const char* name;
  std::string text;
  // Counted from 1 over the lines of the text, breaks included; 0 when there is no line to blame.
  int line;
  const char* says;
};

// GoogleTest finds this overload by the argument's namespace and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class PackPagesRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(PackPagesRefuses, NamesTheLineAndTheReason) {
  const auto& c = GetParam();
  auto packed = PackPages(c.text);
  EXPECT_FALSE(packed.ok());
  EXPECT_TRUE(packed.bytes.empty());
  EXPECT_EQ(packed.line, c.line);
  EXPECT_NE(packed.error.find(c.says), std::string::npos) << packed.error;
}

std::string Lines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += "LINE " + std::to_string(i) + "\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PackPagesRefuses,
    ::testing::Values(RefusedCase{"Hash", "OK\nONE # TWO\n", 2, "\"#\""},
                      RefusedCase{"AtStart", "OK\n@HOME\n", 2, "begins with \"@\""},
                      RefusedCase{"PercentStart", "%\n", 1, "begins with \"%\""},
                      RefusedCase{"TooLong", "OK\n" + std::string(80, 'L') + "\n", 2, "80 characters long"},
                      RefusedCase{"Tab", "A\tB\n", 1, "character 2 (code 9)"},
                      RefusedCase{"NotAscii", "CAF\xC3\xA9\n", 1, "character 4 (code 195)"},
                      RefusedCase{"TwentyFourLines", "P1\n@\n" + Lines(24), 26,
                                  "page 2 has more than 23 lines"},
                      RefusedCase{"EmptyText", "", 0, "empty"},
                      RefusedCase{"BreakFirst", "@\nA\n", 1, "page 1 has no lines"},
                      RefusedCase{"TwoBreaks", "A\n@\n@\nB\n", 3, "page 2 has no lines"},
                      RefusedCase{"BreakLast", "A\n@\n", 2, "page 2 has no lines"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace gq::pages
