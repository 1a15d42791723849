// The output table: the puzzle file, the printed pages to a file or stdout, and
// the pages drawn as PDF, SVG or PNG.
#include "cli/outputs.h"

#include <array>
#include <ostream>
#include <unordered_map>

#include "cli/cli.h"
#include "cli/cli_app.h"
#include "core/output_file.h"
#include "files/puz_writer.h"
#include "render/page_files.h"

namespace gq::cli {

namespace {

// What went wrong with OUT, named as the user gave it.
std::string Problem(const OutputJob& job, const std::string& problem) {
  return problem.empty() ? problem : job.shown + ": " + problem;
}

std::string WritePuzzle(OutputJob& job) {
  return Problem(job,
                 WriteFileSafely(job.cli, job.path, WritePuzzleFile(job.cli.app.st), /*keep_backup=*/true));
}

std::string WritePrintedPages(OutputJob& job) {
  return Problem(
      job, WriteFileSafely(job.cli, job.path, PrintJobBytes(job.cli, job.solution), /*keep_backup=*/false));
}

std::string WritePrintedPagesOut(OutputJob& job) {
  const std::string bytes = PrintJobBytes(job.cli, job.solution);
  job.io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed write is reported once, with its reason, when the command ends.
  return {};
}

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

// The drawn pages; the renderer's message already says what and where.
std::string WriteDrawnPages(OutputJob& job) {
  const std::optional<PageFormat> format = PageFormatForPath(job.path);
  if (!format) return Problem(job, "the name must end in .pdf, .svg or .png");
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
    OutputType{".puz", false, WritePuzzle},           // the puzzle file
    OutputType{".prn", true, WritePrintedPages},      // the pages for a line printer
    OutputType{".txt", true, WritePrintedPages},      // the same pages
    OutputType{".pdf", true, WriteDrawnPages, true},  // the pages for any printer
    OutputType{".svg", true, WriteDrawnPages, true},  // the same, one file a page
    OutputType{".png", true, WriteDrawnPages, true},  // the same, one picture a page
    OutputType{"-", true, WritePrintedPagesOut},      // the line printer's pages on stdout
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
  return job;
}

std::string DrawnPagesProblem(const OutputJob& job) {
  std::string error;
  render::PlanPages(job.cli.app.st, DrawnOptions(job), error);
  return Problem(job, error);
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
