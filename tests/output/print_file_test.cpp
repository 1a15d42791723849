// The printer device: appending to the print file, and what each kind of failure reports.
#include "output/print_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/error_recovery.h"
#include "output/print_dialog.h"
#include "output/print_fixture.h"
#include "output/print_pages.h"
#include "support/test_app.h"

namespace gq {
namespace {

namespace fs = std::filesystem;
using test::Joined;
using test::TempDir;
using test::TestApp;

// Binary mode keeps "\r\n" and control bytes as they were written. A file that can't be opened
// reads as an empty string.
std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// Gives each test its own directory. Prn() only names a path in it, so a test decides what stands
// there, a plain file, link, directory or pipe, before the first send.
class PrintFileTest : public ::testing::Test {
 protected:
  fs::path Prn() const { return dir.path() / "gridquill.prn"; }
  void MakeFifo() { ASSERT_EQ(::mkfifo(Prn().c_str(), 0600), 0); }
  // A reader on the pipe that reads only when asked.
  int OpenReader() { return ::open(Prn().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); }
  // Needs a non-blocking descriptor: the loop stops at the first read that returns no bytes,
  // either because the pipe is drained (-1) or because its writer has closed (0). A blocking one
  // would wait for more while the writer stays open.
  static std::string ReadAvailable(int fd) {
    std::string got;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<size_t>(n));
    return got;
  }
  TempDir dir;
};

TEST_F(PrintFileTest, CreatesTheFileAndAppendsEveryJobWithoutTruncating) {
  {
    PrintFile printer(Prn());
    EXPECT_EQ(printer.Send("FIRST ").failure, std::nullopt);
    EXPECT_EQ(printer.Send("JOB\r\n").failure, std::nullopt);
    printer.EndJob();
    // Read while `printer` still exists, so the bytes must have reached the file by the end of the
    // job and not only when the object is destroyed.
    EXPECT_EQ(FileText(Prn()), "FIRST JOB\r\n");
  }
  PrintFile again(Prn());  // a later run of the program
  EXPECT_EQ(again.Send("\b\f\r\n").failure, std::nullopt);
  again.EndJob();
  EXPECT_EQ(FileText(Prn()), "FIRST JOB\r\n\b\f\r\n");
}

struct FailureCase {
  const char* what;
  std::function<void(const fs::path& prn, const fs::path& dir)> arrange;
  Condition condition;
};

class PrintFileFailure : public PrintFileTest, public ::testing::WithParamInterface<FailureCase> {};

// Two sends on one object show that a failure isn't remembered as a success, nor does it change
// into another condition while the device stays the same.
TEST_P(PrintFileFailure, EverySendReportsTheConditionAndTheNextTriesAgain) {
  GetParam().arrange(Prn(), dir.path());
  PrintFile printer(Prn());
  EXPECT_EQ(printer.Send("LINE\r\n").failure, GetParam().condition);
  EXPECT_EQ(printer.Send("NEXT\r\n").failure, GetParam().condition);
  // Nothing is made in place of what the print file points to.
  EXPECT_FALSE(fs::exists(dir.path() / "lp0"));
}

// /dev/full can be opened but refuses each write for lack of space, hence out of paper. The other
// four have nothing that can be opened for writing, hence unavailable. The pipe case also shows
// that a send doesn't wait for a reader to turn up.
INSTANTIATE_TEST_SUITE_P(
    Devices, PrintFileFailure,
    ::testing::Values(FailureCase{"Full", [](auto& prn, auto&) { fs::create_symlink("/dev/full", prn); },
                                  Condition::PrinterOutOfPaper},
                      FailureCase{"Directory", [](auto& prn, auto&) { fs::create_directory(prn); },
                                  Condition::PrinterUnavailable},
                      FailureCase{"UnpluggedDevice",
                                  [](auto& prn, auto& dir) { fs::create_symlink(dir / "lp0", prn); },
                                  Condition::PrinterUnavailable},
                      FailureCase{"MissingDeviceDirectory",
                                  [](auto& prn, auto& dir) { fs::create_symlink(dir / "usb" / "lp0", prn); },
                                  Condition::PrinterUnavailable},
                      FailureCase{"PipeWithNoReader",
                                  [](auto& prn, auto&) { ASSERT_EQ(::mkfifo(prn.c_str(), 0600), 0); },
                                  Condition::PrinterUnavailable}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PrintFileTest, APrinterSwitchedOnAfterAFailureTakesTheNextSend) {
  fs::create_symlink(dir.path() / "lp0", Prn());
  PrintFile printer(Prn());
  EXPECT_EQ(printer.Send("LOST\r\n").failure, Condition::PrinterUnavailable);
  // Creates the link's target as an empty file. The same PrintFile must find it at its next send,
  // and since "LOST" is not kept for later, the file ends up with "KEPT" alone.
  std::ofstream(dir.path() / "lp0").close();  // the device appears
  EXPECT_EQ(printer.Send("KEPT\r\n").failure, std::nullopt);
  printer.EndJob();
  EXPECT_EQ(FileText(dir.path() / "lp0"), "KEPT\r\n");
}

TEST_F(PrintFileTest, APipeReaderGetsTheJobAndSeesWhereItEnds) {
  MakeFifo();
  // The reader must be open before the first send, because a pipe without one counts as an
  // unavailable printer.
  int reader = OpenReader();
  ASSERT_GE(reader, 0);
  PrintFile printer(Prn());
  EXPECT_EQ(printer.Send("PAGE\f").failure, std::nullopt);
  EXPECT_EQ(printer.Send("\r\n").failure, std::nullopt);
  EXPECT_EQ(ReadAvailable(reader), "PAGE\f\r\n");
  char byte;
  // With the pipe drained, -1 with EAGAIN means that a writer still holds it open, while 0 would
  // mean end of file. The printer therefore keeps the pipe open between sends and lets go only in
  // EndJob.
  EXPECT_LT(::read(reader, &byte, 1), 0);  // still open: more of the job may follow
  EXPECT_EQ(errno, EAGAIN);
  printer.EndJob();
  EXPECT_EQ(::read(reader, &byte, 1), 0);  // end of the job
  ::close(reader);
}

TEST_F(PrintFileTest, APipeNobodyReadsTimesOutAndTheNextSendIsNotStuck) {
  MakeFifo();
  int reader = OpenReader();
  ASSERT_GE(reader, 0);
  // A short limit keeps the test quick, as both sends below have to run into it.
  PrintFile printer(Prn(), std::chrono::milliseconds(50));
  // 1 << 20 is 1,048,576 bytes, far above the 65,536 a Linux pipe holds by default, so the first
  // send fills the pipe and stalls.
  const std::string more_than_a_pipe_holds(1 << 20, 'X');
  SendResult first = printer.Send(more_than_a_pipe_holds);
  EXPECT_EQ(first.failure, Condition::PrinterTimeOut);
  // Nothing has been read yet, so the pipe is still full and this send must give up in its turn.
  EXPECT_EQ(printer.Send("NEXT\r\n").failure, Condition::PrinterTimeOut);
  std::string got = ReadAvailable(reader);  // part of the first send went through
  EXPECT_FALSE(got.empty());
  EXPECT_LT(got.size(), more_than_a_pipe_holds.size());
  // The equality also proves that the second send put nothing in the pipe, since `got` was read
  // after both.
  EXPECT_EQ(first.taken, got.size());  // and the send says exactly how much, so the rest can follow
  ::close(reader);
}

TEST_F(PrintFileTest, APipeWhoseReaderLeavesMakesThePrinterUnavailable) {
  MakeFifo();
  int reader = OpenReader();
  ASSERT_GE(reader, 0);
  PrintFile printer(Prn());
  // This send opens the pipe while the reader is there, so the next one fails at the write and not
  // at the open.
  EXPECT_EQ(printer.Send("ONE\r\n").failure, std::nullopt);
  ::close(reader);
  EXPECT_EQ(printer.Send("TWO\r\n").failure,
            Condition::PrinterUnavailable);  // and no SIGPIPE ends the program
  // A SIGPIPE held back during the write would still be pending here and could end the program
  // once unblocked, so it must have been consumed.
  sigset_t pending;
  sigpending(&pending);
  EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
}

// The whole command over the real device.
class PrintFileApp : public PrintFileTest {
 protected:
  // Lends its console, scripted keys and random source. The tests build a second App around them
  // so that output goes to a real PrintFile.
  TestApp t;
};

TEST_F(PrintFileApp, TheDialogWritesTheJobIntoThePrintFile) {
  PrintFile printer(Prn());
  App app(t.con, printer, t.random, dir.path(), t.app.PagesDir);
  test::MakeAbPuzzle(app.st);
  // Yes to printing, yes to the solution, then no when the first question returns after the job.
  t.keys.Press("1").Press("1").Press("0");
  PrintDialog(app);
  EXPECT_TRUE(t.keys.Finished());
  EXPECT_EQ(FileText(Prn()),
            Joined(test::AbPuzzlePage()) + Joined(test::AbSolutionPage()) + Joined(test::AbWordListPage()));
}

// A device that never takes the line asks again for it at every key, until
// "/" gives up the job: nothing more is sent and no more messages come.
TEST_F(PrintFileApp, AFullDeviceAsksAgainForTheSameLineUntilSlashGivesUp) {
  fs::create_symlink("/dev/full", Prn());
  PrintFile printer(Prn());
  App app(t.con, printer, t.random, dir.path(), t.app.PagesDir);
  app.st.MonitorType = "1";
  test::MakeAbPuzzle(app.st);
  const std::string message =
      std::string(ConditionMessage(Condition::PrinterOutOfPaper)) + "  PRESS ANY KEY. ***";
  for (const char* key : {" ", " ", "/"}) {
    // The check runs later, inside PrintPuzzle, and refers to `message`, which must therefore
    // outlive the loop.
    t.keys.Then([&](const ScreenBuffer& s) { EXPECT_EQ(s.Text(24, 15, message.size()), message); });
    t.keys.Press(key);
  }
  // PrintPuzzle is called directly, without the dialog, so that the job can be examined
  // afterwards. Three failures use up the three keys, and a further message would find none left.
  PrintJob job;
  PrintPuzzle(app, job);
  EXPECT_TRUE(t.keys.Finished());
  EXPECT_TRUE(job.Abandoned);
  EXPECT_EQ(app.st.LastError, static_cast<int>(Condition::PrinterOutOfPaper));
}

}  // namespace
}  // namespace gq
