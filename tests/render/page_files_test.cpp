// Writing the page files: names by format, whole files only, and clear reports of failures.
#include "render/page_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "files/puzzle_fixture.h"
#include "files/scratch_mount.h"
#include "support/test_app.h"

namespace gq {
namespace {

namespace fs = std::filesystem;

std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

TEST(PageFiles, FormatFromTheExtension) {
  EXPECT_EQ(PageFormatForPath("X.pdf"), PageFormat::Pdf);
  EXPECT_EQ(PageFormatForPath("dir/X.PDF"), PageFormat::Pdf);
  EXPECT_EQ(PageFormatForPath("X.svg"), PageFormat::Svg);
  EXPECT_EQ(PageFormatForPath("X.Png"), PageFormat::Png);
  EXPECT_EQ(PageFormatForPath("X.prn"), std::nullopt);
  EXPECT_EQ(PageFormatForPath("pdf"), std::nullopt);
}

struct Written {
  const char* name;
  bool solution;
  std::set<std::string> files;
};

class PageFilesWritten : public testing::TestWithParam<Written> {};

TEST_P(PageFilesWritten, OneFileOrOneAPageAndNothingElse) {
  PuzzleState st;
  test::ThreeWordPuzzle(st);
  test::TempDir dir;
  const PageWriteOutcome out =
      WritePages(st, {.solution = GetParam().solution}, dir.path() / GetParam().name);
  ASSERT_EQ(out.status, PageWriteStatus::Ok) << out.message;
  EXPECT_EQ(Names(dir.path()), GetParam().files);
  EXPECT_EQ(out.written.size(), GetParam().files.size());
  for (const fs::path& p : out.written) EXPECT_GT(fs::file_size(p), 1000u) << p;
}

INSTANTIATE_TEST_SUITE_P(Formats, PageFilesWritten,
                         testing::Values(Written{"KEY.pdf", true, {"KEY.pdf"}},
                                         Written{"KEY.png", true, {"KEY-1.png", "KEY-2.png"}},
                                         Written{"KEY.svg", true, {"KEY-1.svg", "KEY-2.svg"}},
                                         Written{"PUZ.png", false, {"PUZ-1.png"}}),
                         [](const testing::TestParamInfo<Written>& info) {
                           return std::string(info.param.solution ? "Key" : "Puzzle") +
                                  fs::path(info.param.name).extension().string().substr(1);
                         });

TEST(PageFiles, ReplacesAnOldFileWhole) {
  PuzzleState st;
  test::ThreeWordPuzzle(st);
  test::TempDir dir;
  test::WriteBytes(dir.path() / "X.pdf", "old");
  ASSERT_EQ(WritePages(st, {}, dir.path() / "X.pdf").status, PageWriteStatus::Ok);
  EXPECT_EQ(test::ReadBytes(dir.path() / "X.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"X.pdf"}));
}

TEST(PageFiles, BadPlacesFailWithWhatAndWhereAndLeaveNothing) {
  PuzzleState st;
  test::ThreeWordPuzzle(st);
  test::TempDir dir;
  fs::create_directory(dir.path() / "X.pdf");
  struct Bad {
    fs::path path;
    std::string says;
  } cases[] = {
      {dir.path() / "X.pdf", "X.pdf: it is a directory"},
      {dir.path() / "missing" / "X.pdf", "missing/X.pdf: No such file or directory"},
      {dir.path() / "X.txt", "X.txt: the name must end in .pdf, .svg or .png"},
  };
  for (const Bad& bad : cases) {
    const PageWriteOutcome out = WritePages(st, {}, bad.path);
    EXPECT_EQ(out.status, PageWriteStatus::Failed) << bad.path;
    EXPECT_NE(out.message.find(bad.says), std::string::npos) << out.message;
    EXPECT_TRUE(out.written.empty());
  }
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"X.pdf"}));
  EXPECT_TRUE(fs::is_empty(dir.path() / "X.pdf"));
}

TEST(PageFiles, ReadOnlyDirectoryIsAFailureNotAFullDisk) {
  test::TempDir dir;
  test::ScratchMount scratch(dir.path() / "ro", "1m");
  if (!scratch.Mounted() || !scratch.MakeReadOnly()) GTEST_SKIP() << "needs root to mount a scratch tmpfs";
  PuzzleState st;
  test::ThreeWordPuzzle(st);
  const PageWriteOutcome out = WritePages(st, {}, dir.path() / "ro" / "X.pdf");
  EXPECT_EQ(out.status, PageWriteStatus::Failed);
  EXPECT_NE(out.message.find("ro/X.pdf: Read-only file system"), std::string::npos) << out.message;
  EXPECT_TRUE(fs::is_empty(dir.path() / "ro"));
}

TEST(PageFiles, FullDiskIsToldApartAndLeavesNoPartOfAnyPage) {
  test::TempDir dir;
  test::ScratchMount scratch(dir.path() / "small", "256k");
  if (!scratch.Mounted()) GTEST_SKIP() << "needs root to mount a scratch tmpfs";
  PuzzleState st;
  test::ThreeWordPuzzle(st);
  // Fill the disk but for a little room: enough for the first PNG page's start, not for two pages.
  const fs::path filler = dir.path() / "small" / "filler";
  {
    const int fd = open(filler.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) {
    }
    close(fd);
    fs::resize_file(filler, fs::file_size(filler) - 40 * 1024);
  }
  const PageWriteOutcome out = WritePages(st, {.solution = true}, dir.path() / "small" / "X.png");
  EXPECT_EQ(out.status, PageWriteStatus::DiskFull);
  EXPECT_NE(out.message.find("small/X-"), std::string::npos) << out.message;
  EXPECT_NE(out.message.find("No space left on device"), std::string::npos) << out.message;
  EXPECT_EQ(Names(dir.path() / "small"), (std::set<std::string>{"filler"}));
}

// A write killed before any of its renames, or after some: the numbered pages
// are always the first pages of one run, never new pages beside old ones, and
// the next write removes the killed one's temporaries.
TEST(PageFiles, AKillDuringTheRenamesNeverMixesOldAndNewPages) {
  PuzzleState st;
  test::ThreeWordPuzzle(st);
  const PageOptions three_pages{.copies = 3};
  for (int kill_at = 1; kill_at <= 3; ++kill_at) {
    test::TempDir dir;
    for (int page = 1; page <= 5; ++page)
      test::WriteBytes(dir.path() / ("P-" + std::to_string(page) + ".png"), "old");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int renames = 0;
      WritePages(st, three_pages, dir.path() / "P.png", [&](const fs::path&) {
        if (++renames == kill_at) raise(SIGKILL);
      });
      _exit(0);
    }
    int wait_status = 0;
    ASSERT_EQ(waitpid(child, &wait_status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(wait_status)) << "kill at rename " << kill_at;

    int pages = 0;
    std::set<bool> runs;  // true for a page of the new run
    for (int page = 1; page <= 5; ++page) {
      const fs::path file = dir.path() / ("P-" + std::to_string(page) + ".png");
      if (!fs::exists(file)) continue;
      EXPECT_EQ(page, pages + 1) << "a gap before page " << page << ", kill at rename " << kill_at;
      pages = page;
      runs.insert(test::ReadBytes(file) != "old");
    }
    EXPECT_GE(pages, 1) << "kill at rename " << kill_at;
    EXPECT_EQ(runs.size(), 1u) << "old and new pages together, kill at rename " << kill_at;

    ASSERT_EQ(WritePages(st, three_pages, dir.path() / "P.png").status, PageWriteStatus::Ok);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"P-1.png", "P-2.png", "P-3.png"}))
        << "kill at rename " << kill_at;
  }
}

}  // namespace
}  // namespace gq
