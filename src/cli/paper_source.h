// The paper of drawn pages when no --paper is given: taken from the environment as other
// Unix tools take it, the PAPERSIZE variable, then /etc/papersize, then the locale's paper
// size, then A4.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "render/page_layout.h"

namespace gq::cli {

// A paper's size in whole millimetres, as the locale gives it.
struct PaperMm {
  int width = 0;
  int height = 0;
};

// Where the paper may come from; the process fills these in, tests give their own.
struct PaperSources {
  std::optional<std::string> papersize;            // the PAPERSIZE variable, when set
  std::filesystem::path papersize_file;            // /etc/papersize; empty for none
  std::function<std::optional<PaperMm>()> locale;  // LC_PAPER's size; null for none
};

// The first source that names a paper the pages are drawn on (a4 or letter, in any case;
// a locale of 210 x 297 or 216 x 279 mm). A source that names another paper, or something
// that is no paper, adds a warning naming it and what is tried next; an unset variable,
// a missing or empty file, or no locale is passed over in silence.
Paper PaperFromEnvironment(const PaperSources& sources, std::vector<std::string>& warnings);

// The paper size of the process's LC_PAPER locale (glibc's _NL_PAPER_WIDTH/HEIGHT).
std::optional<PaperMm> SystemLocalePaper();

}  // namespace gq::cli
