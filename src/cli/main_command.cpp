// The entry of the command line: the options before a command, then the command,
// or the full-screen program when there is none.
#include <array>
#include <charconv>
#include <filesystem>
#include <ostream>

#include "cli/arguments.h"
#include "cli/avoid_file.h"
#include "cli/book_command.h"
#include "cli/cli.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/grid_options.h"
#include "cli/outputs.h"
#include "cli/page_options.h"
#include "cli/play_command.h"
#include "cli/report.h"
#include "cli/usage.h"
#include "core/hidden_message.h"
#include "core/input_limit.h"
#include "core/languages.h"
#include "core/unicode.h"
#include "files/disk.h"
#include "render/page_files.h"

namespace gq::cli {

// The text must be digits to its end. Parsing into an unsigned 32-bit value refuses signs and
// anything above 4294967295, so the caller needs no range check of its own.
std::optional<std::uint32_t> ParseSeed(const std::string& text) {
  std::uint32_t value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, value);
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  return value;
}

// The caller's directions stay as they were when the value is bad.
std::string TakeDirections(const std::string& value, DirectionSet& directions) {
  const std::optional<DirectionSet> set = ParseDirections(value);
  if (!set)
    return "option '--directions' needs 1, 2, 3 or a comma list of E, S, SE, SW, W, N, NW, NE, not '" +
           value + "'";
  directions = *set;
  return {};
}

// MessageProblem has to run before the decoding, because the result of Decode is used without a
// test. The composing turns an e followed by U+0301 into the single U+00E9.
std::string TakeMessage(const std::string& value, std::string& message) {
  if (std::string problem = MessageProblem(value); !problem.empty()) return "option '--message': " + problem;
  // Kept composed, so a letter typed with combining accents is the letter the grid holds.
  message = uni::Utf8(uni::Nfc(*uni::Decode(value)));
  return {};
}

// The warnings are printed on each call, so callers ask once per run, and only when pages may be
// drawn and no paper was given.
Paper EnvironmentPaper(Io& io) {
  std::vector<std::string> warnings;
  const Paper paper = PaperFromEnvironment(io.paper_sources, warnings);
  for (const std::string& warning : warnings) Say(io.err, warning);
  return paper;
}

namespace {

// The long name of a drawn pages' option, for the usage errors that name it.
std::string PageOptionName(int id) {
  for (const OptionDef& def : WithPageOptions({}))
    if (def.id == id) return def.long_name;
  return {};
}

int Run(const std::vector<std::string>& args, Io& io,
        const std::function<int(const FullScreenOptions&)>& full_screen) {
  // The drawn pages' options that hold for a page print file: each print job there draws
  // the puzzle in hand, so its title, case and key pages are the puzzle's and the job's.
  static const std::vector<OptionDef> kGlobal = [] {
    std::vector<OptionDef> defs = WithPageOptions({
        {"help", 'h', false, kOptHelp},
        {"version", 'V', false, kOptVersion},
        {"print-file", 0, true, kOptPrintFile},
        {"paper", 0, true, kOptPaper},
        {"seed", 0, true, kOptSeed},
        {"directions", 0, true, kOptDirections},
        {"level", 0, true, kOptLevel},
        {"fill", 0, true, kOptFill},
        {"message", 0, true, kOptMessage},
        {"language", 0, true, kOptLanguage},
        {"size", 0, true, kOptSize},
        {"shape", 0, true, kOptShape},
        {"effort", 0, true, kOptEffort},
        {"pick", 0, true, kOptPick},
        {"secret", 0, true, kOptSecret},
    });
    std::erase_if(defs, [](const OptionDef& def) {
      return def.id == kOptKey || def.id == kOptPageTitle || def.id == kOptLowercase;
    });
    return defs;
  }();
  ParsedArguments parsed;
  if (std::string error = ParseArguments(args, kGlobal, /*stop_at_operand=*/true, parsed); !error.empty())
    return UsageError(io.err, error);

  CommandContext ctx{io, FullScreenOptions{}};
  ctx.globals.print_file = io.work_dir / "gridquill.prn";
  DrawnPageRequest pages;
  std::string page_option;  // the first of the drawn pages' options given, as typed
  std::string list_option;  // "list" when --list was given
  GridOptions grid;
  std::string secret;  // the word file of the session's secret words, or empty
  for (const auto& [id, value] : parsed.options) {
    switch (id) {
      case kOptHelp:
        io.out << HelpText();
        return kExitDone;
      case kOptVersion:
        io.out << VersionLine() << '\n';
        return kExitDone;
      case kOptPrintFile:
        if (value.empty()) return UsageError(io.err, "option '--print-file' needs a file name");
        ctx.globals.print_file = Resolve(io, value);
        ctx.print_file_shown = value;
        break;
      case kOptPaper: {
        const std::optional<Paper> paper = PaperOf(value);
        if (!paper) return UsageError(io.err, PaperProblem(value));
        ctx.globals.paper = *paper;
        ctx.paper_given = true;
        break;
      }
      case kOptSeed:
        ctx.globals.seed = ParseSeed(value);
        if (!ctx.globals.seed)
          return UsageError(io.err,
                            "option '--seed' needs a whole number from 0 to 4294967295, not '" + value + "'");
        break;
      case kOptDirections:
        if (std::string error = TakeDirections(value, ctx.globals.directions); !error.empty())
          return UsageError(io.err, error);
        ctx.globals.level.directions_given = true;
        break;
      case kOptLevel:
        if (std::string error = TakeLevel(value, ctx.globals.level); !error.empty())
          return UsageError(io.err, error);
        break;
      case kOptFill:
        if (std::string error = TakeFill(value, ctx.globals.fill, ctx.globals.level); !error.empty())
          return UsageError(io.err, error);
        break;
      case kOptMessage:
        if (std::string error = TakeMessage(value, ctx.globals.message); !error.empty())
          return UsageError(io.err, error);
        break;
      case kOptLanguage:
        if (LanguageOf(value) == nullptr)
          return UsageError(io.err, "no language '" + value + "'; one of " + LanguageCodes());
        ctx.globals.language = value;
        break;
      case kOptSize:
        if (std::string error = TakeSize(value, grid); !error.empty()) return UsageError(io.err, error);
        break;
      case kOptShape:
        if (std::string error = TakeShape(value, grid); !error.empty()) return UsageError(io.err, error);
        break;
      case kOptEffort:
        if (std::string error = TakeEffort(value, grid); !error.empty()) return UsageError(io.err, error);
        break;
      case kOptPick:
        if (std::string error = TakePick(value, ctx.globals.pick); !error.empty())
          return UsageError(io.err, error);
        break;
      case kOptSecret:
        if (value.empty()) return UsageError(io.err, "option '--secret' needs a word file");
        secret = value;
        break;
      default: {
        std::string error;
        if (TakePageOption(id, value, pages, error)) {
          if (!error.empty()) return UsageError(io.err, error);
          // --list shapes the line printer's word list page too; the others only drawn pages.
          if (id == kOptList) {
            if (list_option.empty()) list_option = PageOptionName(id);
          } else if (page_option.empty()) {
            page_option = PageOptionName(id);
          }
        }
        break;
      }
    }
  }
  ctx.globals.pages = pages.options;
  if (const ShapeOutcome shape = SettleGrid(io, grid); shape.fault == ShapeFault::kUsage) {
    return UsageError(io.err, shape.message);
  } else if (shape.fault == ShapeFault::kRefused) {
    Say(io.err, shape.message);
    return kExitRefused;
  }
  ctx.globals.layout = grid.request;

  if (parsed.operands.empty()) {
    // The level's parts under the options given outright, for every puzzle of the session.
    LevelSettings settled{ctx.globals.directions, ctx.globals.fill};
    SettleLevel(ctx.globals.level, settled, ctx.globals.layout);
    ctx.globals.directions = settled.directions;
    ctx.globals.fill = settled.fill;
    ctx.globals.favour_hard = settled.favour_hard;
    ctx.globals.words_per_decoy = settled.words_per_decoy;
    if (!io.stdin_is_terminal || !io.stdout_is_terminal) {
      Say(io.err,
          "the full-screen program needs a terminal on standard input and output; "
          "see 'gridquill --help' for the commands that work without one");
      return kExitUsage;
    }
    // The line printer's pages are what they are; these options only shape drawn pages.
    if (!page_option.empty() && !PageFormatForPath(ctx.globals.print_file))
      return UsageError(io.err, "option '--" + page_option +
                                    "' needs a page print file (--print-file NAME.pdf, .svg or .png)");
    // The page print file's paper, when none was given.
    if (!ctx.paper_given && PageFormatForPath(ctx.globals.print_file))
      ctx.globals.paper = EnvironmentPaper(io);
    // The built-in words to avoid hold for the full-screen program's puzzles too; one that
    // cannot be read leaves the fill unchecked, as make does, but one past the limit of
    // every outside input is refused as make refuses it.
    if (!io.data_dir.empty()) {
      const std::filesystem::path built_in = io.data_dir / kDefaultAvoidFile;
      std::string bytes;
      Disk disk;
      const DiskStatus status =
          disk.Read(built_in.parent_path(), built_in.filename().string(), kMaxInputBytes, bytes);
      if (status == DiskStatus::TooLarge) {
        Say(io.err, built_in.string() + ": " + TooLargeFor("a list of words to avoid"));
        return kExitRefused;
      }
      if (status == DiskStatus::Ok) ctx.globals.avoid_words = ReadAvoidList(bytes).words;
    }
    // Read once, by the word-file rules make and book read theirs with; every puzzle of the
    // session then hides these words, so one that cannot be read stops the start.
    if (!secret.empty()) {
      SecretList list;
      if (!ReadSecretFile(io, secret, RuleFor(LanguageOf(ctx.globals.language), false), list))
        return kExitRefused;
      if (list.count >= kMaxWords) {
        Say(io.err, secret + ": " + std::to_string(list.count) +
                        " secret words leave no room for a word of the list (at most " +
                        std::to_string(kMaxWords) + " words in all)");
        return kExitRefused;
      }
      ctx.globals.secret_words = std::move(list.words);
    }
    return full_screen(ctx.globals);
  }
  const std::string command = parsed.operands.front();
  if (!page_option.empty())
    return UsageError(io.err, "option '--" + page_option + "' is for the full-screen program's page print file; "
                                                          "give the command its own options after its name");
  if (!list_option.empty())
    return UsageError(io.err, "option '--" + list_option + "' is for the full-screen program's print jobs; "
                                                          "give the command its own options after its name");
  const std::vector<std::string> rest(parsed.operands.begin() + 1, parsed.operands.end());
  ctx.full_screen = full_screen;
  if (command == "make") return MakeCommand(rest, ctx);
  if (command == "show") return ShowCommand(rest, ctx);
  if (command == "print") return PrintCommand(rest, ctx);
  if (command == "book") return BookCommand(rest, ctx);
  if (command == "themes") return ThemesCommand(rest, ctx);
  if (command == "play") return PlayCommand(rest, ctx);
  return UsageError(io.err, "unknown command '" + command + "'");
}

}  // namespace

// A failed write to standard output may show only when the buffer is flushed, so the stream is
// tested after the flush. A failure then outweighs the command's own status: a script must not
// take cut-off output for a finished one.
int Main(const std::vector<std::string>& args, Io& io,
         const std::function<int(const FullScreenOptions&)>& full_screen) {
  const int status = Run(args, io, full_screen);
  io.out.flush();
  if (io.out) return status;
  // out_error may be unset, so it is tested before the call; with no reason to give, the message
  // is just "write error".
  const std::string reason = io.out_error ? io.out_error() : std::string();
  Say(io.err, "write error" + (reason.empty() ? std::string() : ": " + reason));
  return kExitRefused;
}

}  // namespace gq::cli
