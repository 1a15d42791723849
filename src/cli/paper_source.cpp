// Reading the paper from PAPERSIZE, /etc/papersize and the locale, in that order.
#include "cli/paper_source.h"

#include <langinfo.h>

#include <clocale>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "core/input_limit.h"

namespace gq::cli {
namespace {

// Asks up to three sources in turn and returns at the first that gives A4 or Letter, with A4 when
// none does. The two text sources go through Trimmed and then Named, while the locale is matched
// by its millimetres. An unusable name adds a warning and the search goes on, so a paper is
// returned even after three warnings.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Expects trimmed text: "LETTER" matches, " letter" does not.
std::optional<Paper> Named(const std::string& name) {
  std::string lower = name;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower == "a4") return Paper::A4;
  if (lower == "letter") return Paper::Letter;
  return std::nullopt;
}

// The paper /etc/papersize names: its first line that is neither blank nor a comment.
std::optional<std::string> FilePaperName(const std::filesystem::path& file) {
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // No more of it is read than of any outside input: a paper name is a word.
  std::string head(kMaxInputBytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  // A file shorter than the limit ends the read early; gcount gives the bytes really read, and the
  // resize drops the zero padding that would otherwise join the last line.
  head.resize(static_cast<std::size_t>(in.gcount()));
  std::istringstream lines(head);
  for (std::string line; std::getline(lines, line);) {
    line = Trimmed(line);
    // Trimming comes first, so an indented # is a comment too. From "# size", a blank line and "
    // A4 " the result is "A4".
    if (line.empty() || line[0] == '#') continue;
    return line;
  }
  return std::nullopt;
}

}  // namespace

Paper PaperFromEnvironment(const PaperSources& sources, std::vector<std::string>& warnings) {
  auto unknown = [&](const std::string& where, const std::string& what, const std::string& next) {
    warnings.push_back("warning: " + where + " names the paper '" + what +
                       "', which the pages are not drawn on (a4 or letter); " + next);
  };
  // A PAPERSIZE of blanks alone counts as unset and gives no warning.
  if (sources.papersize && !Trimmed(*sources.papersize).empty()) {
    const std::string name = Trimmed(*sources.papersize);
    if (const std::optional<Paper> paper = Named(name)) return *paper;
    unknown("PAPERSIZE", name,
            sources.papersize_file.empty() ? "trying the locale's paper"
                                           : "trying " + sources.papersize_file.string());
  }
  if (const std::optional<std::string> name = FilePaperName(sources.papersize_file)) {
    if (const std::optional<Paper> paper = Named(*name)) return *paper;
    unknown(sources.papersize_file.string(), *name, "trying the locale's paper");
  }
  // Calling an empty std::function would throw, hence the test.
  if (sources.locale) {
    if (const std::optional<PaperMm> mm = sources.locale()) {
      // The match is exact and upright: 297 x 210 gets the warning and then A4.
      if (mm->width == 210 && mm->height == 297) return Paper::A4;
      if (mm->width == 216 && mm->height == 279) return Paper::Letter;
      unknown("the locale (LC_PAPER)", std::to_string(mm->width) + " x " + std::to_string(mm->height) + " mm",
              "using a4");
    }
  }
  return Paper::A4;
}

std::optional<PaperMm> SystemLocalePaper() {
#if defined(__GLIBC__)
  // A C program starts in the "C" locale, so LC_PAPER must first be set from the environment. This
  // changes the category for the whole process.
  if (std::setlocale(LC_PAPER, "") == nullptr) return std::nullopt;
  // glibc hands the two numbers back in the pointer itself.
  const auto width = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
  const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
  if (width <= 0 || height <= 0) return std::nullopt;
  return PaperMm{width, height};
#else
  return std::nullopt;
#endif
}

}  // namespace gq::cli
