// Placeholder terminal until the ncurses front end lands.
#include "console/terminal.h"

#include <stdexcept>

namespace gq {

Terminal::Terminal() {}
Terminal::~Terminal() = default;
std::optional<std::string> Terminal::PollKey() { return std::nullopt; }
void Terminal::AwaitKey(const ScreenBuffer&) { throw std::runtime_error("no terminal front end yet"); }
void Terminal::FlushKeys() {}
void Terminal::Beep() {}
void Terminal::Restore() {}

}  // namespace gq
