// The paper of drawn pages without --paper: PAPERSIZE, then /etc/papersize, then the
// locale, then A4, each unknown paper warned about on the way.
#include "cli/paper_source.h"

#include <gtest/gtest.h>

#include <sstream>

#include "cli/cli_run.h"
#include "files/puzzle_fixture.h"
#include "support/command_output.h"

namespace gq {
namespace {

using cli::PaperMm;
using cli::PaperSources;

// Calls PaperFromEnvironment directly with made-up sources, so the result does not hang on the
// machine's own PAPERSIZE, /etc/papersize or locale.
TEST(PaperSource, TheSourcesInOrder) {
  test::TempDir dir;
  const auto letter_file = dir.path() / "letter";
  const auto legal_file = dir.path() / "legal";
  const auto comment_file = dir.path() / "comments";
  test::WriteBytes(letter_file, "letter\n");
  // The spaces around the name and, in the next file, the comment, blank line and capital L are
  // there to be tolerated by the file's parser.
  test::WriteBytes(legal_file, "  legal  \n");
  test::WriteBytes(comment_file, "# the paper of this machine\n\n  Letter\n");
  auto locale = [](int w, int h) { return [w, h]() -> std::optional<PaperMm> { return PaperMm{w, h}; }; };
  // Whole millimetres, so the inch sizes are rounded: letter's 8.5 x 11 inches are 215.9 x 279.4
  // mm, given as 216 x 279, and legal's 14 inches become 356.
  const auto us = locale(216, 279), europe = locale(210, 297), legal = locale(216, 356);
  // This name is not created, which makes it the missing file of the cases below.
  const std::string no_file = (dir.path() / "none").string();
  // The sources stand in the order they are tried: variable, file, locale. A source that is unset,
  // empty or missing is passed over in silence, while one naming an unknown paper adds a warning
  // that says what is tried next.
  const struct Case {
    const char* what;
    PaperSources sources;
    Paper paper;
    std::vector<std::string> warnings;
  } cases[] = {
      {"nothing at all", {}, Paper::A4, {}},
      {"the variable first", {"letter", legal_file, europe}, Paper::Letter, {}},
      {"in any case", {"A4", letter_file, us}, Paper::A4, {}},
      {"an empty variable is unset", {"", letter_file, europe}, Paper::Letter, {}},
      {"then the file, past its comments", {std::nullopt, comment_file, europe}, Paper::Letter, {}},
      {"a missing file is passed over", {std::nullopt, no_file, us}, Paper::Letter, {}},
      {"then the locale", {std::nullopt, {}, us}, Paper::Letter, {}},
      {"an unknown variable warns and goes on",
       {"legal", letter_file, europe},
       Paper::Letter,
       {"warning: PAPERSIZE names the paper 'legal', which the pages are not drawn on (a4 or letter); "
        "trying " +
        letter_file.string()}},
      {"an unknown file warns and goes on",
       {std::nullopt, legal_file, us},
       Paper::Letter,
       {"warning: " + legal_file.string() +
        " names the paper 'legal', which the pages are not drawn on (a4 or letter); trying the locale's "
        "paper"}},
      {"an unknown locale warns and gives A4",
       {"b5", legal_file, legal},
       Paper::A4,
       {"warning: PAPERSIZE names the paper 'b5', which the pages are not drawn on (a4 or letter); trying " +
            legal_file.string(),
        "warning: " + legal_file.string() +
            " names the paper 'legal', which the pages are not drawn on (a4 or letter); trying the locale's "
            "paper",
        "warning: the locale (LC_PAPER) names the paper '216 x 356 mm', which the pages are not drawn on (a4 "
        "or "
        "letter); using a4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts empty for each case, so the list compared below holds this call's warnings alone.
    std::vector<std::string> warnings;
    EXPECT_EQ(cli::PaperFromEnvironment(c.sources, warnings), c.paper);
    // Compares the complete list in order. For b5, then legal, then 216 x 356 mm, three warnings
    // must come, and the cases with an empty list must stay quiet.
    EXPECT_EQ(warnings, c.warnings);
  }
}

// The environment's paper holds for drawn pages when no --paper is given, and is not
// even asked when nothing is drawn or --paper is given.
TEST(PaperSource, CommandsAskItOnlyWithoutPaper) {
  if (!test::HasCommand("pdfinfo")) GTEST_SKIP() << "pdfinfo is not installed";
  const char* kLetter = "612 x 792 pts (letter)";
  const char* kA4 = "595.276 x 841.89 pts (A4)";
  // warned shows whether the sources were asked at all, since their first one names a paper that
  // brings a warning. A null size marks the case that draws no PDF.
  const struct {
    std::vector<std::string> args;
    const char* size;
    bool warned;
  } cases[] = {
      {{"make", "-o", "w.pdf", "w.txt"}, kLetter, true},
      {{"make", "--paper", "a4", "-o", "w.pdf", "w.txt"}, kA4, false},
      {{"--paper", "a4", "make", "-o", "w.pdf", "w.txt"}, kA4, false},
      {{"make", "-o", "w.puz", "w.txt"}, nullptr, false},
      {{"print", "-o", "w.pdf", "w.puz"}, kLetter, true},
      {{"print", "--paper", "a4", "-o", "w.pdf", "w.puz"}, kA4, false},
  };
  for (const auto& c : cases) {
    test::CliRun run;
    test::WriteBytes(run.dir.path() / "w.txt", "cat\ndog\nemu\n");
    // Made before the papersize file exists and outside the run under test; the print cases read
    // it.
    ASSERT_EQ(run.Run({"make", "--seed", "1", "-o", "w.puz", "w.txt"}), 0) << run.err.str();
    // The variable names a paper that is not drawn on, the file the one that is.
    test::WriteBytes(run.dir.path() / "papersize", "letter\n");
    // CliRun builds its own Io, so the sources go in through a run of Main here.
    std::istringstream in;
    std::ostringstream out, err;
    cli::Io io(in, out, err, run.dir.path());
    // tabloid brings the warning, then the file settles on letter. The locale is left null, as its
    // turn does not come.
    io.paper_sources = {"tabloid", run.dir.path() / "papersize", nullptr};
    // Main wants a handler for the full screen too; this one just returns 0, as the commands here
    // work from their arguments.
    const int status = cli::Main(c.args, io, [](const cli::FullScreenOptions&) { return 0; });
    ASSERT_EQ(status, 0) << err.str();
    // Both ways count: a missing warning means the sources were not consulted, and an unwanted one
    // that they were asked although --paper was given or nothing was drawn.
    EXPECT_EQ(err.str().find("'tabloid'") != std::string::npos, c.warned) << err.str();
    // The .puz case has no w.pdf for pdfinfo to look at.
    if (c.size != nullptr) {
      EXPECT_NE(test::CommandOutput("pdfinfo '" + (run.dir.path() / "w.pdf").string() + "'").find(c.size),
                std::string::npos);
    }
  }
}

}  // namespace
}  // namespace gq
