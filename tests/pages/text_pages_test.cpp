// The page viewer through the scripted console: paging, keys, the prompt and damaged files.
#include "pages/text_pages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "console/keys.h"
#include "pages/page_format.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::TestApp;
using test::Trimmed;

// Drives ShowTextPages with page files written into a temporary directory and keys queued on a
// scripted console. Checks queued with Then run while the viewer waits for a key, so they capture
// the screen as it stood before that key took effect. View wraps this pattern for the paging
// tests, and PageText turns a screen into one short string that can be compared. The later tests
// give the viewer missing, damaged or shrinking files and expect a notice, one key press and a
// blank screen on return.
const char* const kFile = "pages.dat";

std::string Rec(const std::string& field) {
  std::string r = field;
  r.resize(pages::kRecordSize, ' ');
  return r;
}

std::string Records(const std::vector<std::string>& fields) {
  std::string bytes;
  for (const auto& f : fields) bytes += Rec(f);
  return bytes;
}

// The stream closes when the function returns, so the bytes are in the file before the viewer
// opens it. PagesDir is pointed at the same directory, where kFile is looked up.
void WriteFile(TestApp& t, const std::string& bytes) {
  std::ofstream out(t.dir.path() / kFile, std::ios::binary);
  out << bytes;
  t.app.PagesDir = t.dir.path();
}

// The text of rows 1-23, one "|"-separated entry per row, trailing empty rows dropped.
std::string PageText(const ScreenBuffer& s) {
  std::vector<std::string> rows;
  for (int r = 1; r <= 23; ++r) rows.push_back(Trimmed(s.RowText(r)));
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  // Empty rows before or between texts keep their separator: an empty row 1 above \"ABC\" gives
  // \"|ABC\".
  for (size_t i = 0; i < rows.size(); ++i) text += (i ? "|" : "") + rows[i];
  return text;
}

const std::string kPrompt = "<PGUP> SCROLL UP, <PGDN> SCROLL DOWN, <E>XIT TO MAIN MENU";

bool BlankScreen(const ScreenBuffer& s) {
  for (int r = 1; r <= 25; ++r)
    if (!Trimmed(s.RowText(r)).empty()) return false;
  return true;
}

struct Seen {
  std::string page;
  std::string row24;
  // The screen's generation at this wait; two equal values mean that nothing was drawn in between.
  std::uint64_t generation;
};

// Presses the keys one at a time and records what was on screen at each wait.
std::vector<Seen> View(TestApp& t, const std::vector<std::string>& keys) {
  std::vector<Seen> seen;
  for (const auto& k : keys) {
    // The check is only queued here and runs inside ShowTextPages below. It holds seen by
    // reference, so that vector must stay alive until the viewer returns.
    t.keys.Then([&seen](const ScreenBuffer& s) {
      // Columns 15 to 80 of row 24 are 66 characters, enough for the prompt and anything left
      // behind it.
      seen.push_back({PageText(s), Trimmed(s.Text(24, 15, 66)), s.Generation()});
    });
    t.keys.Press(k);
  }
  ShowTextPages(t.app, kFile);
  return seen;
}

// Four pages in nine records. \"TWO B##\" and \"THREE#x\" carry extra characters after the first
// \"#\", which must not reach the screen.
const std::vector<std::string> kFourPages = {"ONE#",    "@", "TWO A#", "TWO B##", "@",
                                             "THREE#x", "@", "FOUR#",  "%"};

struct PagingCase {
  const char* name;
  std::vector<std::string> records;
  // One key answers one wait, so this list and shown have the same length.
  std::vector<std::string> keys;   // the last one must leave
  std::vector<std::string> shown;  // the page on screen at each wait
};

void PrintTo(const PagingCase& c, std::ostream* os) { *os << c.name; }

class PagingTest : public ::testing::TestWithParam<PagingCase> {};

TEST_P(PagingTest, ShowsEachPageInTurnAndLeavesOnE) {
  const auto& c = GetParam();
  TestApp t;
  WriteFile(t, Records(c.records));
  auto seen = View(t, c.keys);
  // Stops here on a wrong number of waits, because the loop indexes both lists by the same i.
  ASSERT_EQ(seen.size(), c.shown.size());
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].page, c.shown[i]) << "wait " << i;
    EXPECT_EQ(seen[i].row24, kPrompt) << "wait " << i;
  }
  // A key left over would mean that the viewer had returned too early.
  EXPECT_TRUE(t.keys.Finished());
  EXPECT_TRUE(BlankScreen(t.screen()));
}

// The digits \"3\" and \"9\" must act as PgDn and PgUp. In LastPageKeepsPgDnAndStepsBack the
// fourth PgDn finds page 4 as the last, so FOUR is shown twice before the three PgUp keys lead
// back to ONE. A file of just \"%\" counts as one empty page.
INSTANTIATE_TEST_SUITE_P(
    Files, PagingTest,
    ::testing::Values(
        PagingCase{"OnePagePgDnNothingPgUpSame",
                   {"ALPHA#", "BETA#", "%"},
                   {key::PgDn, "3", key::PgUp, "9", "E"},
                   {"ALPHA|BETA", "ALPHA|BETA", "ALPHA|BETA", "ALPHA|BETA", "ALPHA|BETA"}},
        PagingCase{
            "PgUpOnFirstPageShowsItAgain", kFourPages, {key::PgUp, key::PgUp, "E"}, {"ONE", "ONE", "ONE"}},
        PagingCase{"ThreeBackToTwoForwardToThree",
                   kFourPages,
                   {key::PgDn, key::PgDn, key::PgUp, key::PgDn, "E"},
                   {"ONE", "TWO A|TWO B", "THREE", "TWO A|TWO B", "THREE"}},
        PagingCase{"LastPageKeepsPgDnAndStepsBack",
                   kFourPages,
                   {key::PgDn, key::PgDn, key::PgDn, key::PgDn, key::PgUp, key::PgUp, key::PgUp, "E"},
                   {"ONE", "TWO A|TWO B", "THREE", "FOUR", "FOUR", "THREE", "TWO A|TWO B", "ONE"}},
        PagingCase{"KeypadDigitsAndLowerCaseE",
                   kFourPages,
                   {"3", "3", "9", "3", "e"},
                   {"ONE", "TWO A|TWO B", "THREE", "TWO A|TWO B", "THREE"}},
        PagingCase{"OtherKeysAreIgnored",
                   kFourPages,
                   {"x", key::Up, key::Enter, "2", key::PgDn, "E"},
                   {"ONE", "ONE", "ONE", "ONE", "ONE", "TWO A|TWO B"}},
        PagingCase{"HashOnlyIsAnEmptyLineAndTextStopsAtTheFirstHash",
                   {"#", "ABC#DEF", "  INDENTED #", "%"},
                   {"E"},
                   {"|ABC|  INDENTED"}},
        // An empty first page still counts as a page when stepping back from page 3.
        PagingCase{"EmptyFirstPage",
                   {"@", "B#", "@", "C#", "%"},
                   {key::PgDn, key::PgDn, key::PgUp, key::PgUp, "E"},
                   {"", "B", "C", "B", ""}},
        PagingCase{"EmptyPagesAndAFileOfOnlyPercent", {"%"}, {key::PgDn, key::PgUp, "E"}, {"", "", ""}}),
    [](const auto& info) { return info.param.name; });

// Comparing page texts alone could not tell an untouched screen from one redrawn with the same
// content, so the generations are compared.
TEST(ShowTextPages, IgnoredKeysLeaveTheScreenUntouched) {
  TestApp t;
  WriteFile(t, Records({"ONLY#", "%"}));
  auto seen = View(t, {key::PgDn, "Q", "E"});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].generation, seen[0].generation);
  EXPECT_EQ(seen[2].generation, seen[0].generation);
}

TEST(ShowTextPages, AFullPageOf23LinesLeavesRow24ToThePrompt) {
  TestApp t;
  std::vector<std::string> records;
  // 23 lines is the most a page may hold; the last lands on row 23, directly above the prompt.
  for (int i = 1; i <= 23; ++i) records.push_back("LINE " + std::to_string(i) + "#");
  records.push_back("%");
  WriteFile(t, Records(records));
  std::string first, last, row25;
  t.keys.Then([&](const ScreenBuffer& s) {
    first = Trimmed(s.RowText(1));
    last = Trimmed(s.RowText(23));
    row25 = Trimmed(s.RowText(25));
  });
  t.keys.Press("E");
  ShowTextPages(t.app, kFile);
  EXPECT_EQ(first, "LINE 1");
  EXPECT_EQ(last, "LINE 23");
  EXPECT_EQ(row25, "");
}

TEST(ShowTextPages, KeysTypedAheadAreDiscarded) {
  TestApp t;
  WriteFile(t, Records(kFourPages));
  t.keys.Preload(key::PgDn);  // before the first page: dropped
  std::vector<std::string> pages;
  auto record = [&](const ScreenBuffer& s) { pages.push_back(PageText(s)); };
  // Both keys arrive during the first wait. The first turns to page 2 and the second is dropped,
  // so the next wait still shows page 2 and not THREE.
  t.keys.Then(record).TypeAhead({key::PgDn, key::PgDn});  // the second one arrives while page 2 is drawn
  t.keys.Then(record).Press("E");
  ShowTextPages(t.app, kFile);
  EXPECT_EQ(pages, (std::vector<std::string>{"ONE", "TWO A|TWO B"}));
}

struct PromptCase {
  const char* monitor;
  // Foreground colours in the order of the seven pieces listed in the test; the key names are the
  // second, fourth and sixth.
  std::vector<int> colours;  // of each piece of the prompt
};

class PromptColourTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PromptColourTest, KeyNamesAreYellowOnAColourMonitorOnly) {
  const auto& c = GetParam();
  TestApp t(1, c.monitor);
  WriteFile(t, Records({"TEXT#", "%"}));
  std::vector<int> fg;
  std::string row;
  // Starts at a value that cannot equal the expected 7, so a check that never ran would be
  // noticed.
  int text_fg = -1;
  t.keys.Then([&](const ScreenBuffer& s) {
    row = Trimmed(s.RowText(24));
    // Screen columns count from 1 but the vector from 0, so column 15 ends up at index 14.
    for (int col = 1; col <= 80; ++col) fg.push_back(s.At(24, col).fg);
    text_fg = s.At(1, 1).fg;
  });
  t.keys.Press("E");
  ShowTextPages(t.app, kFile);
  EXPECT_EQ(row, std::string(14, ' ') + kPrompt);
  const std::vector<std::string> pieces = {
      "<", "PGUP", "> SCROLL UP, <", "PGDN", "> SCROLL DOWN, <", "E", ">XIT TO MAIN MENU"};
  size_t col = 14;  // 0-based index of column 15
  // The column runs on across the pieces and is not reset. Their lengths 1, 4, 14, 4, 16, 1 and 17
  // add up to 57, so the comparison covers columns 15 to 71.
  for (size_t p = 0; p < pieces.size(); ++p)
    for (size_t i = 0; i < pieces[p].size(); ++i, ++col) EXPECT_EQ(fg.at(col), c.colours[p]) << pieces[p];
  EXPECT_EQ(text_fg, 7);
  // The colour must be back at 7 after the viewer returns, or later output would inherit the
  // prompt's yellow.
  EXPECT_EQ(t.con.Screen().Foreground(), 7);
}

INSTANTIATE_TEST_SUITE_P(Monitors, PromptColourTest,
                         ::testing::Values(PromptCase{"1", {7, 14, 7, 14, 7, 14, 7}},
                                           PromptCase{"0", {7, 7, 7, 7, 7, 7, 7}}));

struct DamagedCase {
  const char* name;
  // The two markers stand for states that file content cannot express; an empty string is a real
  // file of zero bytes.
  std::string bytes;  // written as the page file; "<none>" for no file, "<dir>" for a directory
  std::vector<std::string> keys_before;  // paging keys that reach the damage
  std::vector<std::string> pages_before;
  const char* row12;
  const char* row13;  // "" for none; a leading "~" means "starts with"
};

void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class DamagedFileTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFileTest, SaysWhatIsWrongWaitsForAKeyAndReturns) {
  const auto& c = GetParam();
  TestApp t;
  t.app.PagesDir = t.dir.path();
  // A directory under the file's name exists but cannot be read as a file, so its notice differs
  // from the one for a missing file.
  if (c.bytes == "<dir>")
    std::filesystem::create_directory(t.dir.path() / kFile);
  else if (c.bytes != "<none>")
    WriteFile(t, c.bytes);
  std::vector<std::string> pages;
  // These waits still show good pages. The damage is reported only when paging reaches it, so the
  // pages before it remain readable.
  for (const auto& k : c.keys_before)
    t.keys.Then([&](const ScreenBuffer& s) { pages.push_back(PageText(s)); }).Press(k);
  std::string row12, row13, row20, row24;
  // This wait belongs to the notice, and the blank queued after it is the key that dismisses it.
  t.keys.Then([&](const ScreenBuffer& s) {
    row12 = Trimmed(s.RowText(12));
    row13 = Trimmed(s.RowText(13));
    row20 = Trimmed(s.RowText(20));
    row24 = Trimmed(s.RowText(24));
  });
  t.keys.Press(" ");
  ShowTextPages(t.app, kFile);
  EXPECT_EQ(pages, c.pages_before);
  EXPECT_EQ(row12, std::string(9, ' ') + c.row12);
  std::string detail = c.row13;
  // The directory differs from run to run, so only the start is compared. The row has 9 leading
  // blanks and the detail loses its \"~\", hence size + 9 - 1 characters.
  if (!detail.empty() && detail[0] == '~')
    EXPECT_EQ(row13.substr(0, detail.size() + 8), std::string(9, ' ') + detail.substr(1)) << row13;
  else
    EXPECT_EQ(row13, detail.empty() ? "" : std::string(9, ' ') + detail);
  EXPECT_EQ(row20, std::string(29, ' ') + "Press any key.");
  EXPECT_EQ(row24, "");  // no prompt under a notice
  EXPECT_TRUE(t.keys.Finished());
  EXPECT_TRUE(BlankScreen(t.screen()));
}

std::string TwentyFourLines() {
  std::vector<std::string> records = {"P1#", "@"};
  // \"P1\" and the break are records 1 and 2, so these lines are records 3 to 26 and the 24th is
  // the record named in the notice.
  for (int i = 1; i <= 24; ++i) records.push_back("L" + std::to_string(i) + "#");
  records.push_back("%");
  return Records(records);
}

// In HashOnlyInTheUnusedRest 80 + 1 + 47 bytes make a whole record of 128, with its \"#\" just
// behind the field. ShortLastRecord has two whole records and one byte, so record 3 is short even
// though that byte is \"%\". \"HELLO#\" is likewise short in spite of its end mark, as its field
// stops after 6 of 80 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamagedCase{"Missing", "<none>", {}, {}, "THE PAGE FILE pages.dat IS MISSING.", "~IT BELONGS IN /"},
        DamagedCase{"Directory", "<dir>", {}, {}, "THE PAGE FILE pages.dat CANNOT BE READ.", "~IT IS IN /"},
        DamagedCase{"Empty", "", {}, {}, "THE PAGE FILE pages.dat IS EMPTY.", ""},
        DamagedCase{"NoPercent",
                    Records({"A#", "@", "B#"}),
                    {key::PgDn},
                    {"A"},
                    "THE PAGE FILE pages.dat IS DAMAGED:",
                    "IT ENDS AFTER RECORD 3 WITHOUT ITS % RECORD."},
        DamagedCase{"NoHash",
                    Records({"A#", "@", "B#", "NO END", "%"}),
                    {key::PgDn},
                    {"A"},
                    "THE PAGE FILE pages.dat IS DAMAGED:",
                    "RECORD 4 HAS NO # TO END ITS LINE."},
        DamagedCase{"HashOnlyInTheUnusedRest",
                    std::string(80, 'X') + "#" + std::string(47, ' ') + Rec("%"),
                    {},
                    {},
                    "THE PAGE FILE pages.dat IS DAMAGED:",
                    "RECORD 1 HAS NO # TO END ITS LINE."},
        DamagedCase{"TwentyFourLines",
                    TwentyFourLines(),
                    {"3"},
                    {"P1"},
                    "THE PAGE FILE pages.dat IS DAMAGED:",
                    "A PAGE HAS MORE THAN 23 LINES (RECORD 26)."},
        DamagedCase{"ShortLastRecord",
                    Records({"A#", "@"}) + "%",
                    {key::PgDn},
                    {"A"},
                    "THE PAGE FILE pages.dat IS DAMAGED:",
                    "ITS LAST RECORD, 3, IS CUT SHORT."},
        DamagedCase{"ShortFirstRecord",
                    "HELLO#",
                    {},
                    {},
                    "THE PAGE FILE pages.dat IS DAMAGED:",
                    "ITS LAST RECORD, 1, IS CUT SHORT."}),
    [](const auto& info) { return info.param.name; });

TEST(ShowTextPages, AFileCutWhileItIsShownIsReportedWhenPagingBack) {
  TestApp t;
  WriteFile(t, Records(kFourPages));
  // The file is emptied while page 2 is on screen. The PgUp queued next needs page 1 from the file
  // again, which is how the viewer comes to notice the loss.
  t.keys.Press(key::PgDn).Then(
      [&](const ScreenBuffer&) { std::filesystem::resize_file(t.dir.path() / kFile, 0); });
  std::string row12, row13;
  t.keys.Press(key::PgUp).Then([&](const ScreenBuffer& s) {
    row12 = Trimmed(s.RowText(12));
    row13 = Trimmed(s.RowText(13));
  });
  t.keys.Press(" ");
  ShowTextPages(t.app, kFile);
  EXPECT_EQ(row12, "         THE PAGE FILE pages.dat CANNOT BE READ.");
  EXPECT_EQ(row13, "         IT WAS CUT SHORT WHILE IT WAS SHOWN.");
  EXPECT_TRUE(BlankScreen(t.screen()));
}

TEST(ShowTextPages, ALongDirectoryNameIsCutToFitItsRow) {
  TestApp t;
  // The last part of the path alone has 90 characters, more than the 80 columns of a row. The
  // directory exists but holds no page file, so the notice is the one for a missing file.
  auto deep = t.dir.path() / std::string(90, 'd');
  std::filesystem::create_directory(deep);
  t.app.PagesDir = deep;
  std::string row13, row14;
  t.keys
      .Then([&](const ScreenBuffer& s) {
        // Row 13 is kept untrimmed because the positions up to its last column are checked.
        row13 = s.RowText(13);
        row14 = Trimmed(s.RowText(14));
      })
      .Press(" ");
  ShowTextPages(t.app, kFile);
  // After the 9 leading blanks come the 14 characters of \"IT BELONGS IN \" and three dots in
  // place of the front of the path.
  EXPECT_EQ(row13.substr(9, 17), "IT BELONGS IN ...");
  // The end of the path is the part that is kept, so it fills the row up to column 80.
  EXPECT_EQ(row13.substr(70), std::string(10, 'd'));
  // Nothing may wrap onto the next row.
  EXPECT_EQ(row14, "");
}

}  // namespace
}  // namespace gq
