// Standard output as a stream that remembers why a write failed, so that every
// command can end with "write error: No space left on device" instead of
// losing its output without a word.
#pragma once

#include <streambuf>
#include <string>

namespace gq::cli {

class FdOutputBuffer : public std::streambuf {
 public:
  explicit FdOutputBuffer(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
  FdOutputBuffer(const FdOutputBuffer&) = delete;
  FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;
  ~FdOutputBuffer() override { sync(); }

  // The reason the first failed write gave (strerror), or empty.
  const std::string& Error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;
  std::streamsize xsputn(const char* data, std::streamsize count) override;

 private:
  bool Drain();
  bool WriteAll(const char* data, std::size_t size);

  int fd_;
  char buffer_[8192];
  std::string error_;
};

}  // namespace gq::cli
