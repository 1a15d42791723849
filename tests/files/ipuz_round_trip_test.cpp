// Puzzles written as ipuz word searches read back as the same puzzle: grid, words, where
// they lie, title, shape, language, secret words and message; and the file follows the
// format's fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <nlohmann/json.hpp>

#include "cli/cli_run.h"
#include "core/puzzle.h"
#include "files/ipuz_reader.h"
#include "files/ipuz_writer.h"
#include "files/puz_reader.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

using test::CliRun;

// A word's grid form either way round, as UTF-8: placement may keep it reversed from how
// it lies.
std::string EitherWay(const Puzzle& st, const std::string& coded) {
  const std::string reversed(coded.rbegin(), coded.rend());
  return std::min(st.Letters.Decode(coded), st.Letters.Decode(reversed));
}

// Every persistent field a puzzle shows or prints by, inside its grid (trimming leaves
// copies of letters outside it, which nothing reads and no ipuz carries), as UTF-8: the
// byte codes a puzzle gives its letters beyond ASCII depend on the order they were met.
void ExpectSameInside(const Puzzle& a, const Puzzle& b) {
  const auto text_a = [&](const std::string& coded) { return a.Letters.Decode(coded); };
  const auto text_b = [&](const std::string& coded) { return b.Letters.Decode(coded); };
  EXPECT_EQ(text_a(a.PuzzleName), text_b(b.PuzzleName));
  EXPECT_EQ(a.PuzzleTitle, b.PuzzleTitle);
  ASSERT_EQ(a.WordCount, b.WordCount);
  ASSERT_EQ(a.GridCols, b.GridCols);
  ASSERT_EQ(a.GridRows, b.GridRows);
  std::multiset<std::string> placed_a, placed_b;
  for (int i = 1; i <= a.WordCount; ++i) {
    EXPECT_EQ(text_a(a.WordList[i]), text_b(b.WordList[i])) << "word " << i;
    // In the order the words were placed, which the grid does not keep.
    placed_a.insert(EitherWay(a, a.GridWords[i]));
    placed_b.insert(EitherWay(b, b.GridWords[i]));
  }
  EXPECT_EQ(placed_a, placed_b);
  for (int r = 1; r <= a.GridRows; ++r) {
    for (int c = 1; c <= a.GridCols; ++c) {
      EXPECT_EQ(text_a(a.CellLetter[c][r]), text_b(b.CellLetter[c][r])) << c << "," << r;
      EXPECT_EQ(a.CellEnds[c][r], b.CellEnds[c][r]) << c << "," << r;
      EXPECT_EQ(a.CellLinks[c][r], b.CellLinks[c][r]) << c << "," << r;
      EXPECT_EQ(a.Hole(c, r), b.Hole(c, r)) << c << "," << r;
    }
  }
  for (int r = 1; r <= a.GridRows + 1; ++r) {
    EXPECT_EQ(text_a(a.PuzzleLines[r]), text_b(b.PuzzleLines[r])) << "row " << r;
    EXPECT_EQ(text_a(a.SolutionLetterLines[r]), text_b(b.SolutionLetterLines[r])) << "row " << r;
    EXPECT_EQ(a.SolutionMarkLines[r], b.SolutionMarkLines[r]) << "row " << r;
  }
  EXPECT_EQ(a.HiddenMessage, b.HiddenMessage);
  EXPECT_EQ(a.Shape, b.Shape);
  ASSERT_EQ(a.SecretWords.size(), b.SecretWords.size());
  for (std::size_t k = 0; k < a.SecretWords.size(); ++k)
    EXPECT_EQ(text_a(a.SecretWords[k]), text_b(b.SecretWords[k]));
  EXPECT_EQ(a.Language, b.Language);
  EXPECT_EQ(a.LowerCase, b.LowerCase);
}

struct RoundTrip {
  const char* feature;
  const char* words;
  std::vector<std::string> options;
  const char* secret = nullptr;  // the words of --secret, when given
};

const char* kBirds = "blue tit\ngreat-tit\nrobin\nwren\nstarling\nmagpie\nrook\ncrow\njay\nowl\n";

const std::vector<RoundTrip> kRoundTrips = {
    {"ascii", kBirds, {}},
    {"title and lower case", kBirds, {"--title", "Garden birds (p. 4)", "--lowercase"}},
    {"french", "café\nélève\nnoël\nfraise\ngâteau\ncrème\n", {"--language", "fr"}},
    {"french folded", "café\nélève\nnoël\nfraise\ngâteau\ncrème\n", {"--language", "fr", "--fold-accents"}},
    {"greek", "ήλιος\nθάλασσα\nβουνό\nδέντρο\nπουλί\n", {}},
    {"shape", kBirds, {"--shape", "diamond", "--size", "13x13"}},
    {"secret words", kBirds, {}, "falcon\nkestrel\n"},
    {"message", kBirds, {"--message", "Well done, class 4!"}},
};

TEST(IpuzRoundTrip, ReadsBackTheSamePuzzle) {
  for (const RoundTrip& t : kRoundTrips) {
    SCOPED_TRACE(t.feature);
    CliRun run;
    test::WriteBytes(run.dir.path() / "w.txt", t.words);
    std::vector<std::string> args = {"make", "--seed", "5", "-o", "w.puz", "-o", "w.ipuz"};
    args.insert(args.end(), t.options.begin(), t.options.end());
    if (t.secret != nullptr) {
      test::WriteBytes(run.dir.path() / "s.txt", t.secret);
      args.insert(args.end(), {"--secret", "s.txt"});
    }
    args.push_back("w.txt");
    ASSERT_EQ(run.Run(args), 0) << run.err.str();

    auto made = std::make_unique<Puzzle>();
    ASSERT_TRUE(ReadPuzzleFile(test::ReadBytes(run.dir.path() / "w.puz"), *made).ok);
    const std::string ipuz = test::ReadBytes(run.dir.path() / "w.ipuz");
    auto read = std::make_unique<Puzzle>();
    const IpuzOutcome outcome = ReadIpuzFile(ipuz, *read, "OTHER");
    ASSERT_TRUE(outcome.ok) << outcome.field << ": " << outcome.reason;
    ExpectSameInside(*made, *read);
    // Written again, the file is the same.
    EXPECT_EQ(PuzzleIpuz(*read), ipuz);

    // The commands take it as they take the .puz file.
    ASSERT_EQ(run.Run({"show", "--solution", "w.puz"}), 0) << run.err.str();
    const std::string shown = run.out.str();
    ASSERT_EQ(run.Run({"show", "--solution", "w.ipuz"}), 0) << run.err.str();
    EXPECT_EQ(run.out.str(), shown);
    ASSERT_EQ(run.Run({"print", "--solution", "-o", "a.prn", "-o", "a.json", "w.puz"}), 0) << run.err.str();
    ASSERT_EQ(run.Run({"print", "--solution", "-o", "b.prn", "-o", "b.json", "w.ipuz"}), 0) << run.err.str();
    EXPECT_EQ(test::ReadBytes(run.dir.path() / "a.prn"), test::ReadBytes(run.dir.path() / "b.prn"));
    EXPECT_EQ(test::ReadBytes(run.dir.path() / "a.json"), test::ReadBytes(run.dir.path() / "b.json"));
  }
}

// The fields the format asks for, and each listed word's cells where the JSON says it lies.
TEST(IpuzRoundTrip, WritesTheWordSearchKindFieldByField) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", kBirds);
  test::WriteBytes(run.dir.path() / "s.txt", "falcon\n");
  ASSERT_EQ(run.Run({"make", "--seed", "3", "--shape", "circle", "--size", "12x12", "--secret", "s.txt", "-o",
                     "w.ipuz", "-o", "w.json", "w.txt"}),
            0)
      << run.err.str();
  const auto ipuz = nlohmann::json::parse(test::ReadBytes(run.dir.path() / "w.ipuz"));
  const auto data = nlohmann::json::parse(test::ReadBytes(run.dir.path() / "w.json"));
  EXPECT_EQ(ipuz["version"], "http://ipuz.org/v2");
  EXPECT_EQ(ipuz["kind"], nlohmann::json::array({"http://ipuz.org/wordsearch#1"}));
  EXPECT_EQ(ipuz["dictionary"], false);
  EXPECT_EQ(ipuz["showanswers"], "after");
  EXPECT_EQ(ipuz["title"], "W");
  // The ten listed words: the secret one is not among those the pupil is told to find.
  EXPECT_EQ(ipuz["intro"].get<std::string>().rfind("Find the 10 words.", 0), 0u) << ipuz["intro"];
  const int width = ipuz["dimensions"]["width"], height = ipuz["dimensions"]["height"];
  EXPECT_EQ(width, data["columns"]);
  EXPECT_EQ(height, data["rows"]);
  ASSERT_EQ(ipuz["puzzle"].size(), static_cast<std::size_t>(height));
  int holes = 0;
  for (int r = 0; r < height; ++r) {
    const auto& row = ipuz["puzzle"][static_cast<std::size_t>(r)];
    ASSERT_EQ(row.size(), static_cast<std::size_t>(width));
    const std::string letters = data["grid"][static_cast<std::size_t>(r)];
    for (int c = 0; c < width; ++c) {
      const auto& cell = row[static_cast<std::size_t>(c)];
      if (cell.is_null()) {
        ++holes;
        EXPECT_EQ(letters[static_cast<std::size_t>(c)], ' ');
      } else {
        EXPECT_EQ(cell, std::string(1, letters[static_cast<std::size_t>(c)]));
      }
    }
  }
  EXPECT_GT(holes, 0) << "a circle leaves its corners out";
  // The secret word is placed but not among the words to find.
  EXPECT_EQ(ipuz["solution"].size(), 10u);
  EXPECT_FALSE(ipuz["solution"].contains("FALCON"));
  EXPECT_TRUE(ipuz["org.gridquill:secret"].contains("FALCON"));
  for (const auto& word : data["words"]) {
    const std::string listed = word["word"];
    if (listed == "FALCON") continue;
    const auto& cells = ipuz["solution"][listed]["cells"];
    ASSERT_EQ(cells.size(), word["letters"].get<std::string>().size()) << listed;
    // [x, y]: the column first, counted from 1.
    EXPECT_EQ(cells.front(), nlohmann::json::array({word["start"]["column"], word["start"]["row"]})) << listed;
    EXPECT_EQ(cells.back(), nlohmann::json::array({word["end"]["column"], word["end"]["row"]})) << listed;
  }
}

}  // namespace
}  // namespace gq
