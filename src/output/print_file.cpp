// The print file: appended to, never truncated, with every send bounded in time.
#include "output/print_file.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>

namespace gq {

namespace {

// What a failed open or write means for the user at the printer.
Condition ConditionOf(int error) {
  switch (error) {
    case ENOSPC:
      return Condition::PrinterOutOfPaper;  // what a line printer out of paper reports
    case ETIMEDOUT:
      return Condition::PrinterTimeOut;  // the device itself gave up waiting
    default:
      return Condition::PrinterUnavailable;
  }
}

// While alive, a write to a pipe whose reader has gone fails with EPIPE
// instead of ending the program through SIGPIPE.
class SigpipeBlock {
 public:
  SigpipeBlock() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_, &saved_);
    sigset_t pending;
    sigpending(&pending);
    already_pending_ = sigismember(&pending, SIGPIPE) == 1;
  }
  ~SigpipeBlock() {
    // Take back the SIGPIPE our own write raised, so unblocking does not deliver it.
    if (raised_ && !already_pending_) {
      timespec none{0, 0};
      while (sigtimedwait(&pipe_, nullptr, &none) < 0 && errno == EINTR) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &saved_, nullptr);
  }
  SigpipeBlock(const SigpipeBlock&) = delete;
  SigpipeBlock& operator=(const SigpipeBlock&) = delete;
  void Raised() { raised_ = true; }

 private:
  sigset_t pipe_;
  sigset_t saved_;
  bool already_pending_ = false;
  bool raised_ = false;
};

}  // namespace

PrintFile::~PrintFile() { Close(); }

void PrintFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

std::optional<Condition> PrintFile::Open() {
  // Non-blocking, so that a pipe with no reader fails at once (ENXIO) instead
  // of hanging, and a stalled device makes writes wait in poll, where time is counted.
  const int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const char* path = path_.c_str();
  int fd = ::open(path, flags);
  if (fd < 0 && errno == ENOENT) {
    // Create a missing print file, but never through a symlink: a link to an
    // unplugged printer (/dev/usb/lp0) must report the printer unavailable,
    // not leave a plain file where the device should appear.
    fd = ::open(path, flags | O_CREAT | O_EXCL, 0666);
    if (fd < 0 && errno == EEXIST) fd = ::open(path, flags);
  }
  if (fd < 0) return ConditionOf(errno);
  fd_ = fd;
  return std::nullopt;
}

SendResult PrintFile::Send(std::string_view bytes) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + time_limit_;
  if (fd_ < 0) {
    if (auto failed = Open()) return {0, failed};
  }
  SigpipeBlock sigpipe;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    int error = n == 0 ? EIO : errno;
    if (error == EINTR) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() > 0) {
        pollfd ready{fd_, POLLOUT, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) >= 0 || errno == EINTR) continue;
        error = errno;
      } else {
        error = ETIMEDOUT;
      }
    }
    if (error == EPIPE) sigpipe.Raised();
    // What was written stays written; the next send, which carries the rest,
    // starts on a fresh open, picking up a printer switched on in the meantime.
    Close();
    return {done, ConditionOf(error)};
  }
  return {done, std::nullopt};
}

}  // namespace gq
