// `gridquill print`: a saved puzzle's pages, as one job on the print file or into OUT.
#include <array>
#include <ostream>

#include "cli/arguments.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/outputs.h"
#include "cli/page_options.h"
#include "cli/report.h"
#include "cli/usage.h"
#include "core/error_recovery.h"
#include "lines/difficulty.h"
#include "output/print_file.h"
#include "render/page_files.h"

namespace gq::cli {

namespace {

// The printer's condition as a line of text: the message row 24 would show.
std::string PrinterProblem(Condition condition) {
  std::string message = ConditionMessage(condition);
  if (message.starts_with("*** ")) message.erase(0, 4);
  return message;
}

}  // namespace

int PrintCommand(const std::vector<std::string>& args, CommandContext& ctx) {
  static const std::vector<OptionDef> kOptions = WithPageOptions({
      {"solution", 0, false, kOptSolution},
      {"output", 'o', true, kOptOutput},
      {"print-file", 0, true, kOptPrintFile},
      {"paper", 0, true, kOptPaper},
      {"format", 0, true, kOptFormat},
      {"force", 0, false, kOptForce},
      {"verbose", 'v', false, kOptVerbose},
      {"help", 'h', false, kOptHelp},
  });
  Io& io = ctx.io;
  ParsedArguments parsed;
  if (std::string error = ParseArguments(args, kOptions, /*stop_at_operand=*/false, parsed); !error.empty())
    return UsageError(io.err, "print: " + error);
  bool solution = false;
  bool verbose = false;
  bool force = false;  // --force: PDF or PNG pages to a terminal all the same
  Paper paper = ctx.globals.paper;
  bool paper_given = ctx.paper_given;
  std::vector<std::string> outputs;
  DrawnPageRequest pages;
  std::string format;
  for (const auto& [id, value] : parsed.options) {
    std::string page_error;
    if (TakePageOption(id, value, pages, page_error)) {
      if (!page_error.empty()) return UsageError(io.err, "print: " + page_error);
      continue;
    }
    switch (id) {
      case kOptHelp:
        io.out << HelpText();
        return kExitDone;
      case kOptSolution:
        solution = true;
        break;
      case kOptVerbose:
        verbose = true;
        break;
      case kOptForce:
        force = true;
        break;
      case kOptPaper: {
        const std::optional<Paper> named = PaperOf(value);
        if (!named) return UsageError(io.err, "print: " + PaperProblem(value));
        paper = *named;
        paper_given = true;
        break;
      }
      case kOptOutput:
        outputs.push_back(value);  // its kind is checked once --format is known
        break;
      case kOptFormat:
        format = value;
        break;
      case kOptPrintFile:
        if (value.empty()) return UsageError(io.err, "print: option '--print-file' needs a file name");
        ctx.globals.print_file = Resolve(io, value);
        ctx.print_file_shown = value;
        break;
    }
  }
  if (!format.empty() && outputs.empty())
    return UsageError(io.err, "print: option '--format' names the kind of the -o outputs; give one");
  for (const std::string& out : outputs) {
    std::string problem;
    if (const OutputType* type = OutputTypeFor(out, format, /*for_print=*/true, problem)) {
      if (const std::string binary = BinaryToTerminalProblem(io, out, *type, force); !binary.empty())
        return UsageError(io.err, "print: " + binary);
      continue;
    }
    if (!problem.empty()) return UsageError(io.err, "print: " + problem);
    return UsageError(io.err, "print: cannot tell what to write to '" + out + "': " + OutputEndings(true));
  }
  auto type_of = [&](const std::string& out) {
    std::string unused;  // every OUT was checked with the options
    return OutputTypeFor(out, format, /*for_print=*/true, unused);
  };
  PuzzleOperand loaded = LoadPuzzleOperand("print", parsed.operands, io);
  if (!loaded.cli) return loaded.status;
  const std::unique_ptr<CliApp>& cli = loaded.cli;
  // The file's own title and small letters hold unless the command gives others.
  if (pages.title) pages.options.title = *pages.title;
  auto job_for = [&](const std::string& out) {
    OutputJob job = JobFor(*cli, io, out, solution, paper);
    job.page_options = pages.options;
    job.key = pages.key;
    if (const OutputType* type = type_of(out)) job.ending = type->ending;
    return job;
  };

  // A print file named as a page file (.pdf, .svg, .png) gets the job's pages drawn,
  // written whole, as the full-screen program's print jobs write it.
  const bool page_print_file = PageFormatForPath(ctx.print_file_shown).has_value();

  // Pages that cannot be drawn at all refuse the print before anything is written.
  std::vector<std::string> drawn = outputs;
  if (outputs.empty() && page_print_file) drawn.push_back(ctx.print_file_shown);
  if (!paper_given) {
    for (const std::string& out : drawn) {
      const OutputType* type = type_of(out);
      if (type != nullptr && type->drawn) {
        paper = EnvironmentPaper(io);
        break;
      }
    }
  }
  for (const std::string& out : drawn) {
    const OutputType* type = type_of(out);
    if (type == nullptr || !type->drawn) continue;
    if (std::string problem = DrawnPagesProblem(job_for(out)); !problem.empty()) {
      Say(io.err, problem);
      return kExitRefused;
    }
  }

  int status = kExitDone;
  std::string written;
  std::vector<std::string> notes;
  if (outputs.empty() && !page_print_file) {
    // One send of the whole job: the print file gets the same bytes as from the
    // print dialog, and a failure is reported here instead of on a screen.
    const std::string bytes = PrintJobBytes(*cli, solution, pages.options.list);
    PrintFile printer(ctx.globals.print_file);
    const std::optional<Condition> failed = printer.Send(bytes).failure;
    printer.EndJob();
    if (failed) {
      Say(io.err, ctx.print_file_shown + ": " + PrinterProblem(*failed));
      return kExitRefused;
    }
    written = ctx.print_file_shown;
  } else if (outputs.empty()) {
    OutputJob job = job_for(ctx.print_file_shown);
    if (std::string problem = OutputTypeOf(ctx.print_file_shown, true)->write(job); !problem.empty()) {
      Say(io.err, problem);
      return kExitRefused;
    }
    AddWritten(written, job, ctx.print_file_shown);
    notes = job.notes;
  } else {
    for (const std::string& out : DistinctOutputs(io, outputs, notes)) {
      const OutputType* type = type_of(out);
      OutputJob job = job_for(out);
      if (std::string problem = type->write(job); !problem.empty()) {
        Say(io.err, problem);
        status = kExitRefused;
      }
      AddWritten(written, job, out);
      notes.insert(notes.end(), job.notes.begin(), job.notes.end());
    }
  }
  if (verbose)
    for (const std::string& note : notes) Say(io.err, note);
  if (status == kExitDone && verbose) {
    Say(io.err, "printed " + cli->app.st.Letters.Decode(cli->app.st.PuzzleName) +
                    (solution ? " with its solution" : "") + " to " + written);
    Say(io.err, "difficulty: " + DifficultyText(DifficultyOf(cli->app.st)));
  }
  return status;
}

}  // namespace gq::cli
