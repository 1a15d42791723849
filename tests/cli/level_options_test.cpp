// --level on make, book and the full-screen program: the table's parts, the options given
// outright winning over them, and every byte as before without it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "cli/level_option.h"
#include "core/levels.h"
#include "files/puzzle_fixture.h"
#include "support/json_value.h"

namespace gq {
namespace {

using test::CliRun;
using test::JsonReader;
using test::JsonValue;

const char* kZoo =
    "ELEPHANT\nGIRAFFE\nZEBRA\nLION\nTIGER\nMONKEY\nPENGUIN\nKANGAROO\nLEOPARD\nCHEETAH\nHIPPO\nRHINO\n"
    "GORILLA\nCAMEL\nPANDA\nKOALA\nOTTER\nBEAVER\nBADGER\nFERRET\n";

// The table a teacher reads in the guide and the manual, part by part.
TEST(LevelTable, EachLevelsParts) {
  struct Case {
    const char* name;
    const char* directions;
    FillMode fill;
    int words_per_decoy;
    int auto_room;
    bool favour_hard;
  };
  const Case cases[] = {
      {"easy", "E,S", FillMode::kDefault, 0, 2, false},
      {"medium", "E,S,SE,SW", FillMode::kNatural, 0, 1, false},
      {"hard", "E,S,SE,SW,W,N,NW,NE", FillMode::kNatural, 5, 0, false},
      {"expert", "E,S,SE,SW,W,N,NW,NE", FillMode::kWords, 2, 0, true},
  };
  ASSERT_EQ(Levels().size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const Level* level = LevelOf(c.name);
    ASSERT_NE(level, nullptr) << c.name;
    EXPECT_EQ(level, &Levels()[i]) << "easiest first";
    EXPECT_EQ(LevelDirections(*level), *ParseDirections(c.directions)) << c.name;
    EXPECT_EQ(level->fill, c.fill) << c.name;
    EXPECT_EQ(level->words_per_decoy, c.words_per_decoy) << c.name;
    EXPECT_EQ(level->auto_room, c.auto_room) << c.name;
    EXPECT_EQ(level->favour_hard, c.favour_hard) << c.name;
  }
  EXPECT_EQ(LevelOf("Expert"), LevelOf("expert"));
  EXPECT_EQ(LevelOf("extreme"), nullptr);
  EXPECT_EQ(LevelOf(""), nullptr);
  EXPECT_EQ(LevelNames(), "easy, medium, hard or expert");
  // One decoy for every so many words, rounded up; none for none.
  EXPECT_EQ(DecoyCount(5, 20), 4);
  EXPECT_EQ(DecoyCount(5, 21), 5);
  EXPECT_EQ(DecoyCount(2, 1), 1);
  EXPECT_EQ(DecoyCount(0, 20), 0);
  EXPECT_EQ(DecoyCount(2, 0), 0);
}

// What the level leaves to the options given outright, part by part.
TEST(LevelTable, OptionsGivenOutrightWin) {
  struct Case {
    const char* level;
    bool directions_given;
    bool fill_given;
    const char* directions;  // expected
    FillMode fill;
  };
  const DirectionSet given = *ParseDirections("E,N");
  for (const Case& c : {Case{"easy", false, false, "1", FillMode::kDefault},
                        Case{"expert", true, false, "E,N", FillMode::kWords},
                        Case{"expert", false, true, "3", FillMode::kUniform},
                        Case{"medium", true, true, "E,N", FillMode::kUniform}}) {
    cli::LevelChoice choice{LevelOf(c.level), c.directions_given, c.fill_given};
    cli::LevelSettings settings{given, FillMode::kUniform};
    GridRequest layout;
    cli::SettleLevel(choice, settings, layout);
    EXPECT_EQ(settings.directions, *ParseDirections(c.directions)) << c.level;
    EXPECT_EQ(settings.fill, c.fill) << c.level;
    EXPECT_EQ(layout.room, choice.level->auto_room);
    EXPECT_EQ(settings.favour_hard, choice.level->favour_hard);
    EXPECT_EQ(settings.words_per_decoy, choice.level->words_per_decoy);
  }
  // No level: nothing changes.
  cli::LevelSettings settings{given, FillMode::kWords};
  GridRequest layout;
  cli::SettleLevel({}, settings, layout);
  EXPECT_EQ(settings.directions, given);
  EXPECT_EQ(settings.fill, FillMode::kWords);
  EXPECT_EQ(layout.room, 0);
  EXPECT_FALSE(settings.favour_hard);
  EXPECT_EQ(settings.words_per_decoy, 0);
}

std::string Made(CliRun& run, const std::vector<std::string>& options, const std::string& out = "x.puz") {
  std::vector<std::string> args = {"make", "--seed", "5", "-o", out};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back("w.txt");
  EXPECT_EQ(run.Run(args), 0) << run.err.str();
  EXPECT_EQ(run.err.str(), "") << "quiet on success";
  return test::ReadBytes(run.dir.path() / out);
}

// make: a level is the sum of its parts, and a part given outright replaces the level's.
TEST(CliLevel, MakeTakesTheLevelsPartsUnlessGivenOutright) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", kZoo);
  const std::string plain = Made(run, {});
  struct Same {
    std::vector<std::string> a;
    std::vector<std::string> b;
  };
  const Same same[] = {
      // An all-ASCII list at easy is the puzzle of its directions alone.
      {{"--level", "easy"}, {"--directions", "1"}},
      // Easy with every direction given is the puzzle without options, byte for byte.
      {{"--level", "easy", "--directions", "3"}, {}},
      // Medium: its directions and fill; a size given outright leaves no room to add.
      {{"--level", "medium", "--size", "14x14"},
       {"--directions", "2", "--fill", "natural", "--size", "14x14"}},
      {{"--level", "medium", "--fill", "uniform"}, {"--directions", "2"}},
      // Options before the command count as the command's own.
      {{"--level", "medium"}, {"--directions", "2", "--fill", "natural"}},
  };
  for (const Same& s : same) {
    const std::string a = Made(run, s.a), b = Made(run, s.b);
    EXPECT_EQ(a, b) << s.a.size() << " " << (s.a.size() > 1 ? s.a[1] : "");
  }
  EXPECT_EQ(Made(run, {"--level", "easy", "--directions", "3"}), plain);
  // The levels with decoys change the fill: not the same puzzle as their parts without.
  EXPECT_NE(Made(run, {"--level", "hard"}), Made(run, {"--fill", "natural"}));
  EXPECT_NE(Made(run, {"--level", "expert"}), Made(run, {"--level", "expert", "--fill", "uniform"}));
  // A level given before the command holds for it, and the command's own wins.
  std::vector<std::string> global = {"--level", "easy", "make", "--seed", "5", "-o", "g.puz", "w.txt"};
  ASSERT_EQ(run.Run(global), 0) << run.err.str();
  EXPECT_EQ(test::ReadBytes(run.dir.path() / "g.puz"), Made(run, {"--directions", "1"}));
  global = {"--level", "easy", "make", "--level", "medium", "--seed", "5", "-o", "g.puz", "w.txt"};
  ASSERT_EQ(run.Run(global), 0) << run.err.str();
  EXPECT_EQ(test::ReadBytes(run.dir.path() / "g.puz"), Made(run, {"--level", "medium"}));
}

// The words of every level's puzzle read its ways, and a --size auto grid has the level's room.
TEST(CliLevel, MakeAtEachLevelReadsItsWaysInItsGrid) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", kZoo);
  struct Case {
    const char* level;
    std::set<std::string> ways;
  };
  const std::set<std::string> all = {"E", "S", "SE", "SW", "W", "N", "NW", "NE"};
  for (const Case& c : {Case{"easy", {"E", "S"}}, Case{"medium", {"E", "S", "SE", "SW"}}, Case{"hard", all},
                        Case{"expert", all}}) {
    for (const char* size : {"", "auto"}) {
      std::vector<std::string> options = {"--level", c.level};
      if (*size != 0) options.insert(options.end(), {"--size", size});
      const JsonValue puzzle = JsonReader::Parse(Made(run, options, "x.json"));
      for (const JsonValue& w : puzzle["words"].items)
        EXPECT_TRUE(c.ways.count(w["direction"].text))
            << c.level << " " << w["word"].text << " " << w["direction"].text;
      if (*size == 0) continue;
      // The smallest grid the level's directions take, and then the level's room.
      const JsonValue tightest = JsonReader::Parse(
          Made(run, {"--size", "auto", "--directions", std::string(LevelOf(c.level)->directions)}, "t.json"));
      const int room = LevelOf(c.level)->auto_room;
      if (room > 0) {
        // The smallest square, from which the tightest grid may have gone one column narrower.
        const int cols = tightest["columns"].Int();
        const int square = cols < tightest["rows"].Int() ? cols + 1 : cols;
        EXPECT_EQ(puzzle["columns"].Int(), square + room) << c.level;
        EXPECT_EQ(puzzle["rows"].Int(), square + room) << c.level;
      } else {
        EXPECT_LE(puzzle["columns"].Int() * puzzle["rows"].Int(),
                  (tightest["columns"].Int() + 1) * (tightest["rows"].Int() + 1))
            << c.level;
      }
    }
  }
}

TEST(CliLevel, ABadLevelOrFillIsAUsageError) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", kZoo);
  struct Case {
    std::vector<std::string> args;
    const char* said;
  };
  const Case cases[] = {
      {{"make", "--level", "tricky", "w.txt"},
       "gridquill: make: option '--level' needs easy, medium, hard or expert, not 'tricky'\n"},
      {{"book", "--level", "", "w.txt"},
       "gridquill: book: option '--level' needs easy, medium, hard or expert, not ''\n"},
      {{"--level", "5"}, "gridquill: option '--level' needs easy, medium, hard or expert, not '5'\n"},
      {{"book", "--fill", "even", "w.txt"},
       "gridquill: book: option '--fill' needs uniform, natural or words, not 'even'\n"},
      {{"--fill", "x"}, "gridquill: option '--fill' needs uniform, natural or words, not 'x'\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run.Run(c.args, "", /*terminals=*/true), 2);
    EXPECT_EQ(run.err.str().substr(0, run.err.str().find('\n') + 1), c.said);
    EXPECT_FALSE(run.full_screen_started);
  }
}

// The full-screen program gets the settled parts for every puzzle of its session.
TEST(CliLevel, TheFullScreenProgramGetsTheLevelsParts) {
  struct Case {
    std::vector<std::string> args;
    const char* directions;
    FillMode fill;
    bool favour;
    int decoys;
    int room;
  };
  const Case cases[] = {
      {{}, "3", FillMode::kDefault, false, 0, 0},
      {{"--level", "easy"}, "1", FillMode::kDefault, false, 0, 2},
      {{"--level", "medium", "--size", "auto"}, "2", FillMode::kNatural, false, 0, 1},
      {{"--level", "hard"}, "3", FillMode::kNatural, false, 5, 0},
      {{"--level", "expert"}, "3", FillMode::kWords, true, 2, 0},
      {{"--directions", "E", "--level", "expert", "--fill", "uniform"}, "E", FillMode::kUniform, true, 2, 0},
      {{"--fill", "words"}, "3", FillMode::kWords, false, 0, 0},
  };
  for (const Case& c : cases) {
    CliRun run;
    ASSERT_EQ(run.Run(c.args, "", /*terminals=*/true), 0) << run.err.str();
    ASSERT_TRUE(run.full_screen_started);
    const cli::FullScreenOptions& o = run.full_screen;
    EXPECT_EQ(o.directions, *ParseDirections(c.directions));
    EXPECT_EQ(o.fill, c.fill);
    EXPECT_EQ(o.favour_hard, c.favour);
    EXPECT_EQ(o.words_per_decoy, c.decoys);
    EXPECT_EQ(o.layout.room, c.room);
  }
}

// book: every list's puzzle at the level, its parts given outright winning.
TEST(CliLevel, BookTakesTheLevelsParts) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", kZoo);
  auto book = [&](std::vector<std::string> options) {
    std::vector<std::string> args = {"book", "--seed", "9", "-o", "b.html"};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back("w.txt");
    EXPECT_EQ(run.Run(args), 0) << run.err.str();
    return test::ReadBytes(run.dir.path() / "b.html");
  };
  EXPECT_EQ(book({"--level", "easy"}), book({"--directions", "1"}));
  EXPECT_EQ(book({"--level", "medium", "--directions", "3", "--fill", "uniform"}), book({}));
  EXPECT_EQ(book({"--level", "medium"}), book({"--directions", "2", "--fill", "natural"}));
  EXPECT_NE(book({"--level", "medium"}), book({"--directions", "2"})) << "the level's fill";
  EXPECT_NE(book({"--level", "expert"}), book({"--level", "hard"}));
}

}  // namespace
}  // namespace gq
