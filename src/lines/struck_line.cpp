// Following the print head through a line of over-strikes.
#include "lines/struck_line.h"

namespace gq {

namespace {

// Calls `seen` with every character printed at `at`, in the order it is struck.
template <typename Seen>
void EachStruckAt(std::string_view line, std::size_t at, Seen&& seen) {
  std::size_t head = 0;
  for (char c : line) {
    if (c == '\b') {
      if (head > 0) --head;
      continue;
    }
    if (head == at) seen(c);
    ++head;
  }
}

}  // namespace

bool StruckAt(std::string_view line, std::size_t at, char ch) {
  bool found = false;
  EachStruckAt(line, at, [&](char c) { found = found || c == ch; });
  return found;
}

char StruckLetter(std::string_view line, std::size_t at) {
  char found = 0;
  EachStruckAt(line, at, [&](char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80) found = c;
  });
  return found;
}

}  // namespace gq
