// `gridquill show`: a saved puzzle on standard output, for a person to read.
#include <array>
#include <optional>
#include <ostream>

#include "cli/arguments.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/page_options.h"
#include "cli/report.h"
#include "cli/show_text.h"
#include "cli/terminal_info.h"
#include "cli/usage.h"

namespace gq::cli {

namespace {

enum class ColourWhen { Auto, Always, Never };

// --color's value, with the other spellings GNU tools take; --color alone is always.
std::optional<ColourWhen> ColourWhenOf(const std::string& value) {
  if (value == "always" || value == "yes" || value == "force") return ColourWhen::Always;
  if (value == "never" || value == "no" || value == "none") return ColourWhen::Never;
  if (value == "auto" || value == "tty" || value == "if-tty") return ColourWhen::Auto;
  return std::nullopt;
}

// How the key marks the placed letters. auto: colours on a terminal that has them
// (bold on one without, and with NO_COLOR), the dotted key into a file or pipe;
// always: colours wherever the output goes; never: the dotted key everywhere.
Highlight KeyHighlight(const Io& io, ColourWhen when) {
  if (when == ColourWhen::Never || (when == ColourWhen::Auto && !io.stdout_is_terminal)) return {};
  Highlight highlight = io.highlight ? io.highlight() : Highlight{};
  if (when == ColourWhen::Always) return highlight.Coloured() ? highlight : StandardHighlight();
  if (io.no_color) highlight.colours.clear();
  return highlight;
}

}  // namespace

int ShowCommand(const std::vector<std::string>& args, CommandContext& ctx) {
  static constexpr std::array<OptionDef, 4> kOptions = {{
      {"solution", 0, false, kOptSolution},
      {"list", 0, true, kOptList},
      {"color", 0, true, kOptColor, /*implied_value=*/"always"},
      {"help", 'h', false, kOptHelp},
  }};
  Io& io = ctx.io;
  ParsedArguments parsed;
  if (std::string error = ParseArguments(args, kOptions, /*stop_at_operand=*/false, parsed); !error.empty())
    return UsageError(io.err, "show: " + error);
  bool solution = false;
  DrawnPageRequest pages;  // only its list is taken: what the list under the grid shows
  ColourWhen when = ColourWhen::Auto;
  for (const auto& [id, value] : parsed.options) {
    if (id == kOptHelp) {
      io.out << HelpText();
      return kExitDone;
    }
    if (id == kOptSolution) solution = true;
    if (id == kOptList) {
      std::string error;
      TakePageOption(id, value, pages, error);
      if (!error.empty()) return UsageError(io.err, "show: " + error);
    }
    if (id == kOptColor) {
      const std::optional<ColourWhen> taken = ColourWhenOf(value);
      if (!taken)
        return UsageError(io.err, "show: option '--color' takes auto, always or never, not '" + value + "'");
      when = *taken;
    }
  }
  PuzzleOperand loaded = LoadPuzzleOperand("show", parsed.operands, io);
  if (!loaded.cli) return loaded.status;
  const std::unique_ptr<CliApp>& cli = loaded.cli;
  const Highlight highlight = solution ? KeyHighlight(io, when) : Highlight{};
  io.out << OnlyOwnControls(
      ShowText(cli->app.st, solution, LayoutWidth(io.columns, io.terminal_width), highlight, pages.options.list), highlight);
  io.out.flush();
  return io.out ? kExitDone : kExitRefused;
}

}  // namespace gq::cli
