// Clue lists: French words hidden, English clues listed in their place; through make, the
// drawn hand-out (--list), the puzzle file, JSON and ipuz.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli/book_pdf.h"
#include "cli/cli_run.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

using test::CliRun;

const char* kBilingual = "# Animaux\nchat = cat\nchien = dog\noiseau\tbird\npoisson = fish\ncheval = horse\nvache\n";

struct ClueRun : CliRun {
  ClueRun() {
    test::WriteBytes(dir.path() / "w.txt", kBilingual);
    EXPECT_EQ(Run({"make", "--seed", "2", "--language", "fr", "-o", "c.puz", "-o", "c.json", "-o", "c.ipuz",
                   "--key", "none", "-o", "c.pdf", "w.txt"}),
              0)
        << err.str();
  }
  std::string File(const std::string& name) { return test::ReadBytes(dir.path() / name); }
  // The hand-out's text without its header (whose sentence counts the words too), drawn
  // with `list` (empty: as the puzzle has it) from the puzzle file.
  std::string HandOut(const std::string& list) {
    std::vector<std::string> args = {"print", "--no-header", "-o", "h.pdf", "c.puz"};
    if (!list.empty()) args.insert(args.begin() + 1, {"--list", list});
    EXPECT_EQ(Run(args), 0) << err.str();
    std::string text;
    for (const std::string& page : test::PdfPageTexts((dir.path() / "h.pdf").string())) text += page;
    return text;
  }
};

TEST(ClueList, TheFileJsonAndIpuzKeepTheClues) {
  ClueRun run;
  // The puzzle file: one more line, the words as listed each with its clue.
  EXPECT_NE(run.File("c.puz").find("\r\nCLUES: CHAT\tcat\tCHEVAL\thorse\tCHIEN\tdog\tOISEAU\tbird\tPOISSON\tfish\r\n"),
            std::string::npos);
  const auto json = nlohmann::json::parse(run.File("c.json"));
  std::map<std::string, std::string> clues;
  for (const auto& word : json["words"]) clues[word["word"]] = word.value("clue", "");
  EXPECT_EQ(clues, (std::map<std::string, std::string>{
                       {"CHAT", "cat"}, {"CHEVAL", "horse"}, {"CHIEN", "dog"}, {"OISEAU", "bird"},
                       {"POISSON", "fish"}, {"VACHE", ""}}));
  const auto ipuz = nlohmann::json::parse(run.File("c.ipuz"));
  EXPECT_EQ(ipuz["org.gridquill:clues"]["OISEAU"], "bird");
  EXPECT_FALSE(ipuz["org.gridquill:clues"].contains("VACHE"));
  // Read back from the puzzle file and from the ipuz file, the same puzzle and clues.
  ASSERT_EQ(run.Run({"print", "-o", "from-puz.json", "c.puz"}), 0) << run.err.str();
  ASSERT_EQ(run.Run({"print", "-o", "from-ipuz.json", "-o", "again.ipuz", "c.ipuz"}), 0) << run.err.str();
  EXPECT_EQ(run.File("from-puz.json"), run.File("from-ipuz.json"));
  EXPECT_NE(run.File("from-puz.json").find("\"clue\": \"horse\""), std::string::npos);
  EXPECT_EQ(run.File("again.ipuz"), run.File("c.ipuz"));
}

TEST(ClueList, TheHandOutListsTheCluesOrWhatListSays) {
  if (!test::HasPoppler()) GTEST_SKIP() << "pdftotext is not installed";
  ClueRun run;
  const std::string made = [&] {
    std::string text;
    for (const std::string& page : test::PdfPageTexts((run.dir.path() / "c.pdf").string())) text += page;
    return text;
  }();
  for (const char* clue : {"cat", "dog", "bird", "fish", "horse", "VACHE"})
    EXPECT_NE(made.find(clue), std::string::npos) << clue << "\n" << made;
  for (const char* hidden : {"CHAT", "CHIEN", "OISEAU", "POISSON", "CHEVAL"})
    EXPECT_EQ(made.find(hidden), std::string::npos) << hidden << "\n" << made;
  // Sorted by clue: bird, cat, dog, fish, horse (and the word without one among them).
  EXPECT_LT(made.find("bird"), made.find("horse"));
  EXPECT_EQ(run.HandOut(""), run.HandOut("clues"));

  const std::string words = run.HandOut("words");
  for (const char* word : {"CHAT", "CHIEN", "OISEAU", "POISSON", "CHEVAL", "VACHE"})
    EXPECT_NE(words.find(word), std::string::npos) << word;
  EXPECT_EQ(words.find("horse"), std::string::npos);

  // The puzzle's pages speak its language.
  const std::string count = run.HandOut("count");
  EXPECT_NE(count.find("Trouve les 6 mots."), std::string::npos) << count;
  EXPECT_EQ(count.find("horse"), std::string::npos);
  EXPECT_EQ(count.find("VACHE"), std::string::npos);

  const std::string none = run.HandOut("none");
  EXPECT_EQ(none.find("horse"), std::string::npos);
  EXPECT_EQ(none.find("VACHE"), std::string::npos);
  EXPECT_EQ(none.find("Trouve"), std::string::npos);
}

// The print stream of a puzzle with clues, byte for byte: the solution page names each
// word beside its clue, the word list page lists the clues sorted by clue.
TEST(ClueList, ThePrintStreamOfACluedPuzzleIsItsGolden) {
  CliRun run;
  std::filesystem::copy_file(test::TestData("clued_french.puz"), run.dir.path() / "c.puz");
  ASSERT_EQ(run.Run({"print", "--solution", "-o", "-", "c.puz"}), 0) << run.err.str();
  EXPECT_TRUE(run.out.str() == test::ReadBytes(test::TestData("clued_french_solution.prn")));
  const std::string stream = run.out.str();
  EXPECT_NE(stream.find("\r\n         \xC3\x89L\xC3\x89PHANT = a very large grey animal"), std::string::npos);
  EXPECT_NE(stream.find("\r\n         CHAT     = cat\r\n"), std::string::npos);
}

// The drawn key names every word beside its clue, whatever the hand-out lists; a clue
// too long for the line of large print goes on over the next line rather than off the page.
TEST(ClueList, TheDrawnKeyNamesTheWordsBesideTheirClues) {
  if (!test::HasPoppler()) GTEST_SKIP() << "pdftotext is not installed";
  CliRun run;
  std::filesystem::copy_file(test::TestData("clued_french.puz"), run.dir.path() / "c.puz");
  auto key_text = [&](std::vector<std::string> options) {
    std::vector<std::string> args = {"print", "--key", "only", "-o", "k.pdf"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("c.puz");
    EXPECT_EQ(run.Run(args), 0) << run.err.str();
    std::string text;
    for (const std::string& page : test::PdfPageTexts((run.dir.path() / "k.pdf").string())) text += page;
    return text;
  };
  for (const char* list : {"clues", "words", "count", "none"}) {
    const std::string text = key_text({"--list", list});
    for (const char* entry : {"CHAT = cat", "CHEVAL = horse", "OISEAU = bird", "VACHE",
                              "\xC3\x89L\xC3\x89PHANT = a very large grey animal with a long trunk and big ears"})
      EXPECT_NE(text.find(entry), std::string::npos) << list << ": " << entry << "\n" << text;
  }
  const std::string large = key_text({"--large-print"});
  EXPECT_NE(large.find("CHAT = cat"), std::string::npos) << large;
  EXPECT_EQ(large.find("a very large grey animal with a long trunk and big ears"), std::string::npos)
      << "one line of 18 pt cannot hold it\n" << large;
  EXPECT_NE(large.find("big ears"), std::string::npos) << large;
}

// show: the list the hand-out has (the clues unless --list says otherwise), and with the
// solution every word beside its clue.
TEST(ClueList, ShowListsWhatListSaysAndTheSolutionNamesTheWords) {
  CliRun run;
  std::filesystem::copy_file(test::TestData("clued_french.puz"), run.dir.path() / "c.puz");
  // The text under the grid: after the blank line that follows the grid's last row.
  auto list = [&](std::vector<std::string> args) {
    args.push_back("c.puz");
    EXPECT_EQ(run.Run(args), 0) << run.err.str();
    const std::string text = run.out.str();
    const std::size_t at = text.find("\n\n", text.find("\n\n") + 2);
    return at == std::string::npos ? text : text.substr(at + 2);
  };
  const std::string clues = "a very large grey animal with a long trunk and big ears\nbird\ncat\ndog\nfish\nhorse\n"
                            "VACHE\n";
  struct Case {
    std::vector<std::string> args;
    std::string list;
  };
  const std::vector<Case> cases = {
      {{"show"}, clues},
      {{"show", "--list", "clues"}, clues},
      // Columns of the longest word and two blanks, ÉLÉPHANT counted as 8.
      {{"show", "--list", "words"}, "CHAT      CHEVAL    CHIEN     \xC3\x89L\xC3\x89PHANT  OISEAU    POISSON   VACHE\n"},
      {{"show", "--list", "count"}, "Trouve les 7 mots.\n"},
      {{"show", "--list", "none"}, ""},
      {{"show", "--solution", "--color=never", "--list", "none"},
       "CHAT     = cat\nCHEVAL   = horse\nCHIEN    = dog\n"
       "\xC3\x89L\xC3\x89PHANT = a very large grey animal with a long trunk and big ears\nOISEAU   = bird\n"
       "POISSON  = fish\nVACHE\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(list(c.args), c.list) << c.args.back();
  EXPECT_EQ(run.Run({"show", "--list", "all", "c.puz"}), 2);
  EXPECT_NE(run.err.str().find("show: option '--list' needs words, clues, count or none, not 'all'"), std::string::npos)
      << run.err.str();
}

// Six words listed and two secret ones: every sentence that counts the words counts the
// six, and the line under the list the two, so that they add up.
TEST(ClueList, TheSentenceCountsTheListedWordsOnly) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", "robin\nwren\nstarling\nmagpie\nowl\njay\n");
  test::WriteBytes(run.dir.path() / "s.txt", "kiwi\nfig\n");
  ASSERT_EQ(run.Run({"make", "--seed", "4", "--secret", "s.txt", "-o", "b.puz", "-o", "b.ipuz", "-o", "b.html",
                     "-o", "b.pdf", "--key", "none", "w.txt"}),
            0)
      << run.err.str();
  const auto ipuz = nlohmann::json::parse(test::ReadBytes(run.dir.path() / "b.ipuz"));
  EXPECT_EQ(ipuz["intro"].get<std::string>().rfind("Find the 6 words. ", 0), 0u) << ipuz["intro"];
  EXPECT_NE(test::ReadBytes(run.dir.path() / "b.html").find("Find the 6 words. "), std::string::npos);
  ASSERT_EQ(run.Run({"print", "--list", "count", "-o", "-", "b.puz"}), 0) << run.err.str();
  EXPECT_NE(run.out.str().find("\r\n         Find the 6 words.\r\n\r\n         AND 2 SECRET WORDS\r\n"),
            std::string::npos);
  ASSERT_EQ(run.Run({"show", "--list", "count", "b.puz"}), 0) << run.err.str();
  EXPECT_TRUE(run.out.str().ends_with("\nFind the 6 words.\nand 2 secret words\n")) << run.out.str();
  if (!test::HasPoppler()) GTEST_SKIP() << "pdftotext is not installed";
  std::string text;
  for (const std::string& page : test::PdfPageTexts((run.dir.path() / "b.pdf").string())) text += page;
  EXPECT_NE(text.find("Find the 6 words."), std::string::npos) << text;
  EXPECT_EQ(text.find("Find the 8 words."), std::string::npos) << text;
  EXPECT_NE(text.find("and 2 secret words"), std::string::npos) << text;
  ASSERT_EQ(run.Run({"print", "--list", "count", "--no-header", "-o", "c.pdf", "b.puz"}), 0) << run.err.str();
  text.clear();
  for (const std::string& page : test::PdfPageTexts((run.dir.path() / "c.pdf").string())) text += page;
  EXPECT_NE(text.find("Find the 6 words."), std::string::npos) << text;
}

// With no list, no page says how many secret words it leaves out: the drawn hand-out as
// the line printer's and show's.
TEST(ClueList, NoListNoSecretWordsLine) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", "robin\nwren\nstarling\nmagpie\nowl\njay\n");
  test::WriteBytes(run.dir.path() / "s.txt", "kiwi\nfig\n");
  ASSERT_EQ(run.Run({"make", "--seed", "4", "--secret", "s.txt", "-o", "b.puz", "w.txt"}), 0) << run.err.str();
  ASSERT_EQ(run.Run({"print", "--list", "none", "-o", "-", "b.puz"}), 0) << run.err.str();
  EXPECT_EQ(run.out.str().find("SECRET WORD"), std::string::npos);
  ASSERT_EQ(run.Run({"show", "--list", "none", "b.puz"}), 0) << run.err.str();
  EXPECT_EQ(run.out.str().find("secret word"), std::string::npos) << run.out.str();
  if (!test::HasPoppler()) GTEST_SKIP() << "pdftotext is not installed";
  for (const char* list : {"none", "count", "words"}) {
    ASSERT_EQ(run.Run({"print", "--list", list, "--no-header", "--key", "none", "-o", "h.pdf", "b.puz"}), 0)
        << run.err.str();
    std::string text;
    for (const std::string& page : test::PdfPageTexts((run.dir.path() / "h.pdf").string())) text += page;
    const bool listed = std::string(list) != "none";
    EXPECT_EQ(text.find("and 2 secret words") != std::string::npos, listed) << list << "\n" << text;
    EXPECT_EQ(text.find("MAGPIE") != std::string::npos, std::string(list) == "words") << list << "\n" << text;
  }
}

TEST(ClueList, BadClueLinesAreNamedAndNothingIsWritten) {
  CliRun run;
  struct Case {
    const char* words;
    const char* err;
  };
  const std::string too_long = "chat = " + std::string(61, 'c') + "\n";
  const std::vector<Case> cases = {
      {"chat = cat\n = dog\n", "gridquill: w.txt:2: a clue with no word before it\n"},
      {too_long.c_str(), "gridquill: w.txt:1: the clue: it is 61 characters long; at most 60"},
      {"chat =\n", "gridquill: w.txt:1: the clue: it is empty\n"},
  };
  for (const Case& c : cases) {
    test::WriteBytes(run.dir.path() / "w.txt", c.words);
    EXPECT_EQ(run.Run({"make", "-o", "x.puz", "w.txt"}), 1) << c.words;
    EXPECT_TRUE(run.err.str().starts_with(c.err)) << run.err.str();
    EXPECT_FALSE(std::filesystem::exists(run.dir.path() / "x.puz"));
  }
  EXPECT_EQ(run.Run({"print", "--list", "some", "x.puz"}), 2);
  EXPECT_NE(run.err.str().find("option '--list' needs words, clues, count or none, not 'some'"),
            std::string::npos)
      << run.err.str();
}

}  // namespace
}  // namespace gq
