// show --solution in colour: each placed word in a colour of its own, --color and
// NO_COLOR deciding between colour, bold and the dotted key.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli/cli_run.h"
#include "cli/terminal_info.h"
#include "files/puz_writer.h"
#include "files/puzzle_fixture.h"

namespace gq {
namespace {

using test::CliRun;

// Runs show on the puzzle file `name` in `run`'s folder, stdout a terminal or not.
std::string Show(CliRun& run, const std::vector<std::string>& args, bool terminal, bool no_color,
                 const cli::Highlight& terminfo, int* status = nullptr) {
  std::istringstream in;
  run.out.str("");
  run.err.str("");
  cli::Io io(in, run.out, run.err, run.dir.path());
  io.stdout_is_terminal = terminal;
  io.columns = "80";
  io.no_color = no_color;
  io.highlight = [terminfo] { return terminfo; };
  const int code = cli::Main(args, io, [](const cli::FullScreenOptions&) { return 0; });
  if (status != nullptr) *status = code;
  return run.out.str();
}

// CAT across row 1 (C A T), DOG down column 4, EMU across row 4 ending beside DOG's G:
// CAT, DOG and EMU are the first, second and third placed words.
TEST(CliShowColour, WhenAndWhereTheWordsAreColoured) {
  const cli::Highlight colour{"<b>", "</>", {"<1>", "<2>", "<3>", "<4>", "<5>"}};
  const cli::Highlight mono{"<b>", "</>"};
  const std::string coloured =
      "<1>C</>  <1>A</>  <1>T</>  Q  W\nR  J  X  <2>D</>  K\nB  N  P  <2>O</>  Z\n"
      "<3>E</>  <3>M</>  <3>U</>  <2>G</>  H\n";
  const std::string bold =
      "<b>C</>  <b>A</>  <b>T</>  Q  W\nR  J  X  <b>D</>  K\nB  N  P  <b>O</>  Z\n"
      "<b>E</>  <b>M</>  <b>U</>  <b>G</>  H\n";
  const std::string dotted = "C  A  T  .  .\n.  .  .  D  .\n.  .  .  O  .\nE  M  U  G  .\n";
  const std::string standard =
      "\x1b[31mC\x1b[m  \x1b[31mA\x1b[m  \x1b[31mT\x1b[m  Q  W\nR  J  X  \x1b[34mD\x1b[m  K\n"
      "B  N  P  \x1b[34mO\x1b[m  Z\n\x1b[32mE\x1b[m  \x1b[32mM\x1b[m  \x1b[32mU\x1b[m  \x1b[34mG\x1b[m  H\n";
  const std::string plain = "C  A  T  Q  W\nR  J  X  D  K\nB  N  P  O  Z\nE  M  U  G  H\n";
  const struct {
    const char* why;
    std::vector<std::string> options;
    bool terminal;
    bool no_color;
    cli::Highlight terminfo;
    std::string grid;
  } cases[] = {
      {"a colour terminal", {}, true, false, colour, coloured},
      {"a monochrome terminal", {}, true, false, mono, bold},
      {"NO_COLOR on a colour terminal", {}, true, true, colour, bold},
      {"a terminal with neither", {}, true, false, {}, dotted},
      {"a pipe", {}, false, false, colour, dotted},
      {"--color=auto into a pipe", {"--color=auto"}, false, false, colour, dotted},
      {"--color=always into a pipe", {"--color=always"}, false, false, colour, coloured},
      {"--color alone is always", {"--color"}, false, false, colour, coloured},
      {"--color=always wins over NO_COLOR", {"--color=always"}, false, true, colour, coloured},
      {"--color=always where terminfo has no colours", {"--color=always"}, false, false, mono, standard},
      {"--color=never on a colour terminal", {"--color=never"}, true, false, colour, dotted},
      {"the last --color counts", {"--color=never", "--color=always"}, false, false, colour, coloured},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    CliRun run;
    auto st = std::make_unique<PuzzleState>();
    test::ThreeWordPuzzle(*st);
    test::WriteBytes(run.dir.path() / "three.puz", WritePuzzleFile(*st));
    std::vector<std::string> args = {"show", "--solution"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back("three.puz");
    int status = -1;
    EXPECT_EQ(Show(run, args, c.terminal, c.no_color, c.terminfo, &status),
              "THREE ANIMALS\n\n" + c.grid + "\nCAT  DOG  EMU\n");
    EXPECT_EQ(status, 0) << run.err.str();
    // Without --solution nothing is marked, whatever --color says.
    args.erase(args.begin() + 1);
    EXPECT_EQ(Show(run, args, c.terminal, c.no_color, c.terminfo),
              "THREE ANIMALS\n\n" + plain + "\nCAT  DOG  EMU\n");
  }
}

// CAT reads up the diagonal from the bottom left C, which CAR shares; CAR's A and R
// are ARC's too. The shared letters take the colour of the word placed first (CAT's
// red, CAR's blue); ARC keeps green for its last C alone.
TEST(CliShowColour, ALetterOfTwoWordsTakesTheFirstWordsColour) {
  CliRun run;
  test::WriteBytes(run.dir.path() / "w.txt", "cat\ncar\narc\n");
  ASSERT_EQ(run.Run({"make", "--seed", "3", "-n", "crossing", "-o", "x.puz", "w.txt"}), 0) << run.err.str();
  EXPECT_EQ(Show(run, {"show", "--solution", "x.puz"}, false, false, {}),
            "CROSSING\n\n"
            ".  .  T  .\n"
            ".  A  .  .\n"
            "C  A  R  C\n"
            "\nARC  CAR  CAT\n");
  EXPECT_EQ(Show(run, {"show", "--solution", "--color=always", "x.puz"}, false, false, {}),
            "CROSSING\n\n"
            "V  K  \x1b[31mT\x1b[m  J\n"
            "L  \x1b[31mA\x1b[m  C  K\n"
            "\x1b[31mC\x1b[m  \x1b[34mA\x1b[m  \x1b[34mR\x1b[m  \x1b[32mC\x1b[m\n"
            "\nARC  CAR  CAT\n");
}

TEST(CliShowColour, AnUnknownWhenIsAUsageError) {
  CliRun run;
  for (const char* option : {"--color=sometimes", "--color="}) {
    SCOPED_TRACE(option);
    EXPECT_EQ(run.Run({"show", "--solution", option, "three.puz"}), 2);
    EXPECT_EQ(run.out.str(), "");
    EXPECT_EQ(run.err.str(),
              std::string("gridquill: show: option '--color' takes auto, always or never, not '") +
                  (option + 8) + "'\nTry 'gridquill --help'.\n");
  }
}

// The codes come from the terminfo entry TERM names (entries every system has).
TEST(CliShowColour, TerminfoGivesColoursOnlyToAColourTerminal) {
  const char* saved = std::getenv("TERM");
  const std::string old = saved != nullptr ? saved : "";
  setenv("TERM", "xterm", 1);
  const cli::Highlight xterm = cli::TerminalHighlight();
  setenv("TERM", "vt100", 1);
  const cli::Highlight vt100 = cli::TerminalHighlight();
  if (saved != nullptr)
    setenv("TERM", old.c_str(), 1);
  else
    unsetenv("TERM");
  EXPECT_EQ(xterm.colours,
            (std::vector<std::string>{"\x1b[31m", "\x1b[34m", "\x1b[32m", "\x1b[35m", "\x1b[33m"}));
  EXPECT_TRUE(xterm.Usable());
  EXPECT_TRUE(vt100.Usable());
  EXPECT_FALSE(vt100.Coloured());
}

}  // namespace
}  // namespace gq
