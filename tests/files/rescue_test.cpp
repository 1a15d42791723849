// The rescue copy of an unsaved puzzle written when the program is stopped.
#include "files/rescue.h"

#include <gtest/gtest.h>

#include <memory>

#include "files/disk.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::TestApp;
namespace fs = std::filesystem;

// Each test starts with the three-word puzzle in memory, present and unsaved, which is the state
// that calls for a rescue. A test then changes one condition, calls RescueUnsavedPuzzle, and
// checks the returned path, the problem text and the folder.
class RescueTest : public testing::Test {
 protected:
  RescueTest() { test::ThreeWordPuzzle(t.app.st); }
  fs::path Dir() const { return t.app.WorkDir; }
  TestApp t;
  // Starts as non-empty text so that a test expecting "" proves the call cleared it.
  std::string problem = "not cleared";
};

TEST_F(RescueTest, WritesAnUnsavedPuzzleToAFileThePromptCanLoad) {
  std::string written = RescueUnsavedPuzzle(t.app, problem);
  EXPECT_EQ(written, (Dir() / "RESCUE.puz").string());
  EXPECT_EQ(problem, "");
  auto back = std::make_unique<PuzzleState>();
  ASSERT_TRUE(ReadPuzzleFile(test::ReadBytes(written), *back).ok);
  test::ExpectSamePuzzle(t.app.st, *back);
}

TEST_F(RescueTest, NothingIsWrittenWhenNothingIsUnsaved) {
  t.app.st.PuzzleSaved = 1;
  EXPECT_EQ(RescueUnsavedPuzzle(t.app, problem), "");
  // Unsaved again, so that only the absent puzzle can stop the second call.
  t.app.st.PuzzleSaved = 0;
  t.app.st.PuzzlePresent = 0;  // words being typed for a puzzle not yet made
  EXPECT_EQ(RescueUnsavedPuzzle(t.app, problem), "");
  // A failed rescue returns an empty name as well; the empty problem text is what tells "nothing
  // to do" from a failure.
  EXPECT_EQ(problem, "");
  EXPECT_TRUE(fs::is_empty(Dir()));
}

// The names are tried as RESCUE, RESCUEA, RESCUEB. The second file differs from RESCUEA.puz in
// case alone, yet it must still count as taken, even where the file system would allow both.
TEST_F(RescueTest, NeverOverwritesAFileWhateverTheCaseOfItsName) {
  test::WriteBytes(Dir() / "RESCUE.puz", "first");
  test::WriteBytes(Dir() / "rescuea.PUZ", "second");
  EXPECT_EQ(RescueUnsavedPuzzle(t.app, problem), (Dir() / "RESCUEB.puz").string());
  EXPECT_EQ(test::ReadBytes(Dir() / "RESCUE.puz"), "first");
  EXPECT_EQ(test::ReadBytes(Dir() / "rescuea.PUZ"), "second");
}

TEST_F(RescueTest, ANameTakenWhileWritingMovesOnToTheNext) {
  Disk disk;
  int renames = 0;
  // The counter moves only at a Rename step, because && stops earlier for the others. The first
  // rename gets EEXIST, and the second gets 0, meaning no injected error, so the rescue ends at
  // RESCUEA.
  disk.inject = [&](Disk::Step step) { return step == Disk::Step::Rename && ++renames == 1 ? EEXIST : 0; };
  t.app.disk = &disk;
  EXPECT_EQ(RescueUnsavedPuzzle(t.app, problem), (Dir() / "RESCUEA.puz").string());
  EXPECT_FALSE(fs::exists(Dir() / "RESCUE.puz"));
}

TEST_F(RescueTest, StoppedInTheEditorTheExtraSlotIsNotCounted) {
  t.app.st.WordCount = kMaxWords + 1;  // the slot being typed in a full list
  std::string written = RescueUnsavedPuzzle(t.app, problem);
  // Stops here if nothing was written, since the next check indexes the second line of the file.
  ASSERT_NE(written, "") << problem;
  // The fixture holds 3 words, so the file does not load; its count is what counts here.
  EXPECT_EQ(test::CrLfLines(test::ReadBytes(written))[1].substr(0, 5), " 201 ");
  EXPECT_EQ(t.app.st.WordCount, kMaxWords + 1);  // memory is left as it was
}

TEST_F(RescueTest, AFailureIsReportedNotThrown) {
  Disk disk;
  // Fails as a read-only file system would, before any file exists, so the folder must stay empty.
  disk.inject = [](Disk::Step step) { return step == Disk::Step::Create ? EROFS : 0; };
  t.app.disk = &disk;
  EXPECT_EQ(RescueUnsavedPuzzle(t.app, problem), "");
  EXPECT_NE(problem.find("cannot be written"), std::string::npos) << problem;
  EXPECT_NE(problem.find(Dir().string()), std::string::npos) << problem;
  EXPECT_TRUE(fs::is_empty(Dir()));
}

TEST_F(RescueTest, AnIncompletePuzzleIsReportedNotWritten) {
  // The puzzle is still present and unsaved, so the call gets past the nothing-to-do cases and has
  // to report why it wrote nothing.
  t.app.st.GridRows = 0;
  EXPECT_EQ(RescueUnsavedPuzzle(t.app, problem), "");
  EXPECT_NE(problem.find("incomplete"), std::string::npos) << problem;
}

}  // namespace
}  // namespace gq
