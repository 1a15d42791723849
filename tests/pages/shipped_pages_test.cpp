// The three page files built for the program: well formed, and readable page by page.
#include <gtest/gtest.h>

#include <fstream>

#include "console/keys.h"
#include "pages/page_format.h"
#include "pages/page_records.h"
#include "pages/text_pages.h"
#include "session/commands.h"
#include "support/test_app.h"

namespace gq {
namespace {

using pages::ReadStatus;
using pages::RecordKind;
using test::TestApp;
using test::Trimmed;

// Tests the built page files themselves, first as raw records and then through the viewer.
// CheckRecords walks a file and returns its page count, and the viewer tests use that count to
// script just enough PgDn and PgUp keys. Checks queued with Then look at the screen while the
// viewer waits, before the key queued after them is delivered. The last two tests go through
// MainLoop, to show that the menu opens the files and comes back after a page or a notice.
class ShippedPageFile : public ::testing::TestWithParam<const char*> {};

// Walks the file record by record; returns the number of pages.
int CheckRecords(const std::filesystem::path& path) {
  // Binary mode keeps bytes from being translated, so record n stays at a multiple of the record
  // size.
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.is_open()) << path;
  // The count starts at 1 because \"@\" stands between pages and the last page ends with \"%\"
  // instead.
  int pages = 1, lines = 0;
  for (long long n = 1;; ++n) {
    auto rec = pages::ReadPageRecord(in, n);
    EXPECT_EQ(rec.status, ReadStatus::Ok) << "record " << n;
    // EXPECT_EQ does not stop the function, so this return keeps a bad field from being examined.
    // The 0 then fails the page-count check in the calling test.
    if (rec.status != ReadStatus::Ok) return 0;
    auto kind = pages::KindOf(rec.field);
    EXPECT_NE(kind, RecordKind::Broken) << "record " << n;
    if (kind == RecordKind::FileEnd) {
      EXPECT_GT(lines, 0) << "empty last page";
      // The % record must be the last one: if it is record n, the file is exactly n times the
      // record size.
      EXPECT_EQ(std::filesystem::file_size(path), n * pages::kRecordSize) << "bytes after the % record";
      return pages;
    }
    if (kind == RecordKind::PageEnd) {
      EXPECT_GT(lines, 0) << "empty page " << pages;
      ++pages;
      lines = 0;
      continue;
    }
    ++lines;
    EXPECT_LE(lines, pages::kLinesPerPage) << "page " << pages;
    // Where char is signed, bytes above 127 are negative and fail the lower bound; the cast in the
    // message shows their code as a positive number.
    for (char ch : pages::LineText(rec.field))
      EXPECT_TRUE(ch >= 32 && ch <= 126)
          << "record " << n << " has code " << int(static_cast<unsigned char>(ch));
  }
}

TEST_P(ShippedPageFile, IsWellFormedWithSeveralPages) {
  int pages = CheckRecords(test::BuiltPagesDir() / GetParam());
  EXPECT_GE(pages, 3);
  EXPECT_LE(pages, 6);
}

TEST_P(ShippedPageFile, EveryPageCanBeReachedForwardAndBack) {
  int pages = CheckRecords(test::BuiltPagesDir() / GetParam());
  ASSERT_GT(pages, 0);
  TestApp t;
  std::vector<std::string> firsts;
  // Runs at each wait and keeps rows 1 to 23 joined into one string, which serves as the page's
  // fingerprint.
  auto check = [&](const ScreenBuffer& s) {
    EXPECT_EQ(Trimmed(s.Text(24, 15, 66)), "<PGUP> SCROLL UP, <PGDN> SCROLL DOWN, <E>XIT TO MAIN MENU");
    EXPECT_EQ(Trimmed(s.RowText(25)), "");
    std::string text;
    for (int r = 1; r <= 23; ++r) text += Trimmed(s.RowText(r));
    firsts.push_back(text);
  };
  // With 3 pages the waits show 1, 2, 3, 3, 2, 1, which is 2 x 3 screens. The extra PgDn accounts
  // for the repeated last page.
  for (int i = 1; i < pages; ++i) t.keys.Then(check).Press(key::PgDn);
  t.keys.Then(check).Press(key::PgDn);  // ignored on the last page
  for (int i = 1; i < pages; ++i) t.keys.Then(check).Press(key::PgUp);
  t.keys.Then(check).Press("E");
  ShowTextPages(t.app, GetParam());
  // Waits 0..pages-1 show pages 1..pages, wait `pages` the last page again, then back to page 1.
  ASSERT_EQ(firsts.size(), static_cast<size_t>(2 * pages));
  for (int i = 0; i < pages; ++i) {
    EXPECT_FALSE(firsts[i].empty());
    if (i < pages - 1) {
      // With 3 pages, page 1 is seen at waits 0 and 5, and page 2 at waits 1 and 4.
      EXPECT_EQ(firsts[2 * pages - 1 - i], firsts[i]) << "page " << i + 1 << " on the way back";
    }
    if (i > 0) {
      // Neighbouring pages must differ, or a PgDn that did nothing would go unnoticed.
      EXPECT_NE(firsts[i], firsts[i - 1]);
    }
  }
  EXPECT_EQ(firsts[pages], firsts[pages - 1]);
  EXPECT_TRUE(t.keys.Finished());
}

// Every page stands where the first pages stand: row 1 empty, the title on row 2
// underlined on row 3, and row 23 left empty above the prompt on row 24, so a page
// added later neither starts higher nor runs into the prompt.
TEST_P(ShippedPageFile, EveryPageKeepsTheLayoutOfTheFirst) {
  int pages = CheckRecords(test::BuiltPagesDir() / GetParam());
  ASSERT_GT(pages, 0);
  TestApp t;
  int page = 0;
  auto check = [&](const ScreenBuffer& s) {
    ++page;
    SCOPED_TRACE("page " + std::to_string(page));
    EXPECT_EQ(Trimmed(s.RowText(1)), "") << "the first row is not empty";
    const std::string title = s.RowText(2);
    // An all-blank row gives npos, so this is asserted before start is used in the arithmetic
    // below.
    const std::size_t start = title.find_first_not_of(' ');
    ASSERT_NE(start, std::string::npos) << "no title on row 2";
    // Trimmed keeps leading blanks, so they are subtracted. A title of 10 characters after 30
    // blanks has a trimmed size of 40 and needs 10 dashes after 30 blanks.
    const std::size_t length = Trimmed(title).size() - start;
    EXPECT_EQ(s.RowText(3), std::string(start, ' ') + std::string(length, '-') +
                                std::string(title.size() - start - length, ' '))
        << "row 3 does not underline the title";
    EXPECT_EQ(Trimmed(s.RowText(23)), "") << "row 23, above the prompt, holds text";
  };
  for (int i = 1; i < pages; ++i) t.keys.Then(check).Press(key::PgDn);
  t.keys.Then(check).Press("E");
  ShowTextPages(t.app, GetParam());
  // Shows that the check really ran once for each page of the file.
  EXPECT_EQ(page, pages);
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedPageFile,
                         ::testing::Values("sharnote.dat", "wsfeatrs.dat", "tips.dat"), [](const auto& info) {
                           // GoogleTest allows no dot in a test name, so \"tips.dat\" becomes
                           // \"tips\".
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

TEST(MainMenuPages, ChoicesSevenEightAndNineShowTheirFilesAndReturnToTheMenu) {
  TestApp t;
  std::vector<std::string> prompts;
  std::vector<std::string> menus;
  auto at_page = [&](const ScreenBuffer& s) { prompts.push_back(Trimmed(s.Text(24, 15, 66))); };
  auto at_menu = [&](const ScreenBuffer& s) { menus.push_back(Trimmed(s.Text(5, 30, 4))); };
  // Each round records the menu before the choice and the prompt before the E. The final \"0\"
  // adds a fourth menu, hence four menus and three prompts.
  for (const char* choice : {"7", "8", "9"}) {
    t.keys.Then(at_menu).Press(choice);
    t.keys.Then(at_page).Press("E");
  }
  t.keys.Then(at_menu).Press("0");
  MainLoop(t.app);
  EXPECT_EQ(menus, std::vector<std::string>(4, "MENU"));
  EXPECT_EQ(prompts,
            std::vector<std::string>(3, "<PGUP> SCROLL UP, <PGDN> SCROLL DOWN, <E>XIT TO MAIN MENU"));
}

TEST(MainMenuPages, AMissingPageFileGivesANoticeAndTheMenuAgain) {
  TestApp t;
  t.app.PagesDir = t.dir.path();  // holds no page files
  std::string notice;
  std::string menu;
  // The check follows the \"9\", so it runs at the next wait, when the notice is up; the blank
  // below then dismisses it.
  t.keys.Press("9").Then([&](const ScreenBuffer& s) { notice = Trimmed(s.RowText(12)); });
  t.keys.Press(" ").Then([&](const ScreenBuffer& s) { menu = Trimmed(s.Text(5, 30, 4)); });
  t.keys.Press("0");
  MainLoop(t.app);
  EXPECT_EQ(notice, "         THE PAGE FILE tips.dat IS MISSING.");
  EXPECT_EQ(menu, "MENU");
}

}  // namespace
}  // namespace gq
