// The file-name prompt: the listing above it and the letters typed into it.
#include "files/file_name_prompt.h"

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "console/keys.h"
#include "files/directory_listing.h"
#include "files/disk.h"
#include "files/puzzle_fixture.h"
#include "support/test_app.h"

namespace gq {
namespace {

using test::TestApp;
using test::Trimmed;

void Touch(TestApp& t, const std::string& name) { test::WriteBytes(t.app.WorkDir / name, "x"); }

TEST(DirectoryListing, CellsOfEighteenColumnsFourToALine) {
  TestApp t;
  for (const char* name : {"GAMMA.puz", "beta.PUZ", "ALPHA.puz", "EPS.puz", "DELTA.Puz", "notes.txt",
                           "AB1.puz", "TOOLONGNAME.puz", "X.puz.bak"})
    Touch(t, name);
  std::filesystem::create_directory(t.app.WorkDir / "sub");
  t.app.st.FilePurpose = "to load:";
  t.keys.Then([&](const ScreenBuffer&) {
    EXPECT_EQ(Trimmed(t.Row(1)), t.app.WorkDir.string());
    EXPECT_EQ(t.Text(2, 1, 72), "ALPHA   .puz      beta    .PUZ      DELTA   .Puz      EPS     .puz      ");
    EXPECT_EQ(Trimmed(t.Row(3)), "GAMMA   .puz");
    std::string free_line = Trimmed(t.Row(4));
    ASSERT_GE(free_line.size(), 14u);
    EXPECT_EQ(free_line.substr(free_line.size() - 11), " Bytes free");
    EXPECT_EQ(free_line[0], ' ');
    EXPECT_NE(free_line.find_first_of("0123456789"), std::string::npos);
    EXPECT_EQ(t.Text(22, 15, 23), "Enter filename to load:");
    EXPECT_EQ(Trimmed(t.Row(22)).size(), 37u);
    EXPECT_EQ(t.Text(24, 35, 11), "</> Get out");
  });
  t.keys.Press("/");
  FileNamePrompt(t.app);
  EXPECT_EQ(t.app.st.PromptKey, "/");
  EXPECT_EQ(t.app.st.FileMissing, 0);
}

TEST(DirectoryListing, NamesThePromptCannotTypeAreLeftOut) {
  for (const char* name : {"A.puz", "abcdefgh.puz", ".puz", "X.PUZ"})
    EXPECT_TRUE(IsPuzzleFileName(name)) << name;
  for (const char* name : {"abcdefghi.puz", "A1.puz", "A B.puz", "A.puzz", "A.txt", "puz", "A-B.puz"})
    EXPECT_FALSE(IsPuzzleFileName(name)) << name;
  EXPECT_EQ(ListingCell("MINE.puz"), "MINE    .puz      ");
  EXPECT_EQ(ListingCell(".puz"), "        .puz      ");
}

TEST(DirectoryListing, NoPuzzleFilesIsTheFileNotFoundConditionThenThePrompt) {
  TestApp t;
  Touch(t, "readme.txt");
  t.app.st.FilePurpose = "to save:";
  t.keys.Then([&](const ScreenBuffer&) {
    EXPECT_EQ(Trimmed(t.Row(1)), t.app.WorkDir.string());
    EXPECT_EQ(Trimmed(t.Row(2)), "");
    EXPECT_EQ(Trimmed(t.Row(24)), std::string(14, ' ') + "*** NO SUCH FILE ON DISK.  PRESS ANY KEY. ***");
    EXPECT_EQ(t.Fg(24, 15), 15);
  });
  t.keys.Press("x");
  t.keys.Then([&](const ScreenBuffer&) {
    EXPECT_EQ(t.Text(22, 15, 23), "Enter filename to save:");
    EXPECT_EQ(Trimmed(t.Row(24)), std::string(34, ' ') + "</> Get out");  // the message is blanked
  });
  t.keys.Press(key::Enter);
  FileNamePrompt(t.app);
  EXPECT_EQ(t.app.st.FileMissing, 1);
  EXPECT_EQ(t.app.st.LastError, 53);
  EXPECT_EQ(t.app.st.FileName, "");
  EXPECT_EQ(t.app.st.PromptKey, key::Enter);
}

TEST(DirectoryListing, AnUnreadableDirectoryIsReportedAndThePromptGoesOn) {
  TestApp t;
  Disk disk;
  disk.inject = [](Disk::Step step) { return step == Disk::Step::List ? EIO : 0; };
  t.app.disk = &disk;
  t.keys.Then([&](const ScreenBuffer&) {
    EXPECT_EQ(t.Text(24, 15, 56), "*** THE DIRECTORY COULD NOT BE READ.  PRESS ANY KEY. ***");
  });
  t.keys.Press("x").Press("/");
  FileNamePrompt(t.app);
  EXPECT_EQ(t.app.st.FileMissing, 0);
  EXPECT_EQ(t.app.st.PromptKey, "/");
}

class FileNamePromptTyping : public testing::Test {
 protected:
  FileNamePromptTyping() {
    Touch(t, "ONE.puz");
    t.app.st.FilePurpose = "to save:";
  }
  char Marker() const { return cp437::kEndMark; }
  TestApp t;
};

TEST_F(FileNamePromptTyping, LettersAreUpperCasedAndOthersIgnored) {
  t.keys.Type("a1 b-c");
  t.keys.Press(key::Up);  // extended keys are skipped whole
  t.keys.Then([&](const ScreenBuffer&) {
    EXPECT_EQ(t.Text(22, 41, 4), std::string("ABC") + Marker());
    EXPECT_EQ(t.app.st.FileName, "ABC");
  });
  t.keys.Press(key::Enter);
  FileNamePrompt(t.app);
  EXPECT_EQ(t.app.st.FileName, "ABC");
  EXPECT_EQ(t.app.st.PromptKey, key::Enter);
}

TEST_F(FileNamePromptTyping, BackspaceTakesBackTheLastLetter) {
  t.keys.Press(key::Backspace);  // nothing to take back
  t.keys.Type("q");
  t.keys.Press(key::Backspace);
  t.keys.Then([&](const ScreenBuffer&) {
    EXPECT_EQ(t.app.st.FileName, "");
    EXPECT_EQ(t.Text(22, 41, 2), std::string(1, Marker()) + " ");
  });
  t.keys.Type("xy");
  t.keys.Press(key::Backspace);
  t.keys.Then([&](const ScreenBuffer&) { EXPECT_EQ(t.Text(22, 41, 3), std::string("X") + Marker() + " "); });
  t.keys.Press(key::Enter);
  FileNamePrompt(t.app);
  EXPECT_EQ(t.app.st.FileName, "X");
}

TEST_F(FileNamePromptTyping, TheEighthLetterEndsThePromptAsAccepted) {
  t.keys.Type("abcdefgh");
  FileNamePrompt(t.app);
  EXPECT_EQ(t.app.st.FileName, "ABCDEFGH");
  EXPECT_EQ(t.app.st.PromptKey, "H");
  EXPECT_EQ(t.Text(22, 41, 9), std::string("ABCDEFGH") + Marker());
  EXPECT_TRUE(t.keys.Finished());
}

TEST_F(FileNamePromptTyping, SlashCancelsKeepingTheLettersTyped) {
  t.keys.Type("ab/");
  FileNamePrompt(t.app);
  EXPECT_EQ(t.app.st.PromptKey, "/");
  EXPECT_EQ(t.app.st.FileName, "AB");
}

TEST_F(FileNamePromptTyping, EnterAloneAcceptsAnEmptyName) {
  t.app.st.FileName = "OLD";
  t.keys.Press(key::Enter);
  FileNamePrompt(t.app);
  EXPECT_EQ(t.app.st.FileName, "");
  EXPECT_EQ(t.app.st.PromptKey, key::Enter);
}

}  // namespace
}  // namespace gq
