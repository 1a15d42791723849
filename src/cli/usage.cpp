// The usage text: the same options and rules as the manual page.
#include "cli/usage.h"

#ifndef GQ_VERSION
#error "the build defines GQ_VERSION from the project version"
#endif

namespace gq::cli {

const std::string& HelpText() {
  static const std::string text =
      "Usage: gridquill [--print-file FILE] [--seed N]\n"
      "       gridquill make [-n NAME] [-o OUT]... [--seed N] [--paper a4|letter]\n"
      "                      [-v] [WORDFILE | -]\n"
      "       gridquill show [--solution] FILE.puz\n"
      "       gridquill print [--solution] [-o OUT] [--print-file FILE]\n"
      "                       [--paper a4|letter] [-v] FILE.puz\n"
      "       gridquill --help | --version\n"
      "\n"
      "With no command, gridquill starts the full-screen puzzle maker; it needs a\n"
      "terminal on standard input and output.\n"
      "  --print-file FILE  where printed pages go (default: gridquill.prn here);\n"
      "                     a FILE ending in .pdf (.svg, .png) is written whole\n"
      "                     with each print job's pages drawn for any printer\n"
      "  --seed N           a fixed seed (0 to 4294967295): the same keys or words\n"
      "                     give the same puzzle\n"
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
      "                       .pdf       the pages drawn for any printer: the puzzle\n"
      "                                  with its word list, then the answer key\n"
      "                       .svg .png  the same, one file a page: X.png gives\n"
      "                                  X-1.png, X-2.png ... (PNG at 150 dpi)\n"
      "                       -          the printed pages on standard output\n"
      "                     (default: NAME.puz here)\n"
      "  --seed N           a fixed seed instead of the time of day\n"
      "  --paper a4|letter  the paper of drawn pages (default: a4)\n"
      "  -v, --verbose      one line on stderr when done\n"
      "\n"
      "show   writes a puzzle file's name, grid and word list to standard output,\n"
      "       the word list in as many columns as COLUMNS (or the terminal) allows.\n"
      "  --solution         mark the placed letters: bold or reverse on a terminal;\n"
      "                     otherwise every fill letter is shown as '.'\n"
      "\n"
      "print  prints a puzzle file's pages as the print command does (puzzle page,\n"
      "       solution page when asked, word list page), appended to the print file\n"
      "       as one print job, or written to OUT. Drawn pages hold the answer key\n"
      "       only with --solution: a hand-out without it is\n"
      "       'gridquill print -o hand-out.pdf FILE.puz'.\n"
      "  --solution         print the solution page too\n"
      "  -o, --output OUT   write the pages to OUT instead of the print file: .prn,\n"
      "                     .txt or - for standard output as printed; .pdf, .svg\n"
      "                     or .png drawn, as for make\n"
      "  --print-file FILE  the print file (default: gridquill.prn here); one\n"
      "                     ending in .pdf, .svg or .png gets the pages drawn\n"
      "  --paper a4|letter  the paper of drawn pages (default: a4)\n"
      "  -v, --verbose      one line on stderr when done\n"
      "\n"
      "  -h, --help         show this help and exit\n"
      "  -V, --version      show the version and exit\n"
      "\n"
      "Exit status: 0 done, 1 input refused or output failed, 2 usage error.\n"
      "See gridquill(1) for the full-screen program's keys and files.\n";
  return text;
}

std::string VersionLine() { return std::string("gridquill ") + GQ_VERSION; }

}  // namespace gq::cli
