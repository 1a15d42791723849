// --size, --shape, --effort and --pick on the command line: bad values, the shape through
// the puzzle file and the pages, and the words picked.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "cli/cli_run.h"
#include "core/state.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"
#include "render/page_layout.h"

namespace gq {
namespace {

using test::CliRun;
using test::ReadBytes;
using test::WriteBytes;

const char* kZoo =
    "ELEPHANT\nGIRAFFE\nZEBRA\nLION\nTIGER\nMONKEY\nPENGUIN\nKANGAROO\nLEOPARD\nCHEETAH\nHIPPO\nRHINO\n"
    "GORILLA\nCAMEL\nPANDA\nKOALA\nOTTER\nBEAVER\nBADGER\nFERRET\n";

std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The first bytes of a PNG file claiming a picture of w x h pixels, and nothing after.
std::string PngHeader(std::uint32_t w, std::uint32_t h) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>(v >> shift & 0xFF);
  bytes += std::string("\x08\x02\0\0\0", 5);
  return bytes;
}

TEST(CliGridOptions, BadValuesAreRefusedAndNothingIsWritten) {
  const struct {
    std::vector<std::string> args;
    int status;
    std::string first_line;
  } cases[] = {
      {{"--size", "0x5"}, 2, "gridquill: make: option '--size': a grid has 1 to 26 columns, not 0"},
      {{"--size", "27x10"}, 2, "gridquill: make: option '--size': a grid has 1 to 26 columns, not 27"},
      {{"--size", "10x100"}, 2, "gridquill: make: option '--size': a grid has 1 to 99 rows, not 100"},
      {{"--size", "10x"},
       2,
       "gridquill: make: option '--size' needs COLSxROWS (1 to 26 columns, 1 to 99 rows) or auto, not '10x'"},
      {{"--size", "axb"},
       2,
       "gridquill: make: option '--size' needs COLSxROWS (1 to 26 columns, 1 to 99 rows) or auto, not 'axb'"},
      {{"--shape", "hart"},
       2,
       "gridquill: make: option '--shape' needs a shape (circle, diamond, heart, star, triangle, hexagon) or "
       "a "
       "mask file, and there is no file 'hart'"},
      {{"--shape", "missing.txt"},
       2,
       "gridquill: make: option '--shape' needs a shape (circle, diamond, heart, star, triangle, hexagon) or "
       "a "
       "mask file, and there is no file 'missing.txt'"},
      {{"--shape", "empty.txt"},
       1,
       "gridquill: empty.txt: the mask has no cell (a cell is any character but a blank or '.')"},
      {{"--shape", "wide.txt"},
       1,
       "gridquill: wide.txt: the mask is 27 cells wide; a grid takes at most 26 columns"},
      {{"--shape", "fake.png"}, 1, "gridquill: fake.png: not a PNG image"},
      {{"--shape", "huge.png"},
       1,
       "gridquill: huge.png: the picture is 10000 x 10000 pixels; a shape picture takes at most 4096 x 4096"},
      {{"--effort", "0"},
       2,
       "gridquill: make: option '--effort' needs a number from 0.01 to 100 (1 is the usual search), not '0'"},
      {{"--pick", "0"}, 2, "gridquill: make: option '--pick' needs a number of words from 1 to 201, not '0'"},
      {{"--pick", "21"}, 1, "gridquill: w.txt: --pick 21 asks for more words than the list's 20"},
  };
  for (const auto& c : cases) {
    CliRun run;
    WriteBytes(run.dir.path() / "w.txt", kZoo);
    WriteBytes(run.dir.path() / "empty.txt", "...\n. .\n\n");
    WriteBytes(run.dir.path() / "wide.txt", std::string(27, '#') + "\n");
    WriteBytes(run.dir.path() / "fake.png", "#####\n#####\n");
    WriteBytes(run.dir.path() / "huge.png", PngHeader(10000, 10000));
    std::vector<std::string> args = {"make"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"-o", "out.puz", "-o", "out.pdf", "w.txt"});
    EXPECT_EQ(run.Run(args), c.status) << c.first_line;
    const std::string tail = c.status == 2 ? "\nTry 'gridquill --help'.\n" : "\n";
    EXPECT_EQ(run.err.str(), c.first_line + tail);
    EXPECT_EQ(Names(run.dir.path()),
              (std::vector<std::string>{"empty.txt", "fake.png", "huge.png", "w.txt", "wide.txt"}));
  }
}

TEST(CliGridOptions, AListThatDoesNotFitIsRefusedWithItsWordsAndALargerSize) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", kZoo);
  ASSERT_EQ(run.Run({"make", "--seed", "4", "--size", "9x9", "--effort", "0.05", "-o", "x.puz", "w.txt"}), 1);
  const std::string err = run.err.str();
  EXPECT_TRUE(err.starts_with("gridquill: w.txt: no place in the grid for: ")) << err;
  EXPECT_NE(err.find(" takes them all\n"), std::string::npos) << err;
  EXPECT_EQ(Names(run.dir.path()), std::vector<std::string>{"w.txt"});
  // The size named is one the search found for this seed (another seed may find a smaller
  // one), and it does take them.
  ASSERT_EQ(run.Run({"make", "--seed", "4", "--size", "7x7", "-o", "x.puz", "w.txt"}), 1);
  EXPECT_EQ(run.err.str(),
            "gridquill: w.txt: longer than any line of the grid: ELEPHANT, KANGAROO; --size 11x11 takes them all\n");
  EXPECT_EQ(run.Run({"make", "--seed", "4", "--size", "11x11", "-o", "x.puz", "w.txt"}), 0) << run.err.str();
}

// A list a cheap count refuses names the count and a size that takes it; a list no grid
// of 26 columns takes is refused by --size auto with the grown grid that does.
TEST(CliGridOptions, RefusalsNameTheCountAndAGridThatTakesTheWords) {
  CliRun run;
  std::string tens;
  for (int i = 0; i < 40; ++i) {
    tens += std::string{static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26)} + "RSTUVWXY\n";
  }
  WriteBytes(run.dir.path() / "tens.txt", tens);
  ASSERT_EQ(run.Run({"make", "--seed", "2", "--size", "10x10", "-o", "x.puz", "tens.txt"}), 1);
  std::string err = run.err.str();
  EXPECT_TRUE(err.starts_with("gridquill: tens.txt: no place in the grid for: ")) << err;
  EXPECT_NE(err.find(" (40 words of 10 letters, and the grid has 22 lines of 10 cells); --size "), std::string::npos)
      << err;
  EXPECT_TRUE(err.ends_with(" takes them all\n")) << err;

  std::string nines;
  for (int i = 0; i < 201; ++i) {
    nines += std::string{static_cast<char>('A' + i % 26), static_cast<char>('A' + i / 26 % 26)} + "KLMNOPQ\n";
  }
  WriteBytes(run.dir.path() / "nines.txt", nines);
  run.err.str("");
  ASSERT_EQ(run.Run({"make", "--seed", "2", "--size", "auto", "--effort", "0.02", "-o", "x.puz", "nines.txt"}), 1);
  err = run.err.str();
  EXPECT_NE(err.find("; --size auto goes no wider than 26 columns; without --size the grid grows to 26x"),
            std::string::npos)
      << err;
  EXPECT_EQ(Names(run.dir.path()), (std::vector<std::string>{"nines.txt", "tens.txt"}));
}

// A shape travels in the puzzle file: saved, loaded and printed again it gives the same
// bytes, its holes blank.
TEST(CliGridOptions, AShapeIsSavedLoadedAndPrintedByteForByte) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", kZoo);
  ASSERT_EQ(run.Run({"make", "--seed", "6", "--shape", "heart", "--size", "16x16", "-o", "h.puz", "-o",
                     "h.prn", "w.txt"}),
            0)
      << run.err.str();
  const std::string bytes = ReadBytes(run.dir.path() / "h.puz");
  EXPECT_TRUE(bytes.ends_with("\r\nSHAPE: heart 16x16\r\n"));
  auto st = std::make_unique<PuzzleState>();
  const ReadOutcome read = ReadPuzzleFile(bytes, *st);
  ASSERT_TRUE(read.ok) << read.line << ": " << read.reason;
  EXPECT_EQ(WritePuzzleFile(*st), bytes);
  EXPECT_TRUE(st->Hole(1, 16));  // the heart's point leaves the bottom corners empty
  EXPECT_FALSE(st->Hole(8, 8));
  ASSERT_EQ(run.Run({"print", "--solution", "-o", "again.prn", "h.puz"}), 0) << run.err.str();
  EXPECT_EQ(ReadBytes(run.dir.path() / "again.prn"), ReadBytes(run.dir.path() / "h.prn"));
  // show leaves the holes blank, with the solution too (where fill letters are dots).
  for (const char* solution : {"--solution", "--color=never"}) {
    ASSERT_EQ(run.Run({"show", solution, "h.puz"}), 0) << run.err.str();
    std::vector<std::string> lines;
    std::string line;
    for (char c : run.out.str()) {
      if (c == '\n') {
        lines.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    ASSERT_GT(lines.size(), 18u);
    // The grid from the third line: row 15 of a heart is its point, four cells wide.
    const std::string& point = lines[2 + 14];
    EXPECT_EQ(point.find_first_not_of(' '), 3u * 6) << point;
    EXPECT_EQ(point.size(), 3u * 9 + 1) << point;
    EXPECT_EQ(lines[2].substr(0, 3), "   ");  // row 1, column 1: a hole
  }
}

TEST(CliGridOptions, TheReaderTakesBlankCellsOnlyAsTheHolesOfAShape) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", kZoo);
  ASSERT_EQ(run.Run({"make", "--seed", "6", "--shape", "circle", "--size", "14x14", "-o", "c.puz", "w.txt"}),
            0)
      << run.err.str();
  const std::string bytes = ReadBytes(run.dir.path() / "c.puz");
  const std::string shape_line = "SHAPE: circle 14x14\r\n";
  ASSERT_TRUE(bytes.ends_with(shape_line));
  const std::string without = bytes.substr(0, bytes.size() - shape_line.size());
  const struct {
    std::string bytes;
    const char* reason;
  } cases[] = {
      {without, "blank cell in the puzzle lines of a grid without a shape"},
      {without + "SHAPE: circle 14x15\r\n", "shape line of another size than the grid"},
      {without + "SHAPE: 14x14\r\n", "shape line without a shape's name and size"},
  };
  for (const auto& c : cases) {
    auto st = std::make_unique<PuzzleState>();
    const ReadOutcome read = ReadPuzzleFile(c.bytes, *st);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.reason, c.reason);
  }
}

// The picture of the puzzle page: the centre of every hole is blank paper, and the cells
// carry letters.
TEST(CliGridOptions, TheDrawnPageLeavesTheHolesBlank) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", kZoo);
  ASSERT_EQ(run.Run({"make", "--seed", "6", "--shape", "diamond", "--size", "15x15", "--paper", "a4",
                     "--no-header", "-o", "d.puz", "-o", "d.png", "w.txt"}),
            0)
      << run.err.str();
  auto st = std::make_unique<PuzzleState>();
  ASSERT_TRUE(ReadPuzzleFile(ReadBytes(run.dir.path() / "d.puz"), *st).ok);
  cairo_surface_t* page = cairo_image_surface_create_from_png((run.dir.path() / "d-1.png").c_str());
  ASSERT_EQ(cairo_surface_status(page), CAIRO_STATUS_SUCCESS);
  const render::GridLayout g = render::LayoutGrid(st->GridCols, st->GridRows, Paper::A4);
  const double scale = 150.0 / 72.0;  // PNG pages are drawn at 150 dpi
  const unsigned char* data = cairo_image_surface_get_data(page);
  const int stride = cairo_image_surface_get_stride(page);
  // Whether the square of half a cell round the cell's centre holds any ink.
  auto inked = [&](int col, int row) {
    const int cx = static_cast<int>(g.CentreX(col) * scale), cy = static_cast<int>(g.CentreY(row) * scale);
    const int half = static_cast<int>(g.cell * scale / 4);
    for (int y = cy - half; y <= cy + half; ++y)
      for (int x = cx - half; x <= cx + half; ++x) {
        const auto p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
        if ((p & 0xFFFFFF) != 0xFFFFFF) return true;
      }
    return false;
  };
  int holes = 0;
  for (int row = 1; row <= st->GridRows; ++row)
    for (int col = 1; col <= st->GridCols; ++col) {
      EXPECT_EQ(inked(col, row), !st->Hole(col, row)) << col << "," << row;
      holes += st->Hole(col, row) ? 1 : 0;
    }
  EXPECT_GT(holes, 0);
  cairo_surface_destroy(page);
}

TEST(CliGridOptions, PickTakesThatManyDistinctWordsByTheSeedAndListsOnlyThose) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", kZoo);
  ASSERT_EQ(run.Run({"make", "--seed", "12", "--pick", "6", "-o", "p.puz", "-o", "p.txt", "w.txt"}), 0)
      << run.err.str();
  auto st = std::make_unique<PuzzleState>();
  ASSERT_TRUE(ReadPuzzleFile(ReadBytes(run.dir.path() / "p.puz"), *st).ok);
  ASSERT_EQ(st->WordCount, 6);
  const std::string all = kZoo;
  std::set<std::string> picked;
  for (int i = 1; i <= 6; ++i) {
    picked.insert(st->WordList[i]);
    EXPECT_NE(all.find(st->WordList[i] + "\n"), std::string::npos) << st->WordList[i];
  }
  EXPECT_EQ(picked.size(), 6u);
  // The pages name the picked words and none of the others (the grid's letters stand
  // apart, so no word reads in them as text).
  const std::string pages = ReadBytes(run.dir.path() / "p.txt");
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t end = all.find('\n', start);
    const std::string word = all.substr(start, end - start);
    EXPECT_EQ(pages.find(word) != std::string::npos, picked.count(word) == 1) << word;
    start = end + 1;
  }
  ASSERT_EQ(run.Run({"make", "--seed", "12", "--pick", "6", "-o", "q.puz", "w.txt"}), 0);
  EXPECT_EQ(ReadBytes(run.dir.path() / "q.puz"), ReadBytes(run.dir.path() / "p.puz"));
}

TEST(CliGridOptions, TheFullScreenProgramGetsTheSizeAndShape) {
  CliRun run;
  ASSERT_EQ(run.Run({"--size", "12x14", "--shape", "star", "--effort", "2.5", "--pick", "4"}, "",
                    /*terminals=*/true),
            0);
  ASSERT_TRUE(run.full_screen_started);
  EXPECT_EQ(run.full_screen.pick, 4);
  EXPECT_EQ(run.full_screen.layout.size, GridRequest::Size::kFixed);
  EXPECT_EQ(run.full_screen.layout.cols, 12);
  EXPECT_EQ(run.full_screen.layout.rows, 14);
  EXPECT_EQ(run.full_screen.layout.shape, "star");
  EXPECT_EQ(run.full_screen.layout.effort, 2.5);
  CliRun bad;
  EXPECT_EQ(bad.Run({"--pick", "202"}, "", /*terminals=*/true), 2);
  EXPECT_FALSE(bad.full_screen_started);
  EXPECT_EQ(bad.err.str(),
            "gridquill: option '--pick' needs a number of words from 1 to 201, not '202'\n"
            "Try 'gridquill --help'.\n");
}

}  // namespace
}  // namespace gq

namespace gq {
namespace {

// Secret words are placed and kept in the file, left off the hand-outs with a count, and
// named apart with the solution.
TEST(CliSecretWords, ArePlacedButLeftOffTheHandOutsList) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", kZoo);
  WriteBytes(run.dir.path() / "s.txt", "ocelot\nlynx\n");
  ASSERT_EQ(run.Run({"make", "--seed", "2", "--size", "15x15", "--secret", "s.txt", "-o", "s.puz", "-o",
                     "s.txt.prn", "w.txt"}),
            0)
      << run.err.str();
  const std::string bytes = ReadBytes(run.dir.path() / "s.puz");
  EXPECT_TRUE(bytes.ends_with("\r\nSECRET: OCELOT, LYNX\r\n"));
  auto st = std::make_unique<PuzzleState>();
  const ReadOutcome read = ReadPuzzleFile(bytes, *st);
  ASSERT_TRUE(read.ok) << read.line << ": " << read.reason;
  EXPECT_EQ(st->WordCount, 22);
  EXPECT_EQ(st->HandOutWords(), 20);
  EXPECT_EQ(WritePuzzleFile(*st), bytes);
  // The printed word list: the twenty words, then the count, and neither secret word.
  const std::string pages = ReadBytes(run.dir.path() / "s.txt.prn");
  const std::string list = pages.substr(pages.rfind("WORD LIST: W"));
  EXPECT_EQ(list.find("OCELOT"), std::string::npos);
  EXPECT_EQ(list.find("LYNX"), std::string::npos);
  EXPECT_NE(list.find("         ZEBRA\r\n\r\n         AND 2 SECRET WORDS\r\n"), std::string::npos) << list;
  ASSERT_EQ(run.Run({"show", "s.puz"}), 0);
  EXPECT_TRUE(run.out.str().ends_with("\nand 2 secret words\n")) << run.out.str();
  ASSERT_EQ(run.Run({"show", "--solution", "--color=never", "s.puz"}), 0);
  EXPECT_TRUE(run.out.str().ends_with("\nand 2 secret words: OCELOT, LYNX\n")) << run.out.str();
  // Both are in the grid, once each, like any listed word.
  for (const std::string word : {"OCELOT", "LYNX"}) {
    bool found = false;
    for (int i = 1; i <= st->WordCount; ++i)
      found =
          found || st->GridWords[i] == word || st->GridWords[i] == std::string(word.rbegin(), word.rend());
    EXPECT_TRUE(found) << word;
  }
}

// The capacity counts the words the puzzle holds: the ones --pick keeps and the secret
// ones, not the whole list the pick draws from.
TEST(CliSecretWords, CountBesideTheWordsThePickKeeps) {
  std::string secret;
  for (int i = 0; i < 200; ++i) secret += std::string{'Q', static_cast<char>('A' + i / 26), static_cast<char>('A' + i % 26)} + "\n";
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", "cat\ndog\nemu\n");
  WriteBytes(run.dir.path() / "s.txt", secret);
  ASSERT_EQ(run.Run({"make", "--seed", "2", "--pick", "1", "--secret", "s.txt", "-o", "s.puz", "w.txt"}), 0)
      << run.err.str();
  auto st = std::make_unique<PuzzleState>();
  const ReadOutcome read = ReadPuzzleFile(ReadBytes(run.dir.path() / "s.puz"), *st);
  ASSERT_TRUE(read.ok) << read.line << ": " << read.reason;
  EXPECT_EQ(st->WordCount, 201);
  EXPECT_EQ(st->HandOutWords(), 1);
  // One word more than a puzzle holds is still refused, naming the secret file's line.
  WriteBytes(run.dir.path() / "s.txt", secret + "QZZ\n");
  EXPECT_EQ(run.Run({"make", "--seed", "2", "--pick", "1", "--secret", "s.txt", "-o", "t.puz", "w.txt"}), 1);
  EXPECT_EQ(run.err.str(), "gridquill: s.txt:201: a 202nd word: a puzzle takes at most 201 words\n");
}

TEST(CliSecretWords, ASecretWordAlsoInTheListIsRefused) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", kZoo);
  WriteBytes(run.dir.path() / "s.txt", "lynx\nzebra\n");
  ASSERT_EQ(run.Run({"make", "--seed", "2", "--secret", "s.txt", "-o", "s.puz", "w.txt"}), 1);
  EXPECT_TRUE(run.err.str().starts_with("gridquill: s.txt:2: ")) << run.err.str();
  EXPECT_EQ(Names(run.dir.path()), (std::vector<std::string>{"s.txt", "w.txt"}));
}

// The full-screen program reads its secret words at start-up by the word-file rules, and
// does not start on a file it cannot take.
TEST(CliSecretWords, TheFullScreenProgramReadsThemAtStartUp) {
  const struct {
    const char* file;  // nullptr: no file there
    int status;
    std::string err;  // its start
  } cases[] = {
      {"ocelot\n# big cats\nlynx\n", 0, ""},
      {"ocelot\nlynx\nocelot\n", 1, "gridquill: s.txt:3: "},
      {"# nothing\n", 1, "gridquill: s.txt: no words in the list\n"},
      {nullptr, 1, "gridquill: s.txt: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file == nullptr ? "missing" : c.file);
    CliRun run;
    if (c.file != nullptr) WriteBytes(run.dir.path() / "s.txt", c.file);
    EXPECT_EQ(run.Run({"--secret", "s.txt"}, "", /*terminals=*/true), c.status);
    EXPECT_TRUE(run.err.str().starts_with(c.err)) << run.err.str();
    EXPECT_EQ(run.full_screen_started, c.status == 0);
    if (c.status == 0) {
      EXPECT_EQ(run.full_screen.secret_words, (std::vector<std::string>{"OCELOT", "LYNX"}));
    }
  }
}

}  // namespace
}  // namespace gq

namespace gq {
namespace {

// A picture's dark pixels are the cells: a black square on white, in the picture's left
// half, scaled to the grid, gives cells there and holes to its right.
TEST(CliPictureShape, DarkPixelsAreTheCells) {
  CliRun run;
  WriteBytes(run.dir.path() / "w.txt", "OWL\nEMU\nYAK\nELK\n");
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
  cairo_t* cr = cairo_create(picture);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_rectangle(cr, 0, 0, 20, 40);
  cairo_fill(cr);
  cairo_destroy(cr);
  ASSERT_EQ(cairo_surface_write_to_png(picture, (run.dir.path() / "half.png").c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(picture);
  ASSERT_EQ(run.Run({"make", "--seed", "3", "--shape", "half.png", "--size", "8x6", "-o", "h.puz", "w.txt"}),
            0)
      << run.err.str();
  auto st = std::make_unique<PuzzleState>();
  ASSERT_TRUE(ReadPuzzleFile(ReadBytes(run.dir.path() / "h.puz"), *st).ok);
  EXPECT_EQ(st->Shape, "mask");
  for (int row = 1; row <= 6; ++row)
    for (int col = 1; col <= 8; ++col) EXPECT_EQ(st->Hole(col, row), col > 4) << col << "," << row;
}

}  // namespace
}  // namespace gq
