// What the command line asks of the terminal on stdout: its width and the
// codes it marks text with.
#pragma once

#include <optional>
#include <string>

#include "cli/cli.h"

namespace gq::cli {

// Columns of the terminal on standard output, 0 when it is not a terminal.
int TerminalWidth();

// Bold, or else reverse video, from the terminal's terminfo entry; empty codes
// when TERM names no entry or the entry has neither.
Highlight TerminalHighlight();

// The width to lay text out in: COLUMNS when it is a positive number, else the
// terminal's width, else 80.
int LayoutWidth(const std::optional<std::string>& columns_variable, int width);

}  // namespace gq::cli
