// The terminal's width through ioctl and its marking codes through terminfo.
#include "cli/terminal_info.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <charconv>

namespace gq::cli {

namespace {

std::string* g_collected = nullptr;

extern "C" int Collect(int c) {
  g_collected->push_back(static_cast<char>(c));
  return c;
}

// The capability with its padding worked out, as tputs would send it.
std::string Capability(const char* name) {
  char* code = tigetstr(name);
  if (code == nullptr || code == reinterpret_cast<char*>(-1)) return {};
  std::string out;
  g_collected = &out;
  tputs(code, 1, Collect);
  g_collected = nullptr;
  return out;
}

}  // namespace

int TerminalWidth() {
  winsize size{};
  if (!isatty(STDOUT_FILENO) || ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

Highlight TerminalHighlight() {
  int error = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return {};
  Highlight highlight;
  highlight.on = Capability("bold");
  if (highlight.on.empty()) highlight.on = Capability("rev");
  highlight.off = Capability("sgr0");
  if (!highlight.Usable()) return {};
  return highlight;
}

int LayoutWidth(const std::optional<std::string>& columns_variable, int width) {
  if (columns_variable) {
    int value = 0;
    const char* first = columns_variable->data();
    const char* last = first + columns_variable->size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc() && end == last && value > 0) return value;
  }
  return width > 0 ? width : 80;
}

}  // namespace gq::cli
