// The output table: the puzzle file, the printed pages to a file or stdout, the
// pages drawn as PDF, SVG or PNG, the puzzle as data (JSON, CSV, ipuz), and the page
// that plays it.
#include "cli/outputs.h"

#include <array>
#include <ostream>
#include <unordered_map>

#include "cli/cli.h"
#include "cli/cli_app.h"
#include "cli/web_output.h"
#include "core/output_file.h"
#include "files/ipuz_writer.h"
#include "files/puz_writer.h"
#include "files/puzzle_data.h"
#include "render/page_files.h"

namespace gq::cli {

namespace {

// What went wrong with OUT, named as the user gave it.
std::string Problem(const OutputJob& job, const std::string& problem) {
  return problem.empty() ? problem : job.shown + ": " + problem;
}

// The bytes to standard output when the job has no path, else to its file, safely.
std::string Emit(OutputJob& job, const std::string& bytes, bool keep_backup) {
  if (job.path.empty()) {
    job.io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed write is reported once, with its reason, when the command ends.
    return {};
  }
  return Problem(job, WriteFileSafely(job.cli, job.path, bytes, keep_backup));
}

std::string WritePuzzle(OutputJob& job) {
  return Emit(job, WritePuzzleFile(job.cli.app.st), /*keep_backup=*/true);
}

std::string WritePrintedPages(OutputJob& job) {
  return Emit(job, PrintJobBytes(job.cli, job.solution, job.page_options.list), /*keep_backup=*/false);
}

std::string WritePrintedPagesOut(OutputJob& job) { return WritePrintedPages(job); }

std::string WriteJson(OutputJob& job) {
  return Emit(job, PuzzleJson(job.cli.app.st, job.seed), /*keep_backup=*/false);
}

std::string WriteIpuz(OutputJob& job) {
  return Emit(job, PuzzleIpuz(job.cli.app.st, job.page_options.instructions), /*keep_backup=*/false);
}

std::string WriteCsv(OutputJob& job) { return Emit(job, PuzzleCsv(job.cli.app.st), /*keep_backup=*/false); }

// The renderer names its files by the resolved path; the user wrote OUT relative to
// the working directory, so its messages say the files the same way.
std::string AsGiven(const OutputJob& job, std::string text) {
  std::string resolved = job.path.parent_path().string();
  if (!resolved.ends_with('/')) resolved += '/';
  std::string given = std::filesystem::path(job.shown).parent_path().string();
  if (!given.empty() && !given.ends_with('/')) given += '/';
  if (resolved == given) return text;
  for (std::size_t at = text.find(resolved); at != std::string::npos;
       at = text.find(resolved, at + given.size()))
    text.replace(at, resolved.size(), given);
  return text;
}

PageOptions DrawnOptions(const OutputJob& job) {
  PageOptions options = job.page_options;
  options.solution = job.key.has_value() || job.solution;
  options.paper = job.paper;
  return options;
}

std::optional<PageFormat> PageFormatOfEnding(const std::string& ending) {
  if (ending == ".pdf") return PageFormat::Pdf;
  if (ending == ".svg") return PageFormat::Svg;
  if (ending == ".png") return PageFormat::Png;
  return std::nullopt;
}

// The page that plays the puzzle in a browser, with the drawn pages' title, header and look.
std::string WritePlayPage(OutputJob& job) {
  return Emit(job, PlayPageOf(job.cli.app.st, DrawnOptions(job)), /*keep_backup=*/false);
}

// Drawn pages on standard output: one file only, so one set of pages, and for SVG or PNG
// one page.
std::string WriteDrawnPagesOut(OutputJob& job, PageFormat format) {
  const KeyPages key = job.key.value_or(KeyPages::With);
  if (key == KeyPages::Apart) return Problem(job, "--key apart writes two files; give -o a file name");
  PageOptions options = DrawnOptions(job);
  if (key == KeyPages::None) options.solution = false;
  if (key == KeyPages::Only) options.puzzle = false;
  const RenderedPages pages = RenderPages(job.cli.app.st, options, format);
  if (!pages.error.empty()) return Problem(job, "cannot draw the pages: " + pages.error);
  if (pages.files.size() != 1)
    return Problem(job, "these pages make " + std::to_string(pages.files.size()) +
                            " files, and standard output takes one (a PDF, or --key none or only)");
  return Emit(job, pages.files.front(), /*keep_backup=*/false);
}

// The drawn pages; the renderer's message already says what and where.
std::string WriteDrawnPages(OutputJob& job) {
  const std::optional<PageFormat> format = PageFormatOfEnding(job.ending);
  if (!format) return Problem(job, "the name must end in .pdf, .svg or .png");
  if (job.path.empty()) return WriteDrawnPagesOut(job, *format);
  const PageWriteOutcome outcome =
      WritePages(job.cli.app.st, DrawnOptions(job), job.key.value_or(KeyPages::With), job.path, *format);
  if (outcome.status != PageWriteStatus::Ok) return AsGiven(job, outcome.message);
  if (outcome.written.size() != 1 || outcome.written.front() != job.path)
    for (const std::filesystem::path& file : outcome.written)
      job.written.push_back(AsGiven(job, file.string()));
  if (!outcome.removed.empty()) {
    std::string removed;
    for (const std::filesystem::path& file : outcome.removed)
      removed += (removed.empty() ? "" : ", ") + AsGiven(job, file.string());
    job.notes.push_back(job.shown + ": removed " + removed + ", left by an earlier run with more pages");
  }
  return {};
}

constexpr std::array kOutputTypes = {
    OutputType{".puz", false, WritePuzzle, false, "puz"},         // the puzzle file
    OutputType{".prn", true, WritePrintedPages, false, "prn"},    // the pages for a line printer
    OutputType{".txt", true, WritePrintedPages, false, "prn"},    // the same pages
    OutputType{".pdf", true, WriteDrawnPages, true, "pdf"},       // the pages for any printer
    OutputType{".svg", true, WriteDrawnPages, true, "svg"},       // the same, one file a page
    OutputType{".png", true, WriteDrawnPages, true, "png"},       // the same, one picture a page
    OutputType{".json", true, WriteJson, false, "json"},          // the puzzle as data
    OutputType{".csv", true, WriteCsv, false, "csv"},             // one line a word
    OutputType{".ipuz", true, WriteIpuz, false, "ipuz"},          // the open puzzle format's word search
    OutputType{".html", true, WritePlayPage, false, "html"},      // the page that plays it
    OutputType{"-", true, WritePrintedPagesOut, false, nullptr},  // the line printer's pages on stdout
};

bool EndsWithIgnoringCase(const std::string& text, const std::string& ending) {
  if (text.size() <= ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    char c = text[text.size() - ending.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != ending[i]) return false;
  }
  return true;
}

}  // namespace

OutputJob JobFor(CliApp& cli, Io& io, const std::string& out, bool solution, Paper paper) {
  OutputJob job{cli, io, {}, out, solution, paper, {}, {}};
  if (out != "-") job.path = Resolve(io, out);
  if (const OutputType* type = OutputTypeOf(out, /*for_print=*/false)) job.ending = type->ending;
  return job;
}

const OutputType* OutputTypeFor(const std::string& out, const std::string& format, bool for_print,
                                std::string& problem) {
  const OutputType* named = OutputTypeOf(out, for_print);
  if (format.empty()) return named;
  const OutputType* chosen = nullptr;
  for (const OutputType& type : kOutputTypes) {
    if (type.kind != nullptr && format == type.kind && (!for_print || type.from_file)) {
      chosen = &type;
      break;
    }
  }
  if (chosen == nullptr) {
    problem = "option '--format' needs " +
              std::string(for_print ? "pdf, svg, png, prn, json, csv, ipuz or html"
                                    : "pdf, svg, png, prn, puz, json, csv, ipuz or html") +
              ", not '" + format + "'";
    return nullptr;
  }
  // A name whose ending says another kind is a contradiction; one that says none takes it.
  if (named != nullptr && named->kind != nullptr && std::string(named->kind) != chosen->kind) {
    problem = "option '--format " + format + "' contradicts the ending of '" + out + "'";
    return nullptr;
  }
  return chosen;
}

std::string DrawnPagesProblem(const OutputJob& job) {
  std::string error;
  render::PlanPages(job.cli.app.st, DrawnOptions(job), error);
  return Problem(job, error);
}

std::string BinaryToTerminalProblem(const Io& io, const std::string& out, const OutputType& type, bool force) {
  if (out != "-" || !io.stdout_is_terminal || force || type.kind == nullptr) return {};
  const std::string kind = type.kind;
  if (kind != "pdf" && kind != "png") return {};
  return "the " + std::string(kind == "pdf" ? "PDF" : "PNG") +
         " pages are binary and standard output is a terminal; redirect it, or give --force";
}

const OutputType* OutputTypeOf(const std::string& out, bool for_print) {
  for (const OutputType& type : kOutputTypes) {
    if (for_print && !type.from_file) continue;
    const std::string ending = type.ending;
    if (ending == "-" ? out == "-" : EndsWithIgnoringCase(out, ending)) return &type;
  }
  return nullptr;
}

std::string OutputEndings(bool for_print) {
  std::vector<std::string> endings;
  bool to_stdout = false;
  for (const OutputType& type : kOutputTypes) {
    if (for_print && !type.from_file) continue;
    if (std::string(type.ending) == "-")
      to_stdout = true;
    else
      endings.emplace_back(type.ending);
  }
  std::string text = "OUT must end in ";
  for (std::size_t i = 0; i < endings.size(); ++i) {
    if (i > 0) text += i + 1 == endings.size() ? " or " : ", ";
    text += endings[i];
  }
  if (to_stdout) text += ", or be - for standard output";
  return text;
}

std::optional<Paper> PaperOf(const std::string& text) {
  std::string lower = text;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower == "a4") return Paper::A4;
  if (lower == "letter") return Paper::Letter;
  return std::nullopt;
}

std::string PaperProblem(const std::string& text) {
  return "option '--paper' needs a4 or letter, not '" + text + "'";
}

std::vector<std::string> DistinctOutputs(const Io& io, const std::vector<std::string>& outputs,
                                         std::vector<std::string>& notes) {
  std::vector<std::string> distinct;
  std::unordered_map<std::string, std::string> first;  // identity -> the name it was first given as
  for (const std::string& out : outputs) {
    const std::string identity = out == "-" ? out : OutputIdentity(Resolve(io, out)).string();
    const auto [at, fresh] = first.emplace(identity, out);
    if (fresh) {
      distinct.push_back(out);
    } else {
      notes.push_back(out + (out == at->second ? "" : " (the same file as " + at->second + ")") +
                      ": named twice, written once");
    }
  }
  return distinct;
}

void AddWritten(std::string& list, const OutputJob& job, const std::string& out) {
  if (job.written.empty()) {
    list += (list.empty() ? "" : ", ") + out;
    return;
  }
  for (const std::string& file : job.written) list += (list.empty() ? "" : ", ") + file;
}

}  // namespace gq::cli
