// One puzzle through every path: each feature a puzzle can have (a row), made by the
// command line, then taken through each way the program reads, shows, prints and writes a
// puzzle (a test), must come out with the same bytes or the same content. A new feature
// adds its row here.
#include <cairo.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/book_pdf.h"
#include "cli/cli_run.h"
#include "cli/session_options.h"
#include "console/keys.h"
#include "core/unicode.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"
#include "files/save_load.h"
#include "lines/placed_words.h"
#include "output/print_dialog.h"
#include "play/game.h"
#include "render/page_printer.h"
#include "session/commands.h"
#include "support/json_value.h"

namespace gq {
namespace {

using test::CliRun;
using test::JsonReader;
using test::JsonValue;
using test::ReadBytes;
using test::TestApp;
using test::WriteBytes;

constexpr const char* kBirds = "robin\nwren\nstarling\nmagpie\nowl\njay\n";

struct Feature {
  const char* name;
  std::vector<std::string> make;  // make's options for the feature
  const char* words;
  // The full-screen program's options for the same feature; empty when the screens
  // cannot make it (the options that only make takes).
  std::vector<std::string> screens;
  const char* why_not_on_screens = nullptr;
  std::uint32_t seed = 77;
  const char* golden = nullptr;  // the file make must write, under tests/data
  int pick = 0;
  // Decoys the test writes into the made file's fill (the first letters of a listed word)
  // before any path takes it.
  int decoys = 0;
  // The level's own decoys: the made file and a puzzle the screens create hold some.
  bool level_decoys = false;
};

const Feature kFeatures[] = {
    {"PlainAscii", {"-n", "SEEDED GOLDEN"},
     "WORD SEARCH\nPUZZLE\nGRID\nLETTER\nDIAGONAL\nACROSS\nDOWN\nHIDDEN\nFIND\nCIRCLE\nX-RAY\nQUILL\n", {"--seed", "20261222"},
     nullptr, 20261222, "seeded_12_words.puz"},
    {"French", {"--language", "fr"}, "café\nnoël\nchâteau\nélève\nœuvre\n", {"--language", "fr"}},
    {"Spanish", {"--language", "es"}, "niño\nañejo\ncanción\npingüino\n", {"--language", "es"}},
    {"GermanFoldedSharpS",
     {"--language", "de", "--fold-accents"},
     "straße\nfuß\nbär\nkäse\ncafé\n",
     {},
     "the screens do not fold accents"},
    {"Turkish", {"--language", "tr"}, "ışık\niğne\nçiçek\nşeker\n", {"--language", "tr"}},
    {"Greek", {"--language", "el"}, "οδος\nθάλασσα\nήλιος\nνερό\n", {"--language", "el"}},
    {"Russian", {"--language", "ru"}, "москва\nрека\nлес\nёлка\n", {"--language", "ru"}},
    {"HeartShape", {"--shape", "heart"}, kBirds, {"--shape", "heart"}},
    {"TextMaskWithHoles", {"--shape", "mask.txt"}, "owl\nemu\nyak\nelk\n", {"--shape", "mask.txt"}},
    {"PngMask", {"--shape", "half.png", "--size", "8x6"}, "owl\nemu\nyak\nelk\n",
     {"--shape", "half.png", "--size", "8x6"}},
    {"SecretWords", {"--secret", "secret.txt"}, kBirds, {"--secret", "secret.txt"}},
    {"AsciiMessage", {"--message", "HELLO"}, kBirds, {"--message", "HELLO"}},
    {"NonAsciiMessage", {"--language", "el", "--message", "γεια"}, "οδος\nθάλασσα\nήλιος\n",
     {"--language", "el", "--message", "γεια"}},
    {"Title", {"--title", "Birds of the garden"}, kBirds, {}, "a title is given to make only"},
    {"LowerCase", {"--lowercase"}, kBirds, {}, "small letters are asked of make only"},
    {"LanguageOnAsciiList", {"--language", "fr"}, kBirds, {"--language", "fr"}},
    {"Pick", {"--pick", "3"}, kBirds, {"--pick", "3"}, nullptr, 77, nullptr, 3},
    {"BilingualClues", {"--language", "fr"}, "chat = cat\nchien = dog\noiseau\tbird\npoisson = fish\nvache\n", {},
     "the screens' word entry takes no clues"},
    {"FrenchDecoys", {"--language", "fr"}, "café\nnoël\nchâteau\nélève\nœuvre\n", {},
     "the test writes the decoys into the made file", 77, nullptr, 0, 1},
    {"LevelExpert", {"--level", "expert"}, "robin\nwren\nstarling\nmagpie\nowl\njay\nsparrow\nthrush\nblackbird\nswallow\n",
     {"--level", "expert"}, nullptr, 77, nullptr, 0, 0, true},
};

// Writes a decoy into the first run of three fill cells across a row: the first three
// letters of a listed word that are no listed word themselves.
std::string WithDecoyInTheFill(const std::string& bytes) {
  auto st = std::make_unique<PuzzleState>();
  EXPECT_TRUE(ReadPuzzleFile(bytes, *st).ok);
  std::string decoy;
  for (int i = 1; i <= st->WordCount && decoy.empty(); ++i) {
    const std::string& word = st->GridWords[static_cast<std::size_t>(i)];
    bool listed = false;
    for (int j = 1; j <= st->WordCount; ++j) listed = listed || st->GridWords[static_cast<std::size_t>(j)] == word.substr(0, 3);
    if (word.size() >= 4 && !listed) decoy = word.substr(0, 3);
  }
  const auto fill = [&](int col, int row) {
    return col <= st->GridCols && st->CellLetter[static_cast<std::size_t>(col)][static_cast<std::size_t>(row)].empty() &&
           !st->Hole(col, row);
  };
  for (int row = 1; row <= st->GridRows; ++row)
    for (int col = 1; col + 2 <= st->GridCols; ++col) {
      if (!fill(col, row) || !fill(col + 1, row) || !fill(col + 2, row)) continue;
      for (int k = 0; k < 3; ++k)
        st->PuzzleLines[static_cast<std::size_t>(row)][static_cast<std::size_t>(3 * (col - 1 + k))] =
            decoy[static_cast<std::size_t>(k)];
      st->Decoys = {decoy};
      return WritePuzzleFile(*st);
    }
  ADD_FAILURE() << "no three fill cells in a row";
  return bytes;
}

// The files the features' options name, in `dir`.
void WriteFeatureFiles(const std::filesystem::path& dir) {
  WriteBytes(dir / "secret.txt", "kiwi\nfig\n");
  WriteBytes(dir / "mask.txt", "#######\n## # ##\n#######\n#.#.#.#\n#######\n");
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
  cairo_t* cr = cairo_create(picture);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_rectangle(cr, 0, 0, 20, 40);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(picture, (dir / "half.png").c_str());
  cairo_surface_destroy(picture);
}

// A run in a folder that holds the feature's files and MADE.puz, made by make.
struct Made : CliRun {
  explicit Made(const Feature& f) {
    WriteFeatureFiles(dir.path());
    WriteBytes(dir.path() / "words.txt", f.words);
    std::vector<std::string> args = {"make", "--seed", std::to_string(f.seed), "-o", "MADE.puz"};
    args.insert(args.end(), f.make.begin(), f.make.end());
    args.push_back("words.txt");
    made_status = Run(args);
    made_err = err.str();
    bytes = ReadBytes(dir.path() / "MADE.puz");
    if (f.decoys > 0) {
      bytes = WithDecoyInTheFill(bytes);
      WriteBytes(dir.path() / "MADE.puz", bytes);
    }
  }
  // Runs a command on the made file; its standard output.
  std::string Out(std::vector<std::string> args) {
    const int status = Run(args);
    EXPECT_EQ(status, 0) << err.str();
    return out.str();
  }
  std::filesystem::path Path(const std::string& name) const { return dir.path() / name; }
  int made_status = -1;
  std::string made_err;
  std::string bytes;
};

void LoadOnScreens(TestApp& t, const std::string& name) {
  if (t.app.st.PuzzleSaved == 0) t.keys.Press("1");  // over the puzzle not saved
  t.keys.Type(name).Press(key::Enter);
  LoadCommand(t.app);
}

void SaveOnScreens(TestApp& t, const std::string& name) {
  t.keys.Type(name).Press(key::Enter);
  SaveCommand(t.app);
}

// Types each word a key a character, as a keyboard sends UTF-8.
void TypeWord(ScriptedDevice& keys, const std::string& word) {
  for (std::size_t i = 0; i < word.size();) {
    std::size_t n = 1;
    const auto lead = static_cast<unsigned char>(word[i]);
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    keys.Press(word.substr(i, n));
    i += n;
  }
  keys.Press(key::Enter);
}

// Creates a puzzle on the screens from `words` (a word file's lines) and answers every
// question of the road; false when nothing was made.
bool CreateOnScreens(TestApp& t, const std::string& words) {
  t.keys.Type("TYPED").Press(key::Enter).Press("1");
  std::istringstream lines(words);
  for (std::string word; std::getline(lines, word);) TypeWord(t.keys, word);
  t.keys.Press("/");
  t.app.st.MenuChoice = "1";
  ConfirmCreateNew(t.app);
  return t.app.st.PuzzlePresent == 1;
}

// The full-screen options of the feature, given to the App as the program gives them.
bool ApplyScreenOptions(Made& made, const Feature& f, App& app) {
  std::vector<std::string> args = f.screens;
  made.Run(args, "", /*terminals=*/true);
  if (!made.full_screen_started) return false;
  cli::ApplySessionOptions(made.full_screen, app);
  return true;
}

std::u32string Points(const std::string& utf8) { return uni::Decode(utf8).value_or(U"\uFFFD"); }

// Every word of the JSON has its cells, and its letters as placed read there in the grid.
void ExpectWordsInTheirCells(const JsonValue& puzzle) {
  std::vector<std::u32string> grid;
  for (const JsonValue& row : puzzle["grid"].items) grid.push_back(Points(row.text));
  const std::map<std::string, std::pair<int, int>> steps = {{"E", {0, 1}},    {"S", {1, 0}},  {"SE", {1, 1}},
                                                            {"SW", {1, -1}},  {"W", {0, -1}}, {"N", {-1, 0}},
                                                            {"NW", {-1, -1}}, {"NE", {-1, 1}}};
  for (const JsonValue& w : puzzle["words"].items) {
    SCOPED_TRACE(w["word"].text);
    ASSERT_TRUE(w.Has("start") && w.Has("direction"));
    const std::u32string letters = Points(w["letters"].text);
    const auto [dr, dc] = steps.at(w["direction"].text);
    int row = w["start"]["row"].Int(), col = w["start"]["column"].Int();
    std::u32string read;
    for (std::size_t k = 0; k < letters.size(); ++k, row += dr, col += dc) {
      ASSERT_TRUE(row >= 1 && row <= static_cast<int>(grid.size()));
      const std::u32string& line = grid[static_cast<std::size_t>(row - 1)];
      ASSERT_TRUE(col >= 1 && col <= static_cast<int>(line.size()));
      read += line[static_cast<std::size_t>(col - 1)];
    }
    EXPECT_TRUE(read == letters) << "the grid reads " << uni::Utf8(read) << " there";
  }
}

std::multiset<std::string> JsonWords(const JsonValue& puzzle) {
  std::multiset<std::string> words;
  for (const JsonValue& w : puzzle["words"].items) words.insert(w["word"].text);
  return words;
}

// The lines of a text with every blank taken out, empty ones left out.
std::vector<std::string> Squeezed(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::string squeezed;
    for (char c : line)
      if (c != ' ' && c != '\f') squeezed += c;
    if (!squeezed.empty()) lines.push_back(squeezed);
  }
  return lines;
}

class CrossPath : public testing::TestWithParam<Feature> {
 protected:
  void SetUp() override {
    made = std::make_unique<Made>(GetParam());
    ASSERT_EQ(made->made_status, 0) << made->made_err;
  }
  // A session in the made file's folder.
  void Into(TestApp& t) const {
    for (const char* name : {"MADE.puz", "secret.txt", "mask.txt", "half.png"})
      std::filesystem::copy_file(made->Path(name), t.app.WorkDir / name);
  }
  std::unique_ptr<Made> made;
};

// make -> .puz: a file the reader takes whole (and the golden's bytes for plain ASCII).
TEST_P(CrossPath, MakeWritesAFileTheReaderTakes) {
  auto st = std::make_unique<PuzzleState>();
  const ReadOutcome outcome = ReadPuzzleFile(made->bytes, *st);
  EXPECT_TRUE(outcome.ok) << outcome.line << ": " << outcome.reason;
  if (GetParam().level_decoys) {
    EXPECT_FALSE(st->Decoys.empty());
  } else {
    EXPECT_EQ(static_cast<int>(st->Decoys.size()), GetParam().decoys);
  }
  if (GetParam().golden != nullptr) {
    EXPECT_TRUE(made->bytes == ReadBytes(test::TestData(GetParam().golden)));
  }
}

// .puz -> screens load -> save: the same bytes.
TEST_P(CrossPath, ScreensLoadThenSaveGivesTheSameBytes) {
  TestApp t;
  Into(t);
  LoadOnScreens(t, "made");
  ASSERT_EQ(t.app.st.PuzzlePresent, 1);
  SaveOnScreens(t, "again");
  EXPECT_TRUE(t.keys.Finished());
  EXPECT_TRUE(ReadBytes(t.app.WorkDir / "AGAIN.puz") == made->bytes);
}

// screens load -> print job: the stream of print --solution.
TEST_P(CrossPath, ScreensPrintJobIsPrintSolution) {
  TestApp t;
  Into(t);
  LoadOnScreens(t, "made");
  t.keys.Press("1").Press("1").Press("0");
  PrintDialog(t.app);
  EXPECT_TRUE(t.keys.Finished());
  EXPECT_TRUE(t.printer.Stream() == made->Out({"print", "--solution", "-o", "-", "MADE.puz"}));
}

// screens load -> a page print file: the text of print --solution -o x.pdf, the name
// and date line included on both.
TEST_P(CrossPath, ScreensPagePrintFileIsPrintSolutionPdf) {
  if (!test::HasPoppler()) GTEST_SKIP() << "pdftotext is not installed";
  ScriptedDevice keys;
  Console con{keys};
  test::TempDir dir;
  PagePrinter printer(dir.path() / "screens.pdf", Paper::A4);
  SeededSource random(1);
  App app(con, printer, random, made->dir.path(), test::BuiltPagesDir());
  app.st.MonitorType = "1";
  app.st.PuzzleSaved = 1;
  keys.Type("made").Press(key::Enter);
  LoadCommand(app);
  ASSERT_EQ(app.st.PuzzlePresent, 1);
  keys.Press("1").Press("1").Press("0");
  PrintDialog(app);
  made->Out({"print", "--solution", "--paper", "a4", "-o", "cli.pdf", "MADE.puz"});
  const std::vector<std::string> screens = test::PdfPageTexts((dir.path() / "screens.pdf").string());
  ASSERT_FALSE(screens.empty());
  EXPECT_EQ(screens, test::PdfPageTexts(made->Path("cli.pdf").string()));
}

// A puzzle created on the screens with the feature, saved: show, print and the JSON
// take the file, and the JSON lists the words typed, each in its cells.
TEST_P(CrossPath, ScreensCreateThenSaveIsShownPrintedAndGivenAsData) {
  const Feature& f = GetParam();
  if (f.why_not_on_screens != nullptr) GTEST_SKIP() << f.why_not_on_screens;
  TestApp t(f.seed);
  Into(t);
  ASSERT_TRUE(ApplyScreenOptions(*made, f, t.app));
  ASSERT_TRUE(CreateOnScreens(t, f.words));
  SaveOnScreens(t, "typed");
  ASSERT_EQ(t.app.st.PuzzleSaved, 1);
  std::filesystem::copy_file(t.app.WorkDir / "TYPED.puz", made->Path("TYPED.puz"));
  if (f.level_decoys) {
    auto typed_file = std::make_unique<PuzzleState>();
    ASSERT_TRUE(ReadPuzzleFile(ReadBytes(made->Path("TYPED.puz")), *typed_file).ok);
    EXPECT_FALSE(typed_file->Decoys.empty()) << "the screens' puzzle at the level has its decoys";
  }

  const std::string shown = made->Out({"show", "TYPED.puz"});
  const std::string shown_made = made->Out({"show", "MADE.puz"});
  EXPECT_EQ(shown.find("\xEF\xBF\xBD"), std::string::npos) << shown;  // no U+FFFD
  made->Out({"print", "-o", "typed.prn", "TYPED.puz"});
  made->Out({"print", "-o", "typed.json", "-o", "made.json", "MADE.puz"});
  made->Out({"print", "-o", "typed.json", "TYPED.puz"});
  const JsonValue typed = JsonReader::Parse(ReadBytes(made->Path("typed.json")));
  const JsonValue from_make = JsonReader::Parse(ReadBytes(made->Path("made.json")));
  ExpectWordsInTheirCells(typed);
  if (f.pick == 0) {
    EXPECT_EQ(JsonWords(typed), JsonWords(from_make));
  } else {
    EXPECT_EQ(static_cast<int>(typed["words"].items.size()), f.pick);
  }
  // show lists the words the hand-out lists (not the secret ones), as for the made file.
  for (const JsonValue& w : typed["words"].items) {
    const bool listed = shown_made.find(w["word"].text) != std::string::npos || f.pick != 0;
    EXPECT_EQ(shown.find(w["word"].text) != std::string::npos, listed) << w["word"].text;
  }
}

// A load after a create in the same session: none of the created puzzle's letters stand
// for the loaded one's.
TEST_P(CrossPath, LoadAfterACreateKeepsTheFilesLetters) {
  TestApp t;
  Into(t);
  ASSERT_TRUE(CreateOnScreens(t, "\xC3\x8Atre\nc\xC5\x93ur\n\xC3\xA0la\n"));  // être cœur àla
  LoadOnScreens(t, "made");
  ASSERT_EQ(t.app.st.PuzzlePresent, 1);
  auto fresh = std::make_unique<PuzzleState>();
  ASSERT_TRUE(ReadPuzzleFile(made->bytes, *fresh).ok);
  for (int i = 1; i <= fresh->WordCount; ++i)
    EXPECT_EQ(t.app.st.Letters.Decode(t.app.st.WordList[i]), fresh->Letters.Decode(fresh->WordList[i]));
  for (int r = 1; r <= fresh->GridRows; ++r)
    EXPECT_EQ(t.app.st.Letters.Decode(t.app.st.PuzzleLines[r]), fresh->Letters.Decode(fresh->PuzzleLines[r]));
}

// .puz -> play: every word, secret ones too, is found by choosing its first and last
// letters where the file placed it, and then the game has them all.
TEST_P(CrossPath, PlayFindsEveryWordWhereItLies) {
  auto st = std::make_unique<PuzzleState>();
  ASSERT_TRUE(ReadPuzzleFile(made->bytes, *st).ok);
  play::Game game(*st);
  for (const WordPlace& w : WordPlaces(*st)) {
    ASSERT_TRUE(w.placed) << w.word;
    const play::Judgement judged =
        game.Select(play::Spot{w.start_col, w.start_row}, play::Spot{w.end_col, w.end_row});
    EXPECT_EQ(judged.verdict, play::Verdict::kFound) << w.word;
  }
  EXPECT_EQ(game.ListedFound(), game.Listed());
  EXPECT_EQ(game.SecretFound(), game.Secret());
}

// .puz -> JSON and CSV: every word has its cells, its letters read there, and the CSV
// places each word where the JSON does.
TEST_P(CrossPath, JsonAndCsvGiveEveryWordItsCells) {
  made->Out({"print", "-o", "x.json", "-o", "x.csv", "MADE.puz"});
  const JsonValue puzzle = JsonReader::Parse(ReadBytes(made->Path("x.json")));
  ExpectWordsInTheirCells(puzzle);
  auto file = std::make_unique<PuzzleState>();
  ASSERT_TRUE(ReadPuzzleFile(made->bytes, *file).ok);
  EXPECT_EQ(puzzle["difficulty"]["decoys"].Int(), static_cast<int>(file->Decoys.size()));
  std::istringstream csv(ReadBytes(made->Path("x.csv")));
  std::string line;
  std::getline(csv, line);
  std::size_t k = 0;
  while (std::getline(csv, line)) {
    ASSERT_LT(k, puzzle["words"].items.size());
    const JsonValue& w = puzzle["words"].items[k++];
    const std::string place = std::to_string(w["start"]["row"].Int()) + "," +
                              std::to_string(w["start"]["column"].Int()) + "," + w["direction"].text + "," +
                              std::to_string(Points(w["letters"].text).size()) + "\r";
    EXPECT_EQ(line, w["word"].text + "," + place);
  }
  EXPECT_EQ(k, puzzle["words"].items.size());
}

// .puz -> ipuz -> show, print and data: the same puzzle, and written again the same file.
TEST_P(CrossPath, IpuzReadsBackAsTheSamePuzzle) {
  made->Out({"print", "-o", "x.ipuz", "-o", "puz.json", "-o", "puz.prn", "--solution", "MADE.puz"});
  made->Out({"print", "-o", "again.ipuz", "-o", "ipuz.json", "-o", "ipuz.prn", "--solution", "x.ipuz"});
  EXPECT_EQ(ReadBytes(made->Path("ipuz.json")), ReadBytes(made->Path("puz.json")));
  EXPECT_EQ(ReadBytes(made->Path("ipuz.prn")), ReadBytes(made->Path("puz.prn")));
  EXPECT_EQ(ReadBytes(made->Path("again.ipuz")), ReadBytes(made->Path("x.ipuz")));
  EXPECT_EQ(made->Out({"show", "--solution", "x.ipuz"}), made->Out({"show", "--solution", "MADE.puz"}));
}

// .puz -> a book: its puzzle page holds the same grid.
TEST_P(CrossPath, BookPageHoldsTheSameGrid) {
  if (!test::HasPoppler()) GTEST_SKIP() << "pdftotext is not installed";
  made->Out({"print", "-o", "x.json", "MADE.puz"});
  const JsonValue puzzle = JsonReader::Parse(ReadBytes(made->Path("x.json")));
  ASSERT_EQ(made->Run({"book", "-o", "b.pdf", "MADE.puz"}), 0) << made->err.str();
  const std::vector<std::string> pages = test::PdfPageTexts(made->Path("b.pdf").string());
  ASSERT_GE(pages.size(), 2u);
  const bool lower =
      GetParam().make.end() != std::find(GetParam().make.begin(), GetParam().make.end(), "--lowercase");
  std::vector<std::string> rows;
  for (const JsonValue& row : puzzle["grid"].items) {
    std::string squeezed;
    for (char c : row.text)
      if (c != ' ') squeezed += lower && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    rows.push_back(squeezed);
  }
  // The first page that shows the grid's first row is the puzzle's page: every row is there.
  for (const std::string& page : pages) {
    const std::vector<std::string> lines = Squeezed(page);
    if (std::find(lines.begin(), lines.end(), rows.front()) == lines.end()) continue;
    for (const std::string& row : rows)
      EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << "row " << row << " in\n" << page;
    return;
  }
  ADD_FAILURE() << "no page of the book shows the row " << rows.front();
}

INSTANTIATE_TEST_SUITE_P(Features, CrossPath, testing::ValuesIn(kFeatures),
                         [](const testing::TestParamInfo<Feature>& info) { return info.param.name; });

}  // namespace
}  // namespace gq
