// The drawn pages' options on the command line: where the key goes for each drawn
// ending, the header sentence, large print, small letters, the title, and bad values.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

#include "cli/cli_run.h"
#include "core/state.h"
#include "files/puz_reader.h"
#include "files/puzzle_fixture.h"
#include "support/command_output.h"

namespace gq {
namespace {

using test::CliRun;
using test::CommandOutput;

// Runs make and print with the options for drawn pages and inspects what lands in the run's
// folder. The PDFs are read back with the poppler tools, for page counts, text and the boxes of
// single words, and a test that needs a missing tool is skipped. Names lists the folder, so that a
// file too many or one left after a refusal shows up. The tests share this list of 14 words, a
// number that the expected header sentences repeat.
const char* kFruit =
    "apple\nbanana\ncherry\ngrape\nlemon\nmango\npeach\npear\nplum\nkiwi\nlime\nfig\ndate\nmelon\n";

std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  // A directory iterator gives no particular order, so the names are sorted before anyone compares
  // them.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

int PdfPages(const std::filesystem::path& pdf) {
  // The quotes keep a path with blanks together as one shell argument; a path that itself holds a
  // single quote would break the command. The output needs a variable of its own because the match
  // results point into it.
  const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "'");
  std::smatch m;
  // When there is no page count to find, -1 is returned, which no expected number equals.
  if (!std::regex_search(info, m, std::regex(R"(Pages:\s+(\d+))"))) return -1;
  return std::stoi(m[1]);
}

std::string PdfText(const std::filesystem::path& pdf) {
  // The -layout option keeps text that stands side by side on one line, and the final dash sends
  // the text to standard output.
  return CommandOutput("pdftotext -layout '" + pdf.string() + "' -");
}

// Which files each --key gives, for make and print and every drawn ending; for a PDF,
// how many pages each has and whether it holds the key.
TEST(CliWorksheet, KeyPlacesTheAnswerKey) {
  if (!test::HasCommand("pdfinfo") || !test::HasCommand("pdftotext")) GTEST_SKIP() << "poppler-utils missing";
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> files;  // made, beside fruit.txt and fruit.puz
    // Runs parallel to the PDFs in files, in the order given there, and not to all files: PNG, SVG
    // and line printer cases leave it empty.
    std::vector<int> pages;          // of each PDF among them; the key is on the last
    std::vector<bool> key;           // whether each PDF holds the key
  };
  // Without --key, make adds the key to the PDF and print does not, so the same words give two
  // pages from one and one page from the other. An explicit --key none wins over --solution.
  // Images carry a page number even when there is only one page, as in w-1.png.
  const std::vector<Case> cases = {
      {{"make", "-o", "w.pdf", "fruit.txt"}, {"w.pdf"}, {2}, {true}},
      {{"make", "--key", "with", "-o", "w.pdf", "fruit.txt"}, {"w.pdf"}, {2}, {true}},
      {{"make", "--key", "apart", "-o", "w.pdf", "fruit.txt"}, {"w-key.pdf", "w.pdf"}, {1, 1}, {true, false}},
      {{"make", "--key", "none", "-o", "w.pdf", "fruit.txt"}, {"w.pdf"}, {1}, {false}},
      {{"make", "--key", "only", "-o", "w.pdf", "fruit.txt"}, {"w.pdf"}, {1}, {true}},
      {{"make", "--key", "apart", "-o", "w.png", "fruit.txt"}, {"w-1.png", "w-key-1.png"}, {}, {}},
      {{"make", "--key", "with", "-o", "w.svg", "fruit.txt"}, {"w-1.svg", "w-2.svg"}, {}, {}},
      {{"make", "--key", "none", "-o", "w.svg", "fruit.txt"}, {"w-1.svg"}, {}, {}},
      {{"make", "--key", "only", "-o", "w.png", "fruit.txt"}, {"w-1.png"}, {}, {}},
      {{"print", "-o", "p.pdf", "fruit.puz"}, {"p.pdf"}, {1}, {false}},
      {{"print", "--solution", "-o", "p.pdf", "fruit.puz"}, {"p.pdf"}, {2}, {true}},
      {{"print", "--key", "with", "-o", "p.pdf", "fruit.puz"}, {"p.pdf"}, {2}, {true}},
      {{"print", "--solution", "--key", "none", "-o", "p.pdf", "fruit.puz"}, {"p.pdf"}, {1}, {false}},
      {{"print", "--key", "apart", "-o", "p.pdf", "fruit.puz"},
       {"p-key.pdf", "p.pdf"},
       {1, 1},
       {true, false}},
      {{"print", "--key", "only", "-o", "p.svg", "fruit.puz"}, {"p-1.svg"}, {}, {}},
      {{"print", "--key", "apart", "--print-file", "j.png", "fruit.puz"}, {"j-1.png", "j-key-1.png"}, {}, {}},
      // The line printer's pages are as they always were.
      {{"make", "--key", "none", "-o", "w.prn", "fruit.txt"}, {"w.prn"}, {}, {}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += " " + arg;
    SCOPED_TRACE(line);
    // A new folder for each case, so that the listing below holds nothing from the case before.
    CliRun run;
    test::WriteBytes(run.dir.path() / "fruit.txt", kFruit);
    // Made for the make cases too, though only print reads it, so that the same two extra names
    // can be expected every time.
    ASSERT_EQ(run.Run({"make", "--seed", "5", "-o", "fruit.puz", "fruit.txt"}), 0) << run.err.str();
    ASSERT_EQ(run.Run(c.args), 0) << run.err.str();
    std::vector<std::string> expected = c.files;
    expected.push_back("fruit.puz");
    expected.push_back("fruit.txt");
    // Names returns a sorted list, so the expected names, with the two inputs added at the end,
    // have to be sorted as well.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(run.dir.path()), expected);
    // Counts the PDFs met so far; the position in files would be wrong as an index once another
    // kind of file came first.
    size_t pdf = 0;
    for (const std::string& file : c.files) {
      if (!file.ends_with(".pdf")) continue;
      // Stops the test before a case with too few page counts is read past its end.
      ASSERT_LT(pdf, c.pages.size());
      EXPECT_EQ(PdfPages(run.dir.path() / file), c.pages[pdf]) << file;
      // The heading of the key page is the sign that the key is there. Its name, FRUIT, comes from
      // the word file.
      EXPECT_EQ(PdfText(run.dir.path() / file).find("SOLUTION: FRUIT") != std::string::npos, c.key[pdf])
          << file;
      ++pdf;
    }
    // Catches a case that lists page counts for more PDFs than it names.
    EXPECT_EQ(pdf, c.pages.size());
  }
}

TEST(CliWorksheet, TheHeaderSentenceFollowsTheDirections) {
  if (!test::HasCommand("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  const struct {
    std::vector<std::string> options;
    std::string sentence;  // as pdftotext gives the header's lines, one after the other
  } cases[] = {
      {{"--directions", "1"}, "Find the 14 words. They read across and down."},
      {{"--directions", "2"}, "Find the 14 words. They read across, down and diagonally."},
      {{"--directions", "3"},
       "Find the 14 words. They read across, down and diagonally, forwards and backwards."},
      {{"--directions", "E"}, "Find the 14 words. They read across."},
      {{"--instructions", "Colour in every fruit."}, "Colour in every fruit."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sentence);
    CliRun run;
    test::WriteBytes(run.dir.path() / "fruit.txt", kFruit);
    // With the key in a file of its own, w.pdf holds the puzzle page alone, and the key can be
    // checked for having no header.
    std::vector<std::string> args = {"make", "--seed", "5", "-o", "w.pdf", "--key", "apart"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back("fruit.txt");
    ASSERT_EQ(run.Run(args), 0) << run.err.str();
    const std::string text = CommandOutput("pdftotext '" + (run.dir.path() / "w.pdf").string() + "' -");
    std::string joined;
    std::istringstream lines(text);
    // The header may break a sentence over several lines, so the lines are joined with blanks
    // before the search.
    for (std::string l; std::getline(lines, l);) joined += l + " ";
    EXPECT_NE(joined.find("Name: ____________ Date: ________"), std::string::npos) << text;
    EXPECT_NE(joined.find(c.sentence), std::string::npos) << text;
    const std::string key = PdfText(run.dir.path() / "w-key.pdf");
    EXPECT_EQ(key.find("Name:"), std::string::npos) << "the key has no header";
    EXPECT_EQ(key.find("Find the"), std::string::npos);
  }
  CliRun run;
  test::WriteBytes(run.dir.path() / "fruit.txt", kFruit);
  // No --key here, so w.pdf also holds the key page, and neither page may show a header.
  ASSERT_EQ(run.Run({"make", "--no-header", "-o", "w.pdf", "fruit.txt"}), 0) << run.err.str();
  const std::string text = PdfText(run.dir.path() / "w.pdf");
  EXPECT_EQ(text.find("Name:"), std::string::npos);
  EXPECT_EQ(text.find("Find the"), std::string::npos);
}

// Every word of a large print page is there, set at 18 pt or more, and its title at 24 pt.
TEST(CliWorksheet, LargePrintPageText) {
  if (!test::HasCommand("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  CliRun run;
  test::WriteBytes(run.dir.path() / "fruit.txt", kFruit);
  // Leaving out the key keeps its text from being measured along with the puzzle page.
  ASSERT_EQ(run.Run({"make", "--seed", "5", "--large-print", "--key", "none", "-o", "lp.pdf", "fruit.txt"}),
            0)
      << run.err.str();
  // pdftotext -bbox gives each word's box; DejaVu's box is 1.16 times its size tall.
  const std::string boxes = CommandOutput("pdftotext -bbox '" + (run.dir.path() / "lp.pdf").string() + "' -");
  // Captures the top, the bottom and the text of each word. The raw string has its own delimiter
  // because the pattern contains a closing bracket followed by a quote, which would end a plain
  // one.
  const std::regex word(
      R"re(<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>)re");
  std::map<std::string, double> size;
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word); it != std::sregex_iterator(); ++it) {
    const double height = std::stod((*it)[2]) - std::stod((*it)[1]);
    // A box 27.936 points tall gives 27.936 / 1.164 = 24 pt. A text seen for the first time starts
    // at 0, and one that occurs again keeps its largest size.
    size[(*it)[3]] = std::max(size[(*it)[3]], height / 1.164);
  }
  std::istringstream words(kFruit);
  for (std::string w; std::getline(words, w);) {
    // The list is in small letters, but the page prints capitals unless --lowercase is given.
    std::transform(w.begin(), w.end(), w.begin(), ::toupper);
    // Comes before the lookup below, since indexing a map with an unknown word would add it with
    // size 0.
    ASSERT_TRUE(size.count(w)) << w << "\n" << boxes;
    // The 0.2 leaves room for rounding in the measured boxes.
    EXPECT_GE(size[w], 18.0 - 0.2) << w;
  }
  ASSERT_TRUE(size.count("FRUIT"));
  EXPECT_NEAR(size["FRUIT"], 24.0, 0.5);
  EXPECT_GE(size["Name:"], 18.0 - 0.2);

  // 18 columns do not fit: refused with how many do, and nothing is written.
  std::string many;
  for (int i = 1; i <= 40; ++i) many += "WORD" + std::to_string(i) + "\n";
  test::WriteBytes(run.dir.path() / "many.txt", many);
  // Two outputs in one command: the PDF is refused, and the puzzle file named before it must not
  // be written either.
  EXPECT_EQ(run.Run({"make", "--seed", "1", "--large-print", "-o", "m.puz", "-o", "m.pdf", "many.txt"}), 1);
  // Accepts any width from 16 to 26 columns, so the test does not depend on the exact grid that
  // the seed gives.
  EXPECT_TRUE(std::regex_match(
      run.err.str(), std::regex("gridquill: m.pdf: the grid has (1[6-9]|2[0-6]) columns, and at large "
                                "print 15 fit across this paper\n")))
      << run.err.str();
  EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "m.puz"));
  EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "m.pdf"));

  // Instructions that large print sets on more lines than the header holds are refused,
  // never cut short.
  std::string long_sentence;
  // 38 times five characters is 190, which large print sets on four lines where the header has
  // room for two.
  for (int i = 0; i < 38; ++i) long_sentence += "word ";
  EXPECT_EQ(run.Run({"make", "--seed", "5", "--large-print", "--instructions", long_sentence, "-o", "i.pdf",
                     "fruit.txt"}),
            1);
  EXPECT_EQ(run.err.str(),
            "gridquill: i.pdf: the instructions take 4 lines at this size, and the header has room for 2\n");
  EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "i.pdf"));
}

TEST(CliWorksheet, SmallLettersAndTheTitleAreRememberedByThePuzzleFile) {
  if (!test::HasCommand("pdftotext")) GTEST_SKIP() << "pdftotext is not installed";
  CliRun run;
  test::WriteBytes(run.dir.path() / "fruit.txt", kFruit);
  ASSERT_EQ(run.Run({"make", "--seed", "5", "--lowercase", "--title", "Unit 3: Food (p. 42)", "-o", "f.puz",
                     "fruit.txt"}),
            0)
      << run.err.str();
  auto st = std::make_unique<PuzzleState>();
  // The file is read back with the program's own reader, so the fields below show what a later
  // command would get from it.
  ASSERT_TRUE(ReadPuzzleFile(test::ReadBytes(run.dir.path() / "f.puz"), *st).ok);
  EXPECT_EQ(st->LowerCase, 1);
  EXPECT_EQ(st->PuzzleTitle, "Unit 3: Food (p. 42)");
  // The title does not replace the name, which still comes from the word file.
  EXPECT_EQ(st->PuzzleName, "FRUIT");
  EXPECT_EQ(st->WordList[1], "APPLE") << "the file keeps capitals";

  // Neither --lowercase nor --title is passed, so both can only come from f.puz. With --solution
  // the heading of the key page is covered too.
  ASSERT_EQ(run.Run({"print", "--solution", "-o", "f.pdf", "f.puz"}), 0) << run.err.str();
  const std::string text = PdfText(run.dir.path() / "f.pdf");
  EXPECT_NE(text.find("Unit 3: Food (p. 42)"), std::string::npos) << text;
  EXPECT_NE(text.find("SOLUTION: Unit 3: Food (p. 42)"), std::string::npos) << text;
  EXPECT_NE(text.find("apple"), std::string::npos) << text;
  // The text spans both pages, so neither the puzzle nor the key may fall back to capitals.
  EXPECT_EQ(text.find("APPLE"), std::string::npos) << text;
  // print's own title is for its pages only.
  ASSERT_EQ(run.Run({"print", "--title", "Other", "-o", "g.pdf", "f.puz"}), 0) << run.err.str();
  EXPECT_NE(PdfText(run.dir.path() / "g.pdf").find("Other"), std::string::npos);
  // The title given to print must not find its way back into the puzzle file.
  EXPECT_EQ(test::ReadBytes(run.dir.path() / "f.puz").find("Other"), std::string::npos);
}

TEST(CliWorksheet, BadValuesAreUsageErrorsAndWriteNothing) {
  const struct {
    std::vector<std::string> args;
    // The whole message but for the closing hint, which is the same for every case and is added in
    // the comparison.
    std::string first_line;
  } cases[] = {
      {{"make", "--title", std::string(101, 'T'), "-o", "w.pdf", "w.txt"},
       "gridquill: make: option '--title': it is 101 characters long; at most 100 are taken"},
      {{"make", "--title", "A\tB", "w.txt"},
       "gridquill: make: option '--title': it holds a control character"},
      {{"print", "--title", "", "w.puz"}, "gridquill: print: option '--title': it is empty"},
      {{"make", "--instructions", "Find\x1b[31m", "w.txt"},
       "gridquill: make: option '--instructions': it holds a control character"},
      {{"make", "--key", "inside", "w.txt"},
       "gridquill: make: option '--key' needs with, apart, none or only, not 'inside'"},
      {{"print", "--key-style", "bold", "w.puz"},
       "gridquill: print: option '--key-style' needs outline or letters, not 'bold'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first_line);
    CliRun run;
    test::WriteBytes(run.dir.path() / "w.txt", kFruit);
    // Status 2 marks a wrong command line, while the large print refusals, where the options are
    // valid but the page does not fit, give 1.
    EXPECT_EQ(run.Run(c.args), 2);
    EXPECT_EQ(run.err.str(), c.first_line + "\nTry 'gridquill --help'.\n");
    // Only the word file may be left. The print cases name a w.puz that does not exist, and still
    // the message is about the option, so option values are checked before the puzzle is looked
    // for.
    EXPECT_EQ(Names(run.dir.path()), std::vector<std::string>{"w.txt"});
  }
  // A title of 100 characters in any script is taken: 100 Greek letters of two bytes each.
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", kFruit);
  std::string greek;
  for (int i = 0; i < 100; ++i) greek += "\xce\xb1";
  // The limit lies between this title and the 101 letters refused above; here the 100 characters
  // take 200 bytes.
  EXPECT_EQ(run.Run({"make", "--title", greek, "-o", "w.puz", "w.txt"}), 0) << run.err.str();
}

}  // namespace
}  // namespace gq
