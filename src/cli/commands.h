// The commands, each given the arguments after its name.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"

namespace gq::cli {

// What the options before the command set, for the command to use.
struct CommandContext {
  Io& io;
  FullScreenOptions globals;
  std::string print_file_shown = "gridquill.prn";  // the print file as the user named it
  bool paper_given = false;                        // --paper before the command
  // Starts the full screen (play hands it the puzzle to play).
  std::function<int(const FullScreenOptions&)> full_screen{};
};

// The paper from the environment (PAPERSIZE, /etc/papersize, the locale, then A4), its
// warnings said on stderr; asked only when pages are drawn and no --paper was given.
Paper EnvironmentPaper(Io& io);

int MakeCommand(const std::vector<std::string>& args, CommandContext& ctx);
int ShowCommand(const std::vector<std::string>& args, CommandContext& ctx);
int PrintCommand(const std::vector<std::string>& args, CommandContext& ctx);
int BookCommand(const std::vector<std::string>& args, CommandContext& ctx);
int ThemesCommand(const std::vector<std::string>& args, CommandContext& ctx);

// A seed as --seed takes it: a whole number 0..4294967295.
std::optional<std::uint32_t> ParseSeed(const std::string& text);

// Option ids shared by the commands' tables (a short option's id is its letter).
enum OptionId : int {
  kOptHelp = 'h',
  kOptVersion = 'V',
  kOptName = 'n',
  kOptOutput = 'o',
  kOptVerbose = 'v',
  kOptSeed = 256,
  kOptPrintFile,
  kOptSolution,
  kOptPaper,
  kOptDirections,
  kOptMessage,
  kOptSize,
  kOptShape,
  kOptEffort,
  kOptPick,
  kOptSecret,
  kOptLanguage,
  kOptFillLetters,
  kOptFill,
  kOptDrop,
  kOptFoldAccents,
  // The drawn pages' options, for make and print.
  kOptKey,
  kOptPageTitle,
  kOptNoHeader,
  kOptInstructions,
  kOptKeyStyle,
  kOptLargePrint,
  kOptGrey,
  kOptLowercase,
  kOptFormat,
  kOptAvoid,
  kOptNoDefaultAvoid,
  kOptStrict,
  kOptColor,
  kOptForce,
  kOptTheme,
  kOptThemes,
  kOptList,
  kOptPlay,
  kOptLevel,
};

// --directions SET and --message TEXT, for make and the full-screen program: an empty text
// when the value is good (and stored), else the usage error's first line.
std::string TakeDirections(const std::string& value, DirectionSet& directions);
std::string TakeMessage(const std::string& value, std::string& message);

}  // namespace gq::cli
