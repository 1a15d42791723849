// The puzzle as data (-o X.json, -o X.csv) and --format for outputs whose name cannot
// say what they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "cli/cli_run.h"
#include "files/puzzle_fixture.h"
#include "support/command_output.h"
#include "support/json_value.h"

namespace gq {
namespace {

using test::CliRun;
using test::JsonReader;
using test::JsonValue;

const char* kWords =
    "blue tit\ngreat-tit\nrobin\nwren\nstarling\nmagpie\nrook\ncrow\njay\nowl\nsiskin\nnuthatch\n";

// A run with the words in w.txt, made once with a fixed seed into w.puz.
struct DataRun : CliRun {
  DataRun() {
    test::WriteBytes(dir.path() / "w.txt", kWords);
    EXPECT_EQ(Run({"make", "--seed", "11", "--message", "Hello", "-o", "w.puz", "-o", "w.json", "-o", "w.csv",
                   "w.txt"}),
              0)
        << err.str();
  }
  std::string File(const std::string& name) { return test::ReadBytes(dir.path() / name); }
};

// Every key of `value` is one the schema's object allows, and every one it requires is there.
void ExpectFits(const JsonValue& value, const JsonValue& schema, const std::string& where) {
  ASSERT_EQ(value.kind, JsonValue::Kind::Object) << where;
  for (const auto& [key, unused] : value.members)
    EXPECT_TRUE(schema["properties"].Has(key)) << where << "." << key;
  for (const JsonValue& key : schema["required"].items)
    EXPECT_TRUE(value.Has(key.text)) << where << "." << key.text;
}

TEST(PuzzleData, JsonGivesEveryWordWhereTheGridHoldsIt) {
  DataRun run;
  const JsonValue puzzle = JsonReader::Parse(run.File("w.json"));
  const JsonValue schema = JsonReader::Parse(test::ReadBytes(GQ_SOURCE_DIR "/doc/puzzle.schema.json"));
  ExpectFits(puzzle, schema, "puzzle");
  ExpectFits(puzzle["message"], schema["properties"]["message"], "message");

  const int cols = puzzle["columns"].Int(), rows = puzzle["rows"].Int();
  std::vector<std::string> grid;
  for (const JsonValue& row : puzzle["grid"].items) grid.push_back(row.text);
  ASSERT_EQ(static_cast<int>(grid.size()), rows);
  for (const std::string& row : grid) ASSERT_EQ(static_cast<int>(row.size()), cols);
  auto at = [&](int row, int col) {
    return grid[static_cast<size_t>(row - 1)][static_cast<size_t>(col - 1)];
  };

  const std::map<std::string, std::pair<int, int>> steps = {{"E", {0, 1}},    {"S", {1, 0}},  {"SE", {1, 1}},
                                                            {"SW", {1, -1}},  {"W", {0, -1}}, {"N", {-1, 0}},
                                                            {"NW", {-1, -1}}, {"NE", {-1, 1}}};
  std::set<std::string> listed, directions;
  for (const JsonValue& w : puzzle["words"].items) {
    ExpectFits(w, schema["properties"]["words"]["items"], "word " + w["word"].text);
    listed.insert(w["word"].text);
    const std::string& letters = w["letters"].text;
    const auto [dr, dc] = steps.at(w["direction"].text);
    directions.insert(w["direction"].text);
    int row = w["start"]["row"].Int(), col = w["start"]["column"].Int();
    std::string read;
    for (size_t k = 0; k < letters.size(); ++k, row += dr, col += dc) {
      ASSERT_TRUE(row >= 1 && row <= rows && col >= 1 && col <= cols) << w["word"].text;
      read += at(row, col);
    }
    EXPECT_EQ(read, letters) << w["word"].text;
    EXPECT_EQ(w["end"]["row"].Int(), row - dr) << w["word"].text;
    EXPECT_EQ(w["end"]["column"].Int(), col - dc) << w["word"].text;
  }
  EXPECT_EQ(listed, (std::set<std::string>{"BLUE TIT", "CROW", "GREAT-TIT", "JAY", "MAGPIE", "NUTHATCH",
                                           "OWL", "ROBIN", "ROOK", "SISKIN", "STARLING", "WREN"}));
  EXPECT_GE(directions.size(), 4u);
  const JsonValue& message = puzzle["message"];
  EXPECT_EQ(message["text"].text, "Hello");
  std::string spelled;
  for (const JsonValue& cell : message["cells"].items) spelled += at(cell["row"].Int(), cell["column"].Int());
  EXPECT_EQ(spelled, "HELLO");
  EXPECT_EQ(puzzle["seed"].Int(), 11);
  EXPECT_EQ(puzzle["name"].text, "W");

  // The difficulty report agrees with the words and the grid the JSON gives: readings by
  // direction, cells of two words, and letters that stand only in one word's cells (the
  // message's letters are fill cells).
  const JsonValue& report = puzzle["difficulty"];
  ExpectFits(report, schema["properties"]["difficulty"], "difficulty");
  ExpectFits(report["readings"], schema["properties"]["difficulty"]["properties"]["readings"], "readings");
  std::map<std::string, int> by_reading;
  std::map<std::pair<int, int>, std::set<std::string>> holders;
  int reversed = 0, diagonal = 0;
  for (const JsonValue& w : puzzle["words"].items) {
    const std::string& d = w["direction"].text;
    ++by_reading[d];
    reversed += d == "W" || d == "N" || d == "NW" || d == "NE";
    diagonal += d.size() == 2;
    const auto [dr, dc] = steps.at(d);
    for (size_t k = 0; k < w["letters"].text.size(); ++k)
      holders[{w["start"]["row"].Int() + static_cast<int>(k) * dr, w["start"]["column"].Int() + static_cast<int>(k) * dc}]
          .insert(w["word"].text);
  }
  for (const auto& [reading, step] : steps) EXPECT_EQ(report["readings"][reading].Int(), by_reading[reading]) << reading;
  const int words = static_cast<int>(puzzle["words"].items.size());
  EXPECT_EQ(report["reversed_percent"].Int(), (200 * reversed + words) / (2 * words));
  EXPECT_EQ(report["diagonal_percent"].Int(), (200 * diagonal + words) / (2 * words));
  int crossings = 0;
  std::map<char, std::set<std::string>> words_of;  // "" for a cell of no word or of two
  for (int row = 1; row <= rows; ++row)
    for (int col = 1; col <= cols; ++col) {
      const std::set<std::string>& held = holders[{row, col}];
      crossings += held.size() >= 2;
      words_of[at(row, col)].insert(held.size() == 1 ? *held.begin() : std::string());
    }
  std::vector<std::string> giveaways;
  for (const auto& [letter, in] : words_of)
    if (in.size() == 1 && !in.begin()->empty()) giveaways.emplace_back(1, letter);
  std::vector<std::string> reported;
  for (const JsonValue& g : report["giveaways"].items) reported.push_back(g.text);
  EXPECT_EQ(report["crossings"].Int(), crossings);
  EXPECT_EQ(reported, giveaways);
  EXPECT_EQ(report["decoys"].Int(), 0);

  // From the saved file the same, but the seed is not known there.
  ASSERT_EQ(run.Run({"print", "-o", "again.json", "w.puz"}), 0) << run.err.str();
  std::string without_seed = run.File("w.json");
  without_seed.replace(without_seed.find(",\n  \"seed\": 11"), std::string(",\n  \"seed\": 11").size(), "");
  EXPECT_EQ(run.File("again.json"), without_seed);
}

TEST(PuzzleData, CsvHasOneLineAWordAsTheJsonPlacesIt) {
  DataRun run;
  const JsonValue puzzle = JsonReader::Parse(run.File("w.json"));
  std::string expected = "word,start row,start column,direction,length\r\n";
  for (const JsonValue& w : puzzle["words"].items)
    expected += w["word"].text + "," + std::to_string(w["start"]["row"].Int()) + "," +
                std::to_string(w["start"]["column"].Int()) + "," + w["direction"].text + "," +
                std::to_string(w["letters"].text.size()) + "\r\n";
  EXPECT_EQ(run.File("w.csv"), expected);
}

TEST(PuzzleData, FormatNamesWhatANameCannot) {
  DataRun run;
  struct Case {
    std::vector<std::string> args;
    std::string starts;  // what standard output or the file begins with
    const char* file;    // null: standard output
  };
  const std::vector<Case> cases = {
      {{"make", "--seed", "11", "-o", "-", "--format", "pdf", "w.txt"}, "%PDF-", nullptr},
      {{"make", "--seed", "11", "-o", "-", "--format", "puz", "w.txt"}, "W\r\n", nullptr},
      {{"make", "--seed", "11", "-o", "-", "--format", "json", "w.txt"}, "{\n  \"name\": \"W\"", nullptr},
      {{"make", "--seed", "11", "-o", "-", "--format", "csv", "w.txt"}, "word,start row", nullptr},
      {{"make", "--seed", "11", "-o", "-", "--format", "svg", "--key", "none", "w.txt"}, "<?xml", nullptr},
      {{"print", "-o", "-", "--format", "png", "w.puz"}, "\x89PNG", nullptr},
      {{"print", "-o", "sheet", "--format", "pdf", "w.puz"}, "%PDF-", "sheet"},
      {{"print", "-o", "sheet.txt", "--format", "prn", "w.puz"}, "", "sheet.txt"},
      {{"make", "-o", "W.PDF", "--format", "pdf", "w.txt"}, "%PDF-", "W.PDF"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += " " + arg;
    SCOPED_TRACE(line);
    ASSERT_EQ(run.Run(c.args), 0) << run.err.str();
    const std::string got = c.file == nullptr ? run.out.str() : run.File(c.file);
    EXPECT_FALSE(got.empty());
    EXPECT_EQ(got.substr(0, c.starts.size()), c.starts);
  }
  // The line printer's pages named so are the pages "-" gives.
  ASSERT_EQ(run.Run({"print", "-o", "-", "w.puz"}), 0);
  const std::string printed = run.out.str();
  ASSERT_EQ(run.Run({"print", "-o", "-", "--format", "prn", "w.puz"}), 0);
  EXPECT_EQ(run.out.str(), printed);
  EXPECT_EQ(run.File("sheet.txt"), printed);
  // The PDF on standard output is a whole PDF of the puzzle and its key.
  if (test::HasCommand("pdfinfo")) {
    ASSERT_EQ(run.Run({"make", "--seed", "11", "-o", "-", "--format", "pdf", "w.txt"}), 0);
    test::WriteBytes(run.dir.path() / "piped", run.out.str());
    const std::string info =
        test::CommandOutput("cat '" + (run.dir.path() / "piped").string() + "' | pdfinfo -");
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  }
}

TEST(PuzzleData, BadFormatsAreRefusedAndWriteNothing) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"make", "-o", "x.png", "--format", "pdf", "w.txt"},
       2,
       "gridquill: make: option '--format pdf' contradicts the ending of 'x.png'\nTry 'gridquill --help'.\n"},
      {{"make", "-o", "x.txt", "--format", "csv", "w.txt"},
       2,
       "gridquill: make: option '--format csv' contradicts the ending of 'x.txt'\nTry 'gridquill --help'.\n"},
      {{"make", "-o", "-", "--format", "doc", "w.txt"},
       2,
       "gridquill: make: option '--format' needs pdf, svg, png, prn, puz, json, csv, ipuz or html, not 'doc'\nTry "
       "'gridquill "
       "--help'.\n"},
      {{"print", "-o", "-", "--format", "puz", "w.puz"},
       2,
       "gridquill: print: option '--format' needs pdf, svg, png, prn, json, csv, ipuz or html, not 'puz'\nTry 'gridquill "
       "--help'.\n"},
      {{"make", "--format", "pdf", "w.txt"},
       2,
       "gridquill: make: option '--format' names the kind of the -o outputs; give one\nTry 'gridquill "
       "--help'.\n"},
      {{"make", "-o", "sheet", "w.txt"},
       2,
       "gridquill: make: cannot tell what to write to 'sheet': OUT must end in .puz, .prn, .txt, .pdf, .svg, "
       ".png, .json, .csv, .ipuz or .html, or be - for standard output\nTry 'gridquill --help'.\n"},
      // The puzzle and its key are two pages: one PNG cannot hold them. (A seed whose
      // placed letters spell no word to avoid, which would be warned about.)
      {{"make", "--seed", "11", "-o", "-", "--format", "png", "w.txt"},
       1,
       "gridquill: -: these pages make 2 files, and standard output takes one (a PDF, or --key none or "
       "only)\n"},
      {{"make", "--seed", "11", "-o", "-", "--format", "pdf", "--key", "apart", "w.txt"},
       1,
       "gridquill: -: --key apart writes two files; give -o a file name\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    CliRun run;
    test::WriteBytes(run.dir.path() / "w.txt", kWords);
    if (c.args[0] == "print") {
      ASSERT_EQ(run.Run({"make", "--seed", "11", "-o", "w.puz", "w.txt"}), 0);
    }
    EXPECT_EQ(run.Run(c.args), c.status);
    EXPECT_EQ(run.err.str(), c.err);
    EXPECT_EQ(run.out.str(), "");
    const auto files = std::distance(std::filesystem::directory_iterator(run.dir.path()),
                                     std::filesystem::directory_iterator());
    EXPECT_EQ(files, c.args[0] == "print" ? 2 : 1) << "w.txt, and w.puz for print";
  }
}

}  // namespace
}  // namespace gq
