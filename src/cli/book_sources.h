// The sources of a book read and checked, every one, before anything is made: word
// files, puzzle files, files of several lists under "## TITLE" lines, standard input.
#pragma once

#include <string>
#include <vector>

#include "core/letter_rule.h"

namespace gq::cli {

struct CliApp;
struct Io;

// One puzzle of the book, in the order given.
struct BookEntry {
  std::string shown;  // the source as given, "standard input" for '-'
  std::string title;
  bool made = false;  // `bytes` is a puzzle file (loaded or made); else the list's lines
  std::string bytes;
  int first_line = 1;  // the source's line that `bytes` starts on
};

struct BookSources {
  std::vector<BookEntry> entries;
  std::vector<std::string> problems;  // "FILE:LINE: reason", or "FILE: reason"
};

// Reads every source. A word file is one puzzle, titled by its first "# " comment line
// or else its file name; a file with "## TITLE" lines holds one puzzle under each (lines
// before the first are comments); a file ending in .puz is a puzzle as it was made.
// Every bad line of every source is a problem; `scratch` checks the lists, each by
// itself, with the letter rule of the book's language.
BookSources ReadBookSources(const std::vector<std::string>& sources, Io& io, CliApp& scratch,
                            const LetterRule& rule = {});

}  // namespace gq::cli
