// `gridquill show`: a saved puzzle on standard output, for a person to read.
#include <array>
#include <ostream>

#include "cli/arguments.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/report.h"
#include "cli/show_text.h"
#include "cli/terminal_info.h"
#include "cli/usage.h"

namespace gq::cli {

int ShowCommand(const std::vector<std::string>& args, CommandContext& ctx) {
  static constexpr std::array<OptionDef, 2> kOptions = {{
      {"solution", 0, false, kOptSolution},
      {"help", 'h', false, kOptHelp},
  }};
  Io& io = ctx.io;
  ParsedArguments parsed;
  if (std::string error = ParseArguments(args, kOptions, /*stop_at_operand=*/false, parsed); !error.empty())
    return UsageError(io.err, "show: " + error);
  bool solution = false;
  for (const auto& option : parsed.options) {
    if (option.first == kOptHelp) {
      io.out << HelpText();
      return kExitDone;
    }
    if (option.first == kOptSolution) solution = true;
  }
  PuzzleOperand loaded = LoadPuzzleOperand("show", parsed.operands, io);
  if (!loaded.cli) return loaded.status;
  const std::unique_ptr<CliApp>& cli = loaded.cli;
  Highlight highlight;
  if (solution && io.stdout_is_terminal && io.highlight) highlight = io.highlight();
  io.out << OnlyOwnControls(
      ShowText(cli->app.st, solution, LayoutWidth(io.columns, io.terminal_width), highlight), highlight);
  io.out.flush();
  return io.out ? kExitDone : kExitRefused;
}

}  // namespace gq::cli
