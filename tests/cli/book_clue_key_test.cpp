// The book's answer keys of puzzles with clues: each word named beside its clue under its
// grid, inside its slot, read back through poppler.
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "cli/book_pdf.h"
#include "cli/cli_run.h"
#include "files/puzzle_fixture.h"
#include "render/book_layout.h"

namespace gq {
namespace {

using test::CliRun;

const char* kFrench =
    "# Animaux\nchat = cat\nchien = dog\noiseau\tbird\npoisson = fish\ncheval = horse\nvache\n";
const char* kEnglish =
    "# Weather\nrain = water falling from the clouds\nsnow = frozen flakes\nwind = moving air\n"
    "fog = a cloud on the ground\nsun = the star we circle\nhail = balls of ice\n";

// What each key must name on the solutions pages.
const std::vector<std::string> kEntries = {
    "CHAT = cat",     "CHIEN = dog",    "OISEAU = bird",
    "POISSON = fish", "CHEVAL = horse", "VACHE",
    "RAIN = water falling from the clouds", "SNOW = frozen flakes", "WIND = moving air",
    "FOG = a cloud on the ground",          "SUN = the star we circle", "HAIL = balls of ice"};

struct ClueBook : CliRun {
  ClueBook() {
    test::WriteBytes(dir.path() / "fr.txt", kFrench);
    test::WriteBytes(dir.path() / "en.txt", kEnglish);
  }
  std::string Pdf() const { return (dir.path() / "b.pdf").string(); }
};

// The solutions pages' text, and where they are.
struct Solutions {
  std::string text;
  int first_page = 0;  // physical, from 1
  int pages = 0;
};

Solutions SolutionsOf(const std::string& pdf) {
  Solutions s;
  const std::vector<std::string> texts = test::PdfPageTexts(pdf);
  for (std::size_t p = 0; p < texts.size(); ++p) {
    if (texts[p].find("Solutions") == std::string::npos || texts[p].find("Contents") != std::string::npos)
      continue;
    if (s.first_page == 0) s.first_page = static_cast<int>(p) + 1;
    ++s.pages;
    // Read in the order of its blocks, blanks and line ends made one blank: an entry set
    // over two lines reads as one.
    const std::string page = std::to_string(p + 1);
    s.text += std::regex_replace(test::CommandOutput("pdftotext -f " + page + " -l " + page + " '" + pdf + "' -"),
                                 std::regex(R"(\s+)"), " ");
  }
  return s;
}

// Every word on the page inside the content box (a clipped list would run past a slot's
// foot, and past the content's at one key a page), and within the slots the keys stand in.
void ExpectInsideSlots(const std::string& pdf, const char* trim, int page, int total_pages, int keys_per_page) {
  render::BookGeometry geometry;
  geometry.trim = *render::TrimSize(trim);
  geometry.gutter = render::GutterFor(total_pages);
  const render::Box content = geometry.Content(page);
  std::vector<render::Box> slots;
  for (int i = 0; i < keys_per_page; ++i)
    slots.push_back(render::KeySlot(content, geometry.style, keys_per_page, i));
  for (const test::PdfWord& w : test::PdfWords(pdf, page)) {
    if (w.text == "Solutions" || w.y_min > content.top + content.height) continue;  // heading, page number
    const bool inside = std::any_of(slots.begin(), slots.end(), [&](const render::Box& b) {
      return w.x_min >= b.left - 0.5 && w.x_max <= b.left + b.width + 0.5 && w.y_min >= b.top - 0.5 &&
             w.y_max <= b.top + b.height + 0.5;
    });
    EXPECT_TRUE(inside) << "'" << w.text << "' at " << w.x_min << "," << w.y_min << "-" << w.x_max << ","
                        << w.y_max << " on page " << page << " at " << keys_per_page << " keys a page";
  }
}

TEST(BookClueKeys, EachKeyNamesItsWordsBesideTheirCluesInsideItsSlot) {
  if (!test::HasPoppler()) GTEST_SKIP() << "poppler-utils is not installed";
  struct Case {
    const char* trim;
    const char* keys;  // empty: the book's own choice
    int keys_per_page;
  };
  for (const Case& c : std::vector<Case>{
           {"letter", "1", 1}, {"letter", "2", 2}, {"letter", "4", 4}, {"letter", "6", 6}, {"6x9", "", 4}}) {
    ClueBook run;
    std::vector<std::string> args = {"book", "--trim", c.trim, "--seed", "3", "-o", "b.pdf", "fr.txt", "en.txt"};
    if (*c.keys != 0) args.insert(args.begin() + 1, {"--keys-per-page", c.keys});
    ASSERT_EQ(run.Run(args), 0) << c.trim << " " << c.keys << ": " << run.err.str();
    const Solutions s = SolutionsOf(run.Pdf());
    ASSERT_GT(s.pages, 0) << c.trim << " " << c.keys;
    for (const std::string& entry : kEntries)
      EXPECT_NE(s.text.find(entry), std::string::npos) << c.trim << " " << c.keys << ": " << entry << "\n" << s.text;
    const int total = test::PdfPages(run.Pdf());
    for (int page = s.first_page; page < s.first_page + s.pages; ++page)
      ExpectInsideSlots(run.Pdf(), c.trim, page, total, c.keys_per_page);
  }
}

// Six keys to a 6 by 9 in page leave a clued key's grid too small above its list: the book
// is refused with the count that fits, where a key without a list would have taken six.
TEST(BookClueKeys, TheKeysToAPageMakeRoomForTheClues) {
  ClueBook run;
  EXPECT_EQ(run.Run({"book", "--trim", "6x9", "--seed", "3", "--keys-per-page", "6", "-o", "b.pdf", "fr.txt",
                     "en.txt"}),
            1);
  EXPECT_NE(run.err.str().find("puzzle 1 (Animaux, fr.txt): its answer key at 6 to a page would have "),
            std::string::npos)
      << run.err.str();
  EXPECT_NE(run.err.str().find("give --keys-per-page 4 or fewer"), std::string::npos) << run.err.str();
  EXPECT_FALSE(std::filesystem::exists(run.Pdf()));
  test::WriteBytes(run.dir.path() / "plain.txt", "# Animaux\nchat\nchien\noiseau\npoisson\ncheval\nvache\n");
  EXPECT_EQ(run.Run({"book", "--trim", "6x9", "--seed", "3", "--keys-per-page", "6", "-o", "b.pdf", "plain.txt"}),
            0)
      << run.err.str();
}

// A list of clues that cannot stand under its grid even on a page of its own is refused
// by name, never drawn cut short.
TEST(BookClueKeys, AListTooLongForAPageIsRefused) {
  CliRun run;
  std::string words = "# Long\n";
  for (int i = 0; i < 60; ++i) {
    std::string word = "w";
    for (int k = i; k > 0 || word.size() == 1; k /= 26) word += static_cast<char>('a' + k % 26);
    words += word + "x = a clue long enough to take the whole line of a page\n";
  }
  test::WriteBytes(run.dir.path() / "long.txt", words);
  EXPECT_EQ(run.Run({"book", "--trim", "6x9", "--seed", "3", "-o", "b.pdf", "long.txt"}), 1);
  EXPECT_NE(run.err.str().find("puzzle 1 (Long, long.txt): its grid and its list of clues are too large for an "
                               "answer key even on a page of its own"),
            std::string::npos)
      << run.err.str();
  EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "b.pdf"));
}

}  // namespace
}  // namespace gq
