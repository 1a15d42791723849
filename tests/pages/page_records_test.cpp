// Reading page-file records by number, and what each kind of record means.
#include "pages/page_records.h"

#include <gtest/gtest.h>

#include <sstream>

#include "pages/page_format.h"

namespace gq::pages {
namespace {

// One record: the field padded with blanks to the full 128 bytes.
std::string Rec(const std::string& field, char fill = ' ') {
  std::string r = field;
  r.resize(kRecordSize, fill);
  return r;
}

// The order 3, 1, 2, 1 goes backwards and repeats a record, so the position must come from the
// number and not from where the last read stopped.
TEST(ReadPageRecord, ReadsAnyRecordByNumberInAnyOrder) {
  std::istringstream in(Rec("FIRST#") + Rec("SECOND#NOTE") + Rec("%"));
  for (long long n : {3, 1, 2, 1}) {
    auto rec = ReadPageRecord(in, n);
    ASSERT_EQ(rec.status, ReadStatus::Ok) << n;
    ASSERT_EQ(rec.field.size(), kFieldSize);
    // The expected value is cut to the field size because the reader hands back the first 80 bytes
    // of the record, with their padding.
    EXPECT_EQ(rec.field, Rec(n == 1 ? "FIRST#" : n == 2 ? "SECOND#NOTE" : "%").substr(0, kFieldSize));
  }
}

TEST(ReadPageRecord, TheRestOfTheRecordIsNeverPartOfTheField) {
  std::string bytes = Rec("ABC");
  // Index kFieldSize is the first byte behind the field. If the reader returned it as well, the
  // \"#\" would turn this broken record into a text line.
  bytes[kFieldSize] = '#';  // byte 81
  std::istringstream in(bytes);
  auto rec = ReadPageRecord(in, 1);
  ASSERT_EQ(rec.status, ReadStatus::Ok);
  EXPECT_EQ(KindOf(rec.field), RecordKind::Broken);
}

TEST(ReadPageRecord, ReadingPastTheEndDoesNotSpoilTheNextRead) {
  std::istringstream in(Rec("ONE#") + Rec("%"));
  // Running past the end sets the stream's eof and fail flags, and a failed stream refuses later
  // reads until they are cleared. The good read of record 1 shows that they do not linger.
  EXPECT_EQ(ReadPageRecord(in, 3).status, ReadStatus::PastEnd);
  EXPECT_EQ(ReadPageRecord(in, 99).status, ReadStatus::PastEnd);
  auto rec = ReadPageRecord(in, 1);
  EXPECT_EQ(rec.status, ReadStatus::Ok);
  EXPECT_EQ(LineText(rec.field), "ONE");
}

TEST(ReadPageRecord, AFieldCutByTheEndOfTheFileIsShortButAMissingRestIsNot) {
  std::string two = Rec("ONE#");
  // Record 2 starts after 128 bytes and has only three bytes left. The status is Short, and the
  // field still holds what was there.
  std::istringstream cut(two + "%  ");
  auto rec = ReadPageRecord(cut, 2);
  EXPECT_EQ(rec.status, ReadStatus::Short);
  EXPECT_EQ(rec.field, "%  ");

  // Here record 2 has exactly its 80 field bytes and lacks the other 48, which is enough for Ok.
  std::istringstream no_rest(two + Rec("%").substr(0, kFieldSize));
  EXPECT_EQ(ReadPageRecord(no_rest, 2).status, ReadStatus::Ok);
}

TEST(ReadPageRecord, RecordZeroAndAnEmptyFileHoldNothing) {
  std::istringstream empty("");
  EXPECT_EQ(ReadPageRecord(empty, 1).status, ReadStatus::PastEnd);
  // Records are numbered from 1, so number 0 gives PastEnd even though the file holds a record.
  std::istringstream one(Rec("%"));
  EXPECT_EQ(ReadPageRecord(one, 0).status, ReadStatus::PastEnd);
}

struct KindCase {
  const char* field;
  RecordKind kind;
  const char* text;  // the line text, for text records
};

class RecordKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(RecordKindTest, OnlyTheFirstCharacterAndTheFirstHashCount) {
  const auto& c = GetParam();
  std::string field = Rec(c.field).substr(0, kFieldSize);
  EXPECT_EQ(KindOf(field), c.kind);
  // The other kinds have no line text to compare; their text entry is just an empty filler.
  if (c.kind == RecordKind::Text) {
    EXPECT_EQ(LineText(field), c.text);
  }
}

// A \"@\" or \"%\" decides the kind only in the first position: \" @#\" is text because a blank
// comes first. A leading \"@\" or \"%\" also wins over a later \"#\", as in \"@ANY#THING\".
INSTANTIATE_TEST_SUITE_P(
    Fields, RecordKindTest,
    ::testing::Values(KindCase{"@", RecordKind::PageEnd, ""}, KindCase{"@ANY#THING", RecordKind::PageEnd, ""},
                      KindCase{"%", RecordKind::FileEnd, ""}, KindCase{"%#", RecordKind::FileEnd, ""},
                      KindCase{"#", RecordKind::Text, ""}, KindCase{"ABC#DEF", RecordKind::Text, "ABC"},
                      KindCase{"A#B#C", RecordKind::Text, "A"},
                      KindCase{"  X @ % #", RecordKind::Text, "  X @ % "},
                      KindCase{" @#", RecordKind::Text, " @"},
                      KindCase{"NO END MARK", RecordKind::Broken, ""}, KindCase{"", RecordKind::Broken, ""}));

TEST(LineText, AFullFieldGivesSeventyNineCharacters) {
  // 79 characters and the \"#\" make 80, so the end mark sits in the last byte of the field.
  std::string field(kMaxLineLength, 'W');
  field += '#';
  EXPECT_EQ(LineText(field).size(), kMaxLineLength);
}

}  // namespace
}  // namespace gq::pages
