// The file of a puzzle made by the real generator from a fixed seed, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "console/keys.h"
#include "files/puz_limits.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"
#include "files/save_load.h"
#include "generator/make_puzzle.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::TestApp;

// The words as word entry hands them to the generator: WordCount one above.
void MakeSeededPuzzle(TestApp& t) {
  const char* words[] = {"WORD SEARCH", "PUZZLE", "GRID", "LETTER", "DIAGONAL", "ACROSS",
                         "DOWN",        "HIDDEN", "FIND", "CIRCLE", "X-RAY",    "QUILL"};
  auto& st = t.app.st;
  st.PuzzleName = "SEEDED GOLDEN";
  int n = 0;
  for (const char* word : words) {
    ++n;
    st.WordList[n] = word;
    for (const char* c = word; *c != '\0'; ++c)
      if (*c != ' ' && *c != '-') st.GridWords[n] += *c;
  }
  st.WordCount = n + 1;
  MakePuzzle(t.app);
}

TEST(SeededPuzzleFile, MatchesItsGoldenFileByteForByte) {
  TestApp t(20261222);
  MakeSeededPuzzle(t);
  ASSERT_EQ(t.app.st.PuzzlePresent, 1);
  ASSERT_EQ(t.app.st.WordCount, 12);
  std::string bytes = WritePuzzleFile(t.app.st);
  EXPECT_EQ(test::CrLfLines(bytes).size(), static_cast<std::size_t>(PuzzleFileLines(t.app.st.GridRows)));

  auto path = test::TestData("seeded_12_words.puz");
  if (std::getenv("GQ_UPDATE_GOLDEN") != nullptr) test::WriteBytes(path, bytes);
  EXPECT_TRUE(test::ReadBytes(path) == bytes) << "differs from " << path;
}

// The built-in words to avoid are on by default: this puzzle's fill spells none, so it
// keeps its bytes with them.
TEST(SeededPuzzleFile, TheBuiltInWordsToAvoidLeaveItAsItIs) {
  TestApp t(20261222);
  t.app.AvoidWords = test::BuiltInAvoidWords();
  ASSERT_GT(t.app.AvoidWords.size(), 20u);
  MakeSeededPuzzle(t);
  EXPECT_TRUE(test::ReadBytes(test::TestData("seeded_12_words.puz")) == WritePuzzleFile(t.app.st));
}

TEST(SeededPuzzleFile, SavedThroughTheCommandAndLoadedBackItIsTheSamePuzzle) {
  TestApp t(20261222);
  MakeSeededPuzzle(t);
  auto made = std::make_unique<PuzzleState>(t.app.st);
  t.keys.Press("x");  // the listing of an empty directory
  t.keys.Type("seeded").Press(key::Enter);
  SaveCommand(t.app);
  EXPECT_EQ(test::ReadBytes(t.app.WorkDir / "SEEDED.puz"),
            test::ReadBytes(test::TestData("seeded_12_words.puz")));
  t.app.st.ClearGrids();
  t.app.st.FileMissing = 0;  // the main loop clears it after every command
  t.keys.Type("seeded").Press(key::Enter);
  LoadCommand(t.app);
  test::ExpectSamePuzzle(*made, t.app.st);
}

}  // namespace
}  // namespace gq
