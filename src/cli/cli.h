// The command line: the full-screen program by default, or one of the commands
// make, show and print, run without screens and reported on stderr.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/level_option.h"
#include "cli/paper_source.h"
#include "core/directions.h"
#include "core/grid_mask.h"
#include "render/page_layout.h"

namespace gq::cli {

// How show marks the placed letters on a terminal: the terminal's own codes to
// start and end the marking; both empty when it has none. `colours` start the
// foreground colours the placed words take in turn, empty on a monochrome
// terminal; `off` ends a colour too.
struct Highlight {
  std::string on;
  std::string off;
  std::vector<std::string> colours = {};
  bool Usable() const { return !on.empty() && !off.empty(); }
  bool Coloured() const { return !colours.empty() && !off.empty(); }
};

// The process as the command line sees it; tests give streams and a directory.
struct Io {
  Io(std::istream& in_stream, std::ostream& out_stream, std::ostream& err_stream, std::filesystem::path dir)
      : in(in_stream), out(out_stream), err(err_stream), work_dir(std::move(dir)) {}

  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  std::filesystem::path work_dir;  // relative file names are taken from here
  bool stdin_is_terminal = false;
  bool stdout_is_terminal = false;
  bool stderr_is_terminal = false;         // progress is shown there only then
  std::optional<std::string> columns;      // the COLUMNS variable, when set
  int terminal_width = 0;                  // the width of the terminal on stdout, 0 when unknown
  std::function<Highlight()> highlight;    // the terminal's marking codes, asked only when needed
  std::function<std::string()> out_error;  // why writing `out` failed (strerror), when it can tell
  bool no_color = false;                   // NO_COLOR is set and not empty: no colours unless asked
  PaperSources paper_sources;              // where the paper comes from without --paper; none in tests
  std::filesystem::path data_dir;          // the built-in list of words to avoid is here; empty: none
};

struct PlayRequest;

struct FullScreenOptions {
  std::filesystem::path print_file;         // where printed pages go
  std::optional<std::uint32_t> seed;        // a fixed seed instead of the time of day
  DirectionSet directions;                  // the ways words may read, for every puzzle made
  LevelChoice level;                        // --level, and which of its parts were given outright
  FillMode fill = FillMode::kDefault;       // how the fill draws its letters
  bool favour_hard = false;                 // reversed and diagonal words favoured (the level's)
  int words_per_decoy = 0;                  // one decoy for this many words; 0: none (the level's)
  std::string message;                      // a hidden message for the next puzzle created
  Paper paper = Paper::A4;                  // of the pages drawn for a page print file
  PageOptions pages{.header = true};        // how a page print file's pages look (not their paper)
  GridRequest layout;                       // the size and shape of every puzzle's grid
  std::vector<std::string> avoid_words{};   // the words the fill must never spell
  std::string language{};                   // the language of every puzzle created ("": none)
  int pick = 0;                             // every puzzle created of this many of its words; 0: all
  std::vector<std::string> secret_words{};  // hidden too in every puzzle created, off its list
  // Set by play (and make --play): the puzzle to play instead of the maker's menu.
  std::shared_ptr<PlayRequest> play{};
};

// Runs the command line `args` (without the program name) and returns the exit
// status: 0 done, 1 refused input or failed output, 2 a usage error. Standard
// output is flushed at the end; when any of it could not be written, the run
// says "write error: REASON" and fails, whatever the command did. With no
// command the full-screen program is started through `full_screen`, but only
// when standard input and output are terminals.
int Main(const std::vector<std::string>& args, Io& io,
         const std::function<int(const FullScreenOptions&)>& full_screen);

}  // namespace gq::cli
