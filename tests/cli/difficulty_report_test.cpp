// The difficulty report on the command line: the -v line of make and print after the
// line it always printed, and the JSON's object, the same for a made puzzle and its file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "core/state.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"
#include "lines/difficulty.h"
#include "support/json_value.h"

namespace gq {
namespace {

using test::CliRun;
using test::JsonReader;
using test::JsonValue;

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

std::unique_ptr<PuzzleState> Loaded(const std::string& bytes) {
  auto st = std::make_unique<PuzzleState>();
  const ReadOutcome outcome = ReadPuzzleFile(bytes, *st);
  EXPECT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
  return st;
}

TEST(DifficultyReport, MakeAndPrintSayItOnALineAfterTheirOwn) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", "robin\nwren\nstarling\nmagpie\nowl\njay\n");
  ASSERT_EQ(run.Run({"make", "-v", "--seed", "77", "-o", "w.puz", "w.txt"}), 0) << run.err.str();
  const std::vector<std::string> made = Lines(run.err.str());
  ASSERT_EQ(made.size(), 2u) << run.err.str();
  // The first line is what it always was; the report follows.
  EXPECT_EQ(made[0].rfind("gridquill: made W: 6 words in ", 0), 0u) << made[0];
  EXPECT_EQ(made[0].substr(made[0].size() - std::string(", written to w.puz").size()), ", written to w.puz");
  const auto st = Loaded(test::ReadBytes(run.dir.path() / "w.puz"));
  EXPECT_EQ(made[1], "gridquill: difficulty: " + DifficultyText(DifficultyOf(*st)));
  // This seed's words cross and run five ways (as show --solution draws them).
  EXPECT_EQ(made[1],
            "gridquill: difficulty: readings S 1, SE 1, SW 1, W 2, NE 1; reversed 50 %, diagonal 50 %; 5 crossings; "
            "no giveaways; 0 decoys");

  ASSERT_EQ(run.Run({"print", "-v", "-o", "w.prn", "w.puz"}), 0) << run.err.str();
  EXPECT_EQ(Lines(run.err.str()), (std::vector<std::string>{"gridquill: printed W to w.prn", made[1]}));
  // Without -v, nothing.
  ASSERT_EQ(run.Run({"make", "--seed", "77", "-o", "quiet.puz", "w.txt"}), 0);
  EXPECT_EQ(run.err.str(), "");
}

// A puzzle whose file holds a decoy and whose fill leaves letters in one word only: the
// JSON of make, of print from the .puz and of print from the ipuz give the same report,
// and print -v says it.
TEST(DifficultyReport, TheJsonOfAFileReportsWhatTheMadePuzzleDid) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", "quiz\njazz\nfox\n");
  ASSERT_EQ(run.Run({"make", "--seed", "3", "--size", "8x8", "-o", "w.puz",
                     "-o", "made.json", "w.txt"}),
            0)
      << run.err.str();
  const JsonValue made = JsonReader::Parse(test::ReadBytes(run.dir.path() / "made.json"));
  const JsonValue& report = made["difficulty"];
  int words = 0;
  for (const std::string_view reading : kReadings) words += report["readings"][std::string(reading)].Int();
  EXPECT_EQ(words, 3);
  EXPECT_EQ(report["decoys"].Int(), 0);

  // A decoy written into the file: its first fill cell across a row of three.
  auto st = Loaded(test::ReadBytes(run.dir.path() / "w.puz"));
  bool written = false;
  for (int row = 1; row <= st->GridRows && !written; ++row)
    for (int col = 1; col + 2 <= st->GridCols && !written; ++col) {
      bool free = true;
      for (int k = 0; k < 3; ++k) free = free && st->CellLetter[static_cast<std::size_t>(col + k)][static_cast<std::size_t>(row)].empty();
      if (!free) continue;
      for (int k = 0; k < 3; ++k)
        st->PuzzleLines[static_cast<std::size_t>(row)][static_cast<std::size_t>(3 * (col - 1 + k))] = "FOO"[k];
      st->Decoys = {"FOO"};
      written = true;
    }
  ASSERT_TRUE(written);
  test::WriteBytes(run.dir.path() / "d.puz", WritePuzzleFile(*st));
  ASSERT_EQ(run.Run({"print", "-v", "-o", "d.json", "-o", "d.ipuz", "d.puz"}), 0) << run.err.str();
  const std::vector<std::string> said = Lines(run.err.str());
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[1], "gridquill: difficulty: " + DifficultyText(DifficultyOf(*st)));
  EXPECT_NE(said[1].find("; 1 decoy"), std::string::npos) << said[1];
  ASSERT_EQ(run.Run({"print", "-o", "i.json", "d.ipuz"}), 0) << run.err.str();
  const JsonValue from_puz = JsonReader::Parse(test::ReadBytes(run.dir.path() / "d.json"));
  const JsonValue from_ipuz = JsonReader::Parse(test::ReadBytes(run.dir.path() / "i.json"));
  EXPECT_EQ(test::ReadBytes(run.dir.path() / "d.json"), test::ReadBytes(run.dir.path() / "i.json"));
  EXPECT_EQ(from_puz["difficulty"]["decoys"].Int(), 1);
  const Difficulty d = DifficultyOf(*st);
  std::vector<std::string> giveaways;
  for (const JsonValue& g : from_ipuz["difficulty"]["giveaways"].items) giveaways.push_back(g.text);
  EXPECT_EQ(giveaways, d.giveaways);
  EXPECT_EQ(from_ipuz["difficulty"]["crossings"].Int(), d.crossings);
  EXPECT_EQ(from_ipuz["difficulty"]["reversed_percent"].Int(), d.ReversedPercent());
  EXPECT_EQ(from_ipuz["difficulty"]["diagonal_percent"].Int(), d.DiagonalPercent());
}

}  // namespace
}  // namespace gq
