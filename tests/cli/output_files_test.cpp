// Every kind of output treats the user's files alike: the umask, an old file's
// mode, links (dangling ones too), a name given twice, and pages of an older run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_run.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

namespace fs = std::filesystem;
using test::CliRun;

// The ending carries its dot, so it can be put straight after a stem.
struct Kind {
  const char* ending;
  bool numbered;  // one file a page: OUT-1.png, OUT-2.png ...
};

class OutputFiles : public testing::TestWithParam<Kind> {
 protected:
  // The file the output OUT.ending is read back from.
  std::string First(const std::string& stem = "OUT") const {
    return stem + (GetParam().numbered ? "-1" : "") + GetParam().ending;
  }
  std::string Out(const std::string& stem = "OUT") const { return stem + GetParam().ending; }

  // Writes the word file anew and returns the exit status of make. The extra arguments follow the
  // word file, so options are given after an operand here.
  int Make(CliRun& run, std::vector<std::string> extra) {
    test::WriteBytes(run.dir.path() / "words.txt", "cat\ndog\nhen\n");
    std::vector<std::string> args{"make", "--seed", "5", "words.txt"};
    args.insert(args.end(), extra.begin(), extra.end());
    return run.Run(args);
  }
};

// stat follows links, so for a link this is the mode of its target. The mask drops the file type
// bits and keeps the permissions.
unsigned ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Made by this run: not the "old" bytes a test put there.
bool IsNew(const fs::path& path) { return fs::exists(path) && test::ReadBytes(path) != "old"; }

// Sets the umask for a scope. It belongs to the whole process, so without the destructor a failed
// ASSERT, which returns early, would leave it changed for later tests. Copying is ruled out
// because a copy would restore it a second time.
class Umask {
 public:
  // umask sets the new mask and returns the old one, so a single call does both.
  explicit Umask(mode_t mask) : saved_(umask(mask)) {}
  ~Umask() { umask(saved_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t saved_;
};

// The expected mode is 0666 with the mask's bits taken away: 022 gives 0644, 077 gives 0600 and
// 002 gives 0664.
TEST_P(OutputFiles, NewFilesTakeTheModeTheUmaskAllows) {
  for (const auto& [mask, mode] : {std::pair{022u, 0644u}, {077u, 0600u}, {002u, 0664u}}) {
    CliRun run;
    {
      // The inner block ends the mask's life before the mode is looked at, and the test directory
      // was made before it began.
      Umask scoped(mask);
      ASSERT_EQ(Make(run, {"-o", Out()}), 0) << run.err.str();
    }
    EXPECT_EQ(ModeOf(run.dir.path() / First()), mode) << "umask " << std::oct << mask;
  }
}

TEST_P(OutputFiles, AReplacedFileKeepsItsMode) {
  // None of these is 0644, the mode a new file would get under the umask 022 set below, so a match
  // shows the old mode was carried over.
  for (const unsigned mode : {0600u, 0640u, 0604u}) {
    CliRun run;
    test::WriteBytes(run.dir.path() / First(), "old");
    fs::permissions(run.dir.path() / First(), static_cast<fs::perms>(mode));
    Umask scoped(022);
    ASSERT_EQ(Make(run, {"-o", Out()}), 0) << run.err.str();
    EXPECT_TRUE(IsNew(run.dir.path() / First()));
    EXPECT_EQ(ModeOf(run.dir.path() / First()), mode);
  }
}

TEST_P(OutputFiles, ALinkIsFollowedAndStaysALinkDanglingOrNot) {
  // In the dangling case the link's target does not exist yet, and the run has to create it in
  // store.
  for (const bool dangling : {false, true}) {
    CliRun run;
    const fs::path store = run.dir.path() / "store";
    fs::create_directory(store);
    if (!dangling) test::WriteBytes(store / First("REAL"), "old");
    // A relative target is resolved from the directory the link is in, so store/ is found beside
    // the link whatever the working directory is.
    fs::create_symlink("store/" + First("REAL"), run.dir.path() / First());
    ASSERT_EQ(Make(run, {"-o", Out()}), 0) << run.err.str();
    // is_symlink looks at the link itself, while the next check reads the file in store; replacing
    // the link with a plain file would fail both.
    EXPECT_TRUE(fs::is_symlink(run.dir.path() / First())) << (dangling ? "dangling" : "to a file");
    EXPECT_TRUE(IsNew(store / First("REAL"))) << (dangling ? "dangling" : "to a file");
  }
}

// The reading end of a named pipe made in `dir`, opened before the program writes so its
// open does not wait, with room for a whole small output so the writer never waits
// either. Read() takes what the program wrote once it is done.
class PipeTarget {
 public:
  explicit PipeTarget(const fs::path& path) : path_(path) {
    EXPECT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
    fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    EXPECT_GE(fd_, 0) << path;
    EXPECT_GT(fcntl(fd_, F_SETPIPE_SZ, 1 << 20), 0);
  }
  ~PipeTarget() { close(fd_); }
  PipeTarget(const PipeTarget&) = delete;
  PipeTarget& operator=(const PipeTarget&) = delete;

  std::string Read() const {
    std::string bytes;
    char buffer[8192];
    for (ssize_t got; (got = read(fd_, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(got));
    return bytes;
  }
  bool StillAPipe() const {
    struct stat info {};
    return lstat(path_.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
  }

 private:
  fs::path path_;
  int fd_ = -1;
};

// A device or a named pipe (-o /dev/null) is written as it stands: the bytes go into
// it and it stays what it was, where a temporary renamed over it would leave a plain
// file in its place. No temporary or backup is left beside it either.
TEST_P(OutputFiles, ADeviceOrPipeIsWrittenAsItStands) {
  if (GetParam().numbered) GTEST_SKIP() << "one file a page";
  CliRun run;
  ASSERT_EQ(Make(run, {"-o", Out("PLAIN")}), 0) << run.err.str();
  const std::string plain = test::ReadBytes(run.dir.path() / Out("PLAIN"));
  fs::remove(run.dir.path() / Out("PLAIN"));
  const PipeTarget pipe(run.dir.path() / Out());
  ASSERT_EQ(Make(run, {"-o", Out()}), 0) << run.err.str();
  EXPECT_TRUE(pipe.StillAPipe());
  const std::string got = pipe.Read();
  EXPECT_EQ(got, plain);
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(run.dir.path())) beside.push_back(entry.path().filename());
  std::sort(beside.begin(), beside.end());
  EXPECT_EQ(beside, (std::vector<std::string>{Out(), "words.txt"}));
}

// A loop of links leads to no file: the output is refused naming the link, and both
// links stay links (no plain file takes the name of either). A link to a loop too.
TEST_P(OutputFiles, ALoopOfLinksIsRefusedAndStaysALoop) {
  for (const bool through : {false, true}) {
    CliRun run;
    const fs::path dir = run.dir.path();
    fs::create_symlink(First("B"), dir / First("A"));
    fs::create_symlink(First("A"), dir / First("B"));
    const std::string out = through ? Out("C") : Out("A");
    if (through) fs::create_symlink(First("A"), dir / First("C"));
    EXPECT_EQ(Make(run, {"-o", out}), 1) << run.err.str();
    const std::string err = run.err.str();
    EXPECT_EQ(err.rfind("gridquill: ", 0), 0u) << err;
    EXPECT_NE(err.find(First(through ? "C" : "A") + ": it is a loop of symbolic links\n"), std::string::npos)
        << err;
    for (const char* stem : {"A", "B"}) EXPECT_TRUE(fs::is_symlink(dir / First(stem))) << stem;
    EXPECT_EQ(fs::read_symlink(dir / First("A")), First("B"));
  }
}

TEST_P(OutputFiles, AnOutputNamedTwiceIsWrittenOnce) {
  CliRun run;
  test::WriteBytes(run.dir.path() / First(), "old");
  // The directory must exist, or the path sub/../ below could not be resolved by the file system.
  fs::create_directory(run.dir.path() / "sub");
  ASSERT_EQ(Make(run, {"-v", "-o", Out(), "-o", "./" + Out(), "-o", "sub/../" + Out()}), 0) << run.err.str();
  EXPECT_NE(run.err.str().find("gridquill: ./" + Out() + " (the same file as " + Out() +
                               "): named twice, written once\n"),
            std::string::npos)
      << run.err.str();
  EXPECT_NE(run.err.str().find("sub/../" + Out()), std::string::npos) << run.err.str();
  EXPECT_TRUE(IsNew(run.dir.path() / First()));
  // The one write kept the old puzzle as the backup, not the new one.
  if (std::string(GetParam().ending) == ".puz") {
    EXPECT_EQ(test::ReadBytes(run.dir.path() / "OUT.BAK"), "old");
  }
  // Without -v the run is quiet.
  ASSERT_EQ(Make(run, {"-o", Out(), "-o", Out()}), 0);
  // Naming the output twice is no mistake, so the notice belongs to -v. An empty text also shows
  // that the earlier run's messages are gone from err.
  EXPECT_EQ(run.err.str(), "");
}

TEST_P(OutputFiles, PagesOfALongerEarlierRunAreRemoved) {
  if (!GetParam().numbered) GTEST_SKIP() << "one file, no numbered pages";
  CliRun run;
  const std::string ext = GetParam().ending;
  // The puzzle takes two pages, so -1 and -2 get replaced and -3 to -5 are left over. -05 has a
  // leading zero and -x is no number, so neither is a name a run would give a page.
  for (const char* page : {"-1", "-2", "-3", "-4", "-5", "-05", "-x"})
    test::WriteBytes(run.dir.path() / ("OUT" + std::string(page) + ext), "old");
  test::WriteBytes(run.dir.path() / ("OTHER-3" + ext), "old");
  ASSERT_EQ(Make(run, {"-v", "-o", Out()}), 0) << run.err.str();
  EXPECT_TRUE(IsNew(run.dir.path() / ("OUT-1" + ext)));
  EXPECT_TRUE(IsNew(run.dir.path() / ("OUT-2" + ext)));
  for (const char* gone : {"-3", "-4", "-5"})
    EXPECT_FALSE(fs::exists(run.dir.path() / ("OUT" + std::string(gone) + ext))) << gone;
  // Names outside the pattern are someone else's.
  for (const char* kept : {"OUT-05", "OUT-x", "OTHER-3"})
    EXPECT_TRUE(fs::exists(run.dir.path() / (kept + ext))) << kept;
  // The removed pages are named from the highest down, and the text is matched in that order.
  EXPECT_NE(run.err.str().find("gridquill: " + Out() + ": removed OUT-5" + ext + ", OUT-4" + ext + ", OUT-3" +
                               ext + ", left by an earlier run with more pages\n"),
            std::string::npos)
      << run.err.str();
}

INSTANTIATE_TEST_SUITE_P(Kinds, OutputFiles,
                         testing::Values(Kind{".puz", false}, Kind{".prn", false}, Kind{".txt", false},
                                         Kind{".pdf", false}, Kind{".svg", true}, Kind{".png", true},
                                         Kind{".json", false}, Kind{".csv", false}, Kind{".ipuz", false},
                                         Kind{".html", false}),
                         [](const testing::TestParamInfo<Kind>& info) {
                           return std::string(info.param.ending + 1);
                         });

}  // namespace
}  // namespace gq
