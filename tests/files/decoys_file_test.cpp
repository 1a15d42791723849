// The decoys of a puzzle in its files: the .puz line and the ipuz field written, read back
// the same, and refused where a decoy does not stand in the grid.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "files/ipuz_reader.h"
#include "files/ipuz_writer.h"
#include "files/puz_limits.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

// The three-word puzzle with EMX, a near-miss of EMU, written into the fill of row 2.
std::unique_ptr<PuzzleState> WithDecoy() {
  auto st = std::make_unique<PuzzleState>();
  test::ThreeWordPuzzle(*st);
  st->PuzzleLines[2] = "E  M  X  D  K  ";
  st->Decoys = {"EMX"};
  return st;
}

TEST(DecoysFile, ThePuzFileNamesThemOnItsLastLineAndReadsThemBack) {
  const auto st = WithDecoy();
  const std::string bytes = WritePuzzleFile(*st);
  const std::vector<std::string> lines = test::CrLfLines(bytes);
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(PuzzleFileLines(st->GridRows)) + 1);
  EXPECT_EQ(lines.back(), "DECOYS: EMX");
  auto back = std::make_unique<PuzzleState>();
  const ReadOutcome outcome = ReadPuzzleFile(bytes, *back);
  ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
  EXPECT_TRUE(static_cast<const Puzzle&>(*back) == static_cast<const Puzzle&>(*st));
  EXPECT_EQ(WritePuzzleFile(*back), bytes);
}

TEST(DecoysFile, APuzzleWithoutDecoysWritesNoLine) {
  auto st = WithDecoy();
  st->Decoys.clear();
  const std::string bytes = WritePuzzleFile(*st);
  EXPECT_EQ(test::CrLfLines(bytes).size(), static_cast<std::size_t>(PuzzleFileLines(st->GridRows)));
  EXPECT_EQ(bytes.find("DECOYS"), std::string::npos);
}

// Each decoys line after the counted lines of the fixture's file, EMX in its fill:
//   C A T Q W
//   E M X D K
//   B N P O Z
//   E M U G H
// taken with the decoys it names, or refused with the reason at the decoys line.
struct DecoysLineCase {
  const char* line;
  std::vector<std::string> decoys;  // when taken
  const char* reason;               // when refused
};

const DecoysLineCase kDecoysLines[] = {
    {"DECOYS: EMX", {"EMX"}, nullptr},
    {"DECOYS: XME", {"XME"}, nullptr},                // from its end: westwards
    {"DECOYS: CEB, CMP, QXN", {"CEB", "CMP", "QXN"}, nullptr},  // down, down-right, down-left
    {"DECOYS: ENXQ, HOXA", {"ENXQ", "HOXA"}, nullptr},  // up-right, up-left
    {"DECOYS: EMY", {}, "the decoy EMY does not read in the grid"},
    {"DECOYS: EMXDKE", {}, "the decoy EMXDKE does not read in the grid"},  // runs off the grid
    {"DECOYS: EM X", {}, "a decoys line that does not part its decoys by a comma and a blank"},
    {"DECOYS: EMX,CEB", {}, "a decoys line that does not part its decoys by a comma and a blank"},
    {"DECOYS: EMX, ", {}, "a decoys line that does not part its decoys by a comma and a blank"},
    {"DECOYS: ", {}, "a decoys line that does not part its decoys by a comma and a blank"},
    {"DECOYS: EMX, EMX", {}, "a decoy named twice"},
};

TEST(DecoysFile, ADecoysLineIsTakenOrRefusedAtItsLine) {
  auto st = WithDecoy();
  st->Decoys.clear();
  const std::string counted = WritePuzzleFile(*st);
  for (const DecoysLineCase& c : kDecoysLines) {
    SCOPED_TRACE(c.line);
    auto back = std::make_unique<PuzzleState>();
    const ReadOutcome outcome = ReadPuzzleFile(counted + c.line + "\r\n", *back);
    if (c.reason == nullptr) {
      ASSERT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
      EXPECT_EQ(back->Decoys, c.decoys);
    } else {
      EXPECT_FALSE(outcome.ok);
      EXPECT_EQ(outcome.reason, c.reason);
      EXPECT_EQ(outcome.line, PuzzleFileLines(st->GridRows) + 1);
    }
  }
}

// The ipuz field carries them as the grid reads them, and is refused where they are not.
TEST(DecoysFile, TheIpuzFieldCarriesThemAndReadsBackTheSamePuzzle) {
  const auto st = WithDecoy();
  const std::string ipuz = PuzzleIpuz(*st);
  EXPECT_NE(ipuz.find("\"org.gridquill:decoys\": [\"EMX\"]"), std::string::npos) << ipuz;
  auto back = std::make_unique<PuzzleState>();
  const IpuzOutcome outcome = ReadIpuzFile(ipuz, *back, "X");
  ASSERT_TRUE(outcome.ok) << outcome.field << ": " << outcome.reason;
  EXPECT_EQ(back->Decoys, st->Decoys);
  EXPECT_EQ(PuzzleIpuz(*back), ipuz);

  auto plain = WithDecoy();
  plain->Decoys.clear();
  EXPECT_EQ(PuzzleIpuz(*plain).find("decoys"), std::string::npos);
}

struct IpuzDecoysCase {
  const char* field;  // the field's value in the file
  const char* reason;
};

const IpuzDecoysCase kIpuzDecoys[] = {
    {"\"EMX\"", "not a list of decoys"},
    {"[1]", "a decoy that is not a string"},
    {"[\"EMY\"]", "the decoy EMY does not read in the grid"},
    {"[\"\u00c9MX\"]", "\"\u00c9MX\" is not letters of the grid"},  // a letter no cell holds
    {"[\"EM X\"]", "\"EM X\" is not letters of the grid"},
    {"[\"\"]", "\"\" is not letters of the grid"},
    {"[\"EMX\", \"EMX\"]", "\"EMX\" named twice"},
};

TEST(DecoysFile, AnIpuzDecoyThatDoesNotStandInTheGridIsRefused) {
  const auto st = WithDecoy();
  const std::string ipuz = PuzzleIpuz(*st);
  const std::string field = "\"org.gridquill:decoys\": ";
  const std::size_t at = ipuz.find(field) + field.size();
  const std::size_t end = ipuz.find(']', at) + 1;
  for (const IpuzDecoysCase& c : kIpuzDecoys) {
    SCOPED_TRACE(c.field);
    auto back = std::make_unique<PuzzleState>();
    const IpuzOutcome outcome = ReadIpuzFile(ipuz.substr(0, at) + c.field + ipuz.substr(end), *back, "X");
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.field, "org.gridquill:decoys");
    EXPECT_EQ(outcome.reason, c.reason);
  }
}

}  // namespace
}  // namespace gq
