// The built-in word banks: every bank a good word file of everyday words, none to avoid,
// none twice, each making a puzzle; the listing, and --theme for make and book.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "cli/avoid_file.h"
#include "cli/cli_run.h"
#include "cli/word_banks.h"
#include "cli/word_file.h"
#include "core/languages.h"
#include "core/state.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

// The banks as the sources keep them.
const std::filesystem::path kSourceData = GQ_SOURCE_DIR "/data";

TEST(WordBanks, EveryBankIsAGoodListOfEverydayWords) {
  const std::vector<cli::WordBank> banks = cli::WordBanks(kSourceData);
  const cli::AvoidList avoid = cli::ReadAvoidList(test::ReadBytes(kSourceData / "avoid-en.txt"));
  ASSERT_FALSE(avoid.words.empty());
  std::map<std::string, int> per_language;
  for (const cli::WordBank& bank : banks) {
    SCOPED_TRACE(bank.name);
    ++per_language[bank.language];
    ASSERT_NE(LanguageOf(bank.language), nullptr);
    EXPECT_FALSE(bank.title.empty());
    auto st = std::make_unique<PuzzleState>();
    // The word file reader refuses a bad line and a word given twice.
    const std::vector<cli::LineProblem> problems = cli::ReadWordFile(
        test::ReadBytes(bank.path), *st, RuleFor(LanguageOf(bank.language), /*fold_accents=*/false));
    for (const cli::LineProblem& p : problems) ADD_FAILURE() << bank.path << ":" << p.line << ": " << p.reason;
    const int words = st->WordCount - 1;
    EXPECT_EQ(words, bank.count);
    EXPECT_GE(words, 25);
    EXPECT_LE(words, 80);
    // No word holds one either, read either way round as the grid may hold it: make would
    // warn about the bank's own word (SATURDAY holds TURD), and --strict refuse it.
    for (int i = 1; i <= words; ++i) {
      const std::string& grid = st->GridWords[static_cast<std::size_t>(i)];
      const std::string back(grid.rbegin(), grid.rend());
      for (const std::string& avoided : avoid.words)
        EXPECT_TRUE(grid.find(avoided) == std::string::npos && back.find(avoided) == std::string::npos)
            << st->WordList[static_cast<std::size_t>(i)] << " holds " << avoided;
    }
  }
  EXPECT_GE(per_language["en"], 40);
  for (const char* language : {"fr", "es", "de"}) EXPECT_GE(per_language[language], 15) << language;
}

#ifdef GQ_PAGES_DIR
// The banks as the program finds them, beside its page files.
TEST(WordBanks, EveryBankMakesAPuzzle) {
  test::CliRun run;
  const std::vector<cli::WordBank> banks = cli::WordBanks(run.data_dir);
  ASSERT_EQ(banks.size(), cli::WordBanks(kSourceData).size()) << "the build copies every bank";
  for (const cli::WordBank& bank : banks) {
    SCOPED_TRACE(bank.name);
    EXPECT_EQ(run.Run({"make", "--seed", "9", "--theme", bank.name, "-o", "t.puz", "-o", "t.json"}), 0)
        << run.err.str();
    const std::string json = test::ReadBytes(run.dir.path() / "t.json");
    EXPECT_NE(json.find("\"start\""), std::string::npos);
  }
}

TEST(WordBanks, ThemesListsEveryBankWithItsLanguageAndCount) {
  test::CliRun run;
  ASSERT_EQ(run.Run({"themes"}), 0) << run.err.str();
  const std::vector<cli::WordBank> banks = cli::WordBanks(run.data_dir);
  std::istringstream listing(run.out.str());
  std::string line;
  std::size_t k = 0;
  while (std::getline(listing, line)) {
    ASSERT_LT(k, banks.size());
    const cli::WordBank& bank = banks[k++];
    std::istringstream fields(line);
    std::string name, language;
    int count = 0;
    fields >> name >> language >> count;
    EXPECT_EQ(name, bank.name);
    EXPECT_EQ(language, bank.language);
    EXPECT_EQ(count, bank.count);
    EXPECT_TRUE(line.ends_with("  " + bank.title)) << line;
  }
  EXPECT_EQ(k, banks.size());
  // Names padded to the longest, the count right-aligned.
  EXPECT_TRUE(run.out.str().starts_with("animals         en   32  Animals\n")) << run.out.str();
}

TEST(WordBanks, ABankGivesItsLanguageAndTitleAndPickDrawsFromIt) {
  test::CliRun run;
  ASSERT_EQ(run.Run({"make", "--seed", "4", "--theme", "fr-animaux", "--pick", "12", "-o", "a.json"}), 0)
      << run.err.str();
  const std::string json = test::ReadBytes(run.dir.path() / "a.json");
  EXPECT_NE(json.find("\"name\": \"LES ANIMAUX\""), std::string::npos) << json;
  std::size_t words = 0;
  for (std::size_t at = json.find("\"word\":"); at != std::string::npos; at = json.find("\"word\":", at + 1)) ++words;
  EXPECT_EQ(words, 12u);
  ASSERT_EQ(run.Run({"make", "--seed", "4", "--theme", "fr-animaux", "-o", "a.puz"}), 0) << run.err.str();
  EXPECT_NE(test::ReadBytes(run.dir.path() / "a.puz").find("LETTERS: UTF-8 fr\r\n"), std::string::npos);
}

TEST(WordBanks, BooksTakeThemes) {
  test::CliRun run;
  ASSERT_EQ(run.Run({"book", "--seed", "3", "--theme", "animals", "--theme", "de-tiere", "--pick", "10", "-o",
                     "b.pdf"}),
            0)
      << run.err.str();
  EXPECT_TRUE(std::filesystem::exists(run.dir.path() / "b.pdf"));
}

TEST(WordBanks, UnknownThemesAndMixedSourcesAreUsageErrors) {
  test::CliRun run;
  struct Case {
    std::vector<std::string> args;
    const char* err;
  };
  const std::vector<Case> cases = {
      {{"make", "--theme", "unicorns"}, "gridquill: make: no theme 'unicorns'; 'gridquill themes' lists them\n"},
      {{"make", "--theme", "animals", "w.txt"}, "gridquill: make: a theme or a word file, not both ('w.txt')\n"},
      {{"book", "--theme", "unicorns"}, "gridquill: book: no theme 'unicorns'; 'gridquill themes' lists them\n"},
      {{"book", "--themes", "some"}, "gridquill: book: option '--themes' needs all, not 'some'\n"},
      {{"themes", "animals"}, "gridquill: themes: takes no operand, not 'animals'\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run.Run(c.args), 2);
    EXPECT_EQ(run.err.str(), std::string(c.err) + "Try 'gridquill --help'.\n");
  }
  EXPECT_TRUE(std::filesystem::is_empty(run.dir.path())) << "nothing is written";
}
#endif

}  // namespace
}  // namespace gq
