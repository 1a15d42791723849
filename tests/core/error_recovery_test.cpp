// The five recoverable conditions: message, key, flag.
#include "core/error_recovery.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace gq {
namespace {

using test::TestApp;
using test::Trimmed;

struct ConditionCase {
  Condition condition;
  const char* message;
  int file_missing;
  int write_protected;
};

class RecoverFromErrorTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(RecoverFromErrorTest, WritesTheMessageOnRow24WaitsAndRecords) {
  const auto& c = GetParam();
  TestApp t;
  std::string row_while_waiting;
  int colour_while_waiting = -1;
  t.keys.Then([&](const ScreenBuffer& s) {
    row_while_waiting = s.RowText(24);
    colour_while_waiting = s.At(24, 15).fg;
  });
  t.keys.Press("k");
  RecoverFromError(t.app, c.condition);
  EXPECT_EQ(Trimmed(row_while_waiting), std::string(14, ' ') + c.message + "  PRESS ANY KEY. ***");
  EXPECT_EQ(colour_while_waiting, 15);
  EXPECT_EQ(t.con.Screen().Foreground(), 7);
  EXPECT_EQ(t.app.st.FileMissing, c.file_missing);
  EXPECT_EQ(t.app.st.WriteProtected, c.write_protected);
  EXPECT_EQ(t.app.st.LastError, static_cast<int>(c.condition));
  EXPECT_TRUE(t.keys.Finished());
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, RecoverFromErrorTest,
    ::testing::Values(ConditionCase{Condition::PrinterTimeOut, "*** PRINTER TIME OUT", 0, 0},
                      ConditionCase{Condition::PrinterOutOfPaper, "*** PRINTER OUT OF PAPER", 0, 0},
                      ConditionCase{Condition::PrinterUnavailable, "*** PRINTER UNAVAILABLE", 0, 0},
                      ConditionCase{Condition::FileNotFound, "*** NO SUCH FILE ON DISK.", 1, 0},
                      ConditionCase{Condition::WriteProtected, "*** YOUR DISKETTE IS WRITE PROTECTED.", 0,
                                    1}));

TEST(RecoverFromError, MonochromeKeepsColour7AndATypedAheadKeyDismissesAtOnce) {
  TestApp t(1, "0");
  t.keys.Preload("x");
  RecoverFromError(t.app, Condition::PrinterTimeOut);
  EXPECT_EQ(t.Fg(24, 15), 7);
  EXPECT_EQ(t.keys.Waits(), 0);
}

TEST(RecoverFromError, TheMessageStaysUntilTheRowIsOverwritten) {
  TestApp t;
  t.keys.Press(" ");
  RecoverFromError(t.app, Condition::FileNotFound);
  EXPECT_EQ(t.Text(24, 15, 25), "*** NO SUCH FILE ON DISK.");
}

}  // namespace
}  // namespace gq
