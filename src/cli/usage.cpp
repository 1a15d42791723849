// The usage text: the same options and rules as the manual page.
#include "cli/usage.h"

#ifndef GQ_VERSION
#error "the build defines GQ_VERSION from the project version"
#endif

namespace gq::cli {

// Hands out one shared help text, built the first time it is asked for and kept until the program
// ends. ShowCommand streams it to standard output on `--help` and returns kExitDone before it
// loads a puzzle, so help needs no file operand. Options are taken in the order given, so a bad
// `--color` value ahead of `--help` still ends as a usage error.
const std::string& HelpText() {
  // One string made of adjacent literals, which the compiler joins with nothing between them: each
  // piece must carry its own \n, or two lines of help run together. Nothing wraps the text later,
  // so the line breaks here are the ones the user sees; lines stay within 80 columns, and option
  // descriptions start after 21 characters. The limits are plain text, not taken from constants:
  // the 78 characters and 201 words are also written out in word_file.cpp's messages, and exit
  // statuses 0, 1 and 2 are kExitDone, kExitRefused and kExitUsage in report.h, so a change to one
  // has to be made in the other too.
  static const std::string text =
      "Usage: gridquill [--print-file FILE] [--seed N] [--directions SET] [--message TEXT]\n"
      "       gridquill make [-n NAME] [-o OUT]... [--seed N] [--directions SET]\n"
      "                      [--message TEXT] [-v] [WORDFILE | -]\n"
      "       gridquill show [--solution] FILE.puz\n"
      "       gridquill print [--solution] [-o OUT] [--print-file FILE] [-v] FILE.puz\n"
      "       gridquill --help | --version\n"
      "\n"
      "With no command, gridquill starts the full-screen puzzle maker; it needs a\n"
      "terminal on standard input and output.\n"
      "  --print-file FILE  where printed pages go (default: gridquill.prn here)\n"
      "  --seed N           a fixed seed (0 to 4294967295): the same keys or words\n"
      "                     give the same puzzle\n"
      "  --directions SET   the ways words may read, for every puzzle of the session:\n"
      "                       1  across and down, forwards only (E,S)\n"
      "                       2  across, down and both diagonals, forwards only\n"
      "                          (E,S,SE,SW)\n"
      "                       3  all eight, either way round (the default)\n"
      "                     or a comma list of E S SE SW (across, down, down-right,\n"
      "                     down-left) and W N NW NE (the same read backwards)\n"
      "  --message TEXT     hide TEXT in the next puzzle created: its letters and\n"
      "                     digits, upper-cased, fill the first free cells row by\n"
      "                     row; the answer key names it\n"
      "\n"
      "make   makes a puzzle from a word file (or standard input: '-', or no\n"
      "       WORDFILE while standard input is not a terminal), one word a line.\n"
      "       Lines are upper-cased and trimmed; blank lines and lines starting\n"
      "       with '#' are skipped. A word holds letters, digits, blanks and\n"
      "       hyphens, at most 78 of them, at least one letter or digit; at most\n"
      "       201 words, no word twice. Bad lines are reported as FILE:LINE and\n"
      "       nothing is written.\n"
      "  -n, --name NAME    the puzzle's name (default: the file's name without its\n"
      "                     ending, upper-cased, or PUZZLE for standard input);\n"
      "                     at most 60 letters, digits, blanks and hyphens\n"
      "  -o, --output OUT   where to write, by its ending; may be given again:\n"
      "                       .puz       the puzzle file, as the save command writes it\n"
      "                       .prn .txt  the printed pages: puzzle, solution, word list\n"
      "                       -          the printed pages on standard output\n"
      "                     (default: NAME.puz here)\n"
      "  --seed N           a fixed seed instead of the time of day\n"
      "  --directions SET   the ways words may read, as above\n"
      "  --message TEXT     hide TEXT in the free cells, as above; refused when the\n"
      "                     grid leaves fewer free cells than it has letters\n"
      "  -v, --verbose      one line on stderr when done\n"
      "\n"
      "show   writes a puzzle file's name, grid and word list to standard output,\n"
      "       the word list in as many columns as COLUMNS (or the terminal) allows.\n"
      "  --solution         mark the placed letters: bold or reverse on a terminal;\n"
      "                     otherwise every fill letter is shown as '.'; the\n"
      "                     letters of a hidden message are shown in lower case\n"
      "\n"
      "print  prints a puzzle file's pages as the print command does (puzzle page,\n"
      "       solution page when asked, word list page), appended to the print file\n"
      "       as one print job, or written to OUT.\n"
      "  --solution         print the solution page too\n"
      "  -o, --output OUT   write the pages to OUT (.prn, .txt, or - for standard\n"
      "                     output) instead of the print file\n"
      "  --print-file FILE  the print file (default: gridquill.prn here)\n"
      "  -v, --verbose      one line on stderr when done\n"
      "\n"
      "  -h, --help         show this help and exit\n"
      "  -V, --version      show the version and exit\n"
      "\n"
      "Exit status: 0 done, 1 input refused or output failed, 2 usage error.\n"
      "See gridquill(1) for the full-screen program's keys and files.\n";
  // The reference stays good after the return because the string is static; with an ordinary local
  // it would dangle. Every caller shares this one object, hence the const.
  return text;
}

// The left side has to be a std::string, since two character pointers cannot be joined with +.
// GQ_VERSION must expand to something that can be appended to one, such as a quoted literal; a
// bare number would not compile. Unlike HelpText, the result is a new string on each call and has
// no line end of its own, so whoever prints it adds one.
std::string VersionLine() { return std::string("gridquill ") + GQ_VERSION; }

}  // namespace gq::cli
