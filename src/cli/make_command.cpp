// `gridquill make`: a word file through the generator into a puzzle file or pages.
#include <algorithm>
#include <array>
#include <istream>
#include <ostream>

#include "cli/arguments.h"
#include "cli/avoid_file.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/generation_problem.h"
#include "cli/grid_options.h"
#include "cli/level_option.h"
#include "cli/outputs.h"
#include "cli/play_command.h"
#include "cli/page_options.h"
#include "cli/report.h"
#include "cli/usage.h"
#include "cli/word_banks.h"
#include "cli/word_file.h"
#include "core/file_name_rule.h"
#include "core/fill_letters.h"
#include "core/fill_rate.h"
#include "core/input_limit.h"
#include "core/languages.h"
#include "core/name_rule.h"
#include "core/title_rule.h"
#include "core/word_rule.h"
#include "files/disk.h"
#include "generator/make_puzzle.h"
#include "lines/difficulty.h"

namespace gq::cli {

namespace {

// Bad lines reported in one run; the rest are counted.
constexpr std::size_t kMaxReportedLines = 20;

struct MakeRequest {
  std::optional<std::string> name;
  std::vector<std::string> outputs;
  std::optional<std::uint32_t> seed;
  Paper paper = Paper::A4;
  bool paper_given = false;  // else the environment's paper, when pages are drawn
  DirectionSet directions;
  std::string message;
  bool verbose = false;
  bool force = false;  // --force: PDF or PNG pages to a terminal all the same
  std::string source;  // "-" for standard input
  GridOptions grid;
  int pick = 0;        // 0: every word of the list
  std::string secret;  // a word file of secret words, or empty
  const Language* language = nullptr;
  std::optional<std::string> fill_letters;  // as given
  bool fold_accents = false;
  FillMode fill = FillMode::kDefault;
  LevelChoice level;  // --level, and which of its parts were given outright
  bool favour_hard = false;
  int words_per_decoy = 0;
  DrawnPageRequest pages;
  std::string format;                    // --format: the kind of every -o, where its name cannot say
  std::vector<std::string> avoid_files;  // --avoid, as given
  bool default_avoid = true;             // the built-in list of words to avoid
  bool drop = false;  // a grid of a chosen size takes what it can, the other words left out
  bool strict = false;                   // a word to avoid that only placed letters spell refuses
  std::string theme;                     // --theme: a built-in word bank instead of a word file
  bool play = false;                     // --play: the puzzle file written is played at once
};

// The words the fill must not spell: the built-in list (unless told not to) and every
// --avoid file; false when a file cannot be read or has bad lines (each reported).
bool ReadAvoidLists(Io& io, const MakeRequest& request, std::vector<std::string>& words) {
  // Adds one file's words and tells whether the run may go on. path is what is opened and shown is
  // what the messages call it; built_in turns an unreadable file from a refusal into a warning.
  auto take = [&](const std::filesystem::path& path, const std::string& shown, bool built_in) {
    std::string bytes;
    Disk disk;
    const DiskStatus status =
        disk.Read(path.parent_path(), path.filename().string(), kMaxInputBytes, bytes, IsStreamName(shown));
    // Tested before the leniency for the built-in list, so an oversized list refuses the run
    // whichever list it is.
    if (status == DiskStatus::TooLarge) {
      Say(io.err, shown + ": " + TooLargeFor("a list of words to avoid"));
      return false;
    }
    if (status != DiskStatus::Ok) {
      if (built_in) {
        // An installation without its data folder still makes puzzles.
        Say(io.err, "warning: the built-in list of words to avoid (" + shown +
                        ") cannot be read; the fill is not checked for them");
        return true;
      }
      Say(io.err, shown + ": " + ReadProblem(status));
      return false;
    }
    const AvoidList list = ReadAvoidList(bytes);
    // With 23 bad lines, 20 are printed one by one and the last message counts the other 3.
    for (std::size_t i = 0; i < list.problems.size() && i < kMaxReportedLines; ++i)
      Say(io.err, shown + ":" + std::to_string(list.problems[i].line) + ": " + list.problems[i].reason);
    if (list.problems.size() > kMaxReportedLines)
      Say(io.err, shown + ": " + std::to_string(list.problems.size() - kMaxReportedLines) +
                      " more bad lines not shown");
    // A word found in several lists is kept once, at its first place.
    for (const std::string& word : list.words)
      if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    // The good words have been added even when this is false; that does no harm, since Make stops
    // on it.
    return list.problems.empty();
  };
  // take stands to the left of && in both calls below, so it runs even after an earlier file has
  // failed, and one run reports the problems of all the files. The other way round, the first bad
  // file would hide the rest.
  bool good = true;
  // Without a data folder there is no built-in list to look for, so no warning is given either.
  if (request.default_avoid && !io.data_dir.empty()) {
    const std::filesystem::path built_in = io.data_dir / kDefaultAvoidFile;
    good = take(built_in, built_in.string(), true) && good;
  }
  for (const std::string& file : request.avoid_files) good = take(Resolve(io, file), file, false) && good;
  return good;
}

std::string AvoidedText(const AvoidedWord& w) {
  static constexpr const char* kWays[2][4] = {{"E", "S", "SE", "SW"}, {"W", "N", "NW", "NE"}};
  return SpeltBy(w) + " spell '" + w.word + "', a word to avoid, reading " +
         kWays[w.backwards ? 1 : 0][std::clamp(w.code, 0, 3)] + " from row " + std::to_string(w.row) +
         ", column " + std::to_string(w.col);
}

// To be called only for a check that found a fault. The first three faults have texts of their
// own; a bad character goes on to the code after the switch, which needs check.bad and check.kind.
std::string NameProblem(const NameCheck& check) {
  const std::string& name = check.name;
  switch (check.fault) {
    case NameFault::NotUtf8:
      return "the name is not UTF-8 text";
    case NameFault::TooLong:
      return "the name '" + name + "' is " + std::to_string(check.length) +
             " characters long; a name takes at most " + std::to_string(kNameLength);
    case NameFault::TooManyLetters:
      return "the name and the words use more than " + std::to_string(LetterCodes::kMaxCodes) +
             " different letters beyond A-Z";
    case NameFault::Character:
    case NameFault::None:
      break;
  }
  // A plain ASCII character, such as '!', is shown as it is. Control characters and those beyond
  // ASCII are described by CharacterProblem instead, since printing them could disturb the
  // terminal or show nothing.
  if (check.bad < 0x80 && check.kind != uni::Kind::kControl)
    return "the name '" + name + "' holds '" + uni::Utf8(std::u32string(1, check.bad)) +
           "': a name takes letters, digits, blanks and hyphens";
  return "the name '" + name +
         "' holds a character it cannot take: " + CharacterProblem(check.bad, check.kind);
}

// The words, from the file or standard input; false (reported) when they cannot be read.
bool ReadSource(CommandContext& ctx, CliApp& cli, const std::string& source, std::string& bytes) {
  // Serves the word file and the secret words alike. Messages use the source as the user typed it,
  // not the resolved path.
  Io& io = ctx.io;
  const std::string too_large = ": " + TooLargeFor("a word file");
  if (source == "-") {
    if (ReadStreamCapped(io.in, kMaxInputBytes, bytes)) return true;
    Say(io.err, "standard input" + too_large);
    return false;
  }
  const std::filesystem::path path = Resolve(io, source);
  const DiskStatus status = DiskOf(cli.app).Read(path.parent_path(), path.filename().string(), kMaxInputBytes,
                                                 bytes, IsStreamName(source));
  if (status == DiskStatus::TooLarge) {
    Say(io.err, source + too_large);
    return false;
  }
  if (status != DiskStatus::Ok) {
    Say(io.err, source + ": " + ReadProblem(status));
    return false;
  }
  return true;
}

int Make(CommandContext& ctx, const MakeRequest& request) {
  Io& io = ctx.io;
  const bool from_stdin = request.source == "-";
  const std::string shown = from_stdin ? "standard input" : request.source;
  const std::uint32_t seed = request.seed.value_or(TimeOfDaySeed());
  auto cli = MakeCliApp(seed, io.work_dir);
  PuzzleState& st = cli->app.st;

  std::string bytes;
  if (!ReadSource(ctx, *cli, request.source, bytes)) return kExitRefused;
  if (!ReadAvoidLists(io, request, cli->app.AvoidWords)) return kExitRefused;
  if (request.language != nullptr) st.Language = std::string(request.language->code);
  const std::vector<LineProblem> problems =
      ReadWordFile(bytes, st, RuleFor(request.language, request.fold_accents));

  bool refused = false;
  for (std::size_t i = 0; i < problems.size() && i < kMaxReportedLines; ++i) {
    const LineProblem& p = problems[i];
    Say(io.err, shown + (p.line > 0 ? ":" + std::to_string(p.line) : std::string()) + ": " + p.reason);
    refused = true;
  }
  if (problems.size() > kMaxReportedLines)
    Say(io.err,
        shown + ": " + std::to_string(problems.size() - kMaxReportedLines) + " more bad lines not shown");

  const bool turkic = request.language != nullptr && request.language->turkic;
  if (request.name) {
    const NameCheck check =
        CheckName(*request.name, st.Letters, turkic);  // its characters checked with the options
    if (check.fault != NameFault::None) {
      Say(io.err, NameProblem(check));
      refused = true;
    }
    st.PuzzleName = check.coded;
  } else if (from_stdin || IsStreamName(request.source)) {  // /dev/fd/63 names no puzzle
    st.PuzzleName = "PUZZLE";
  } else {
    const std::string stem = std::filesystem::path(request.source).stem().string();
    const NameCheck check = CheckName(stem, st.Letters, turkic);
    if (check.fault != NameFault::None) {
      Say(io.err, shown + ": " + NameProblem(check) + "; give one with -n");
      refused = true;
    }
    st.PuzzleName = check.coded;
  }
  // Titled as a book titles it: by the file's first "# " line, unless --title says otherwise.
  const WordFileTitle title = request.pages.title ? WordFileTitle{} : TitleOfWordFile(bytes);
  if (std::string problem = PageTextProblem(title.title, kMaxTitleLength);
      !title.title.empty() && !problem.empty()) {
    Say(io.err,
        shown + ":" + std::to_string(title.line) + ": the title: " + problem + "; give one with --title");
    refused = true;
  }
  if (refused) return kExitRefused;
  // The pick comes first, so that the secret words count beside the words the puzzle keeps
  // rather than the whole list; the list is read again as the lines it kept.
  if (request.pick > 0) {
    const int words = st.WordCount - 1;
    if (request.pick > words) {
      Say(io.err, shown + ": --pick " + std::to_string(request.pick) +
                      " asks for more words than the list's " + std::to_string(words));
      return kExitRefused;
    }
    const std::vector<int> kept = PickWords(cli->app, request.pick);
    if (!request.secret.empty()) bytes = KeepWordLines(bytes, kept);
  }
  // Secret words are read as the lines after the list's, so that both get one reading of
  // their letters and no word can be in both.
  int secrets = 0;
  if (!request.secret.empty()) {
    const int listed = st.WordCount - 1;
    std::string secret_bytes;
    if (!ReadSource(ctx, *cli, request.secret, secret_bytes)) return kExitRefused;
    int lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n'));
    if (!bytes.empty() && bytes.back() != '\n') {
      bytes += '\n';
      ++lines;
    }
    const std::vector<LineProblem> secret_problems =
        ReadWordFile(bytes + secret_bytes, st, RuleFor(request.language, request.fold_accents));
    std::size_t said = 0;
    for (const LineProblem& p : secret_problems) {
      if (said++ == kMaxReportedLines) break;
      if (p.line > lines)
        Say(io.err, request.secret + ":" + std::to_string(p.line - lines) + ": " + p.reason);
      else
        Say(io.err, request.secret + ": " + p.reason);
    }
    if (!secret_problems.empty()) return kExitRefused;
    secrets = st.WordCount - 1 - listed;
    if (secrets == 0) {
      Say(io.err, request.secret + ": no secret words in it");
      return kExitRefused;
    }
    for (int i = listed + 1; i <= listed + secrets; ++i)
      st.SecretWords.push_back(st.WordList[static_cast<size_t>(i)]);
  }

  cli->app.Layout = request.grid.request;
  if (request.fill_letters) {
    std::string problem;
    cli->app.FillLetters = FillLettersOf(*request.fill_letters, turkic, problem);
    // Checked with the options; a grid letter the fill lacks would give its words away.
    if (const char32_t missing = LetterMissingFrom(st, cli->app.FillLetters); missing != 0)
      return UsageError(io.err, "make: the fill letters lack '" + uni::Utf8(std::u32string(1, missing)) +
                                    "', a letter of the words");
    if (const int beyond = LettersBeyondAscii(st, cli->app.FillLetters); beyond > LetterCodes::kMaxCodes)
      return UsageError(io.err, "make: the fill letters and the name and words hold " + std::to_string(beyond) +
                                    " letters beyond ASCII; a puzzle takes at most " +
                                    std::to_string(LetterCodes::kMaxCodes));
  }
  cli->app.FoldAccents = request.fold_accents;
  cli->app.Fill = request.fill;
  cli->app.Drop = request.drop;
  cli->app.Directions = request.directions;
  cli->app.FavourHard = request.favour_hard;
  cli->app.WordsPerDecoy = request.words_per_decoy;
  st.HiddenMessage = request.message;
  // The puzzle file keeps both, so that its pages print the same later.
  st.PuzzleTitle = request.pages.title.value_or(title.title);
  st.LowerCase = request.pages.lowercase ? 1 : 0;
  st.Seed = seed;
  GenerationReport report;
  MakePuzzle(cli->app, &report);
  if (std::string problem = RefusalProblem(*cli, report); !problem.empty()) {
    Say(io.err, shown + ": " + problem);
    return kExitRefused;
  }
  if (std::string warning = FixedOnlyWarning(report); !warning.empty()) Say(io.err, shown + ": " + warning);
  if (!st.DroppedWords.empty()) {
    std::string dropped;
    for (const std::string& w : st.DroppedWords) dropped += (dropped.empty() ? "" : ", ") + w;
    Say(io.err, shown + ": left out, no place in the grid for: " + dropped);
  }
  // A word to avoid that no fill letter runs through cannot be mended by the fill.
  for (const AvoidedWord& w : report.Fill.avoided)
    Say(io.err, shown + ": " + (request.strict ? "" : "warning: ") + AvoidedText(w));
  if (request.strict && !report.Fill.avoided.empty()) return kExitRefused;

  std::vector<std::string> outputs = request.outputs;
  // Without -o the file gets a name the screens can list and load: the puzzle name as
  // the file-name prompt would take it. A name with no letter for it (an empty name,
  // digits only) would give ".puz" alone, a hidden file with no name.
  std::string loadable;
  if (outputs.empty()) {
    loadable = FileNameOf(st.PuzzleName);
    if (loadable.empty()) loadable = "PUZZLE";
    outputs.push_back(loadable + ".puz");
  }
  auto type_of = [&](const std::string& out) {
    std::string unused;  // every OUT was checked with the options
    return OutputTypeFor(out, request.format, /*for_print=*/false, unused);
  };
  MakeRequest drawn = request;
  if (!request.paper_given) {
    for (const std::string& out : outputs) {
      const OutputType* type = type_of(out);
      if (type != nullptr && type->drawn) {
        drawn.paper = EnvironmentPaper(io);
        break;
      }
    }
  }
  // A fresh puzzle's pages hold its answer key, as its printed pages hold the solution.
  auto job_for = [&](const std::string& out) {
    OutputJob job = JobFor(*cli, io, out, true, drawn.paper);
    job.page_options = request.pages.options;
    job.key = request.pages.key;
    job.ending = type_of(out)->ending;
    job.seed = seed;
    return job;
  };
  // Pages that cannot be drawn at all (large print too wide for the paper) refuse the
  // puzzle before any output is written.
  for (const std::string& out : outputs) {
    const OutputType* type = type_of(out);
    if (type == nullptr || !type->drawn) continue;
    if (std::string problem = DrawnPagesProblem(job_for(out)); !problem.empty()) {
      Say(io.err, problem);
      return kExitRefused;
    }
  }
  // Every output is tried even when one fails, as tee does: without a seed this puzzle
  // cannot be made again, so each output that can be written is kept, whole.
  int status = kExitDone;
  std::string written;
  std::vector<std::string> notes;
  for (const std::string& out : DistinctOutputs(io, outputs, notes)) {
    const OutputType* type = type_of(out);
    if (type == nullptr) return UsageError(io.err, "make: cannot tell what to write to '" + out + "'");
    OutputJob job = job_for(out);
    if (std::string problem = type->write(job); !problem.empty()) {
      Say(io.err, problem);
      status = kExitRefused;
    }
    AddWritten(written, job, out);
    notes.insert(notes.end(), job.notes.begin(), job.notes.end());
  }
  if (request.verbose)
    for (const std::string& note : notes) Say(io.err, note);
  if (status == kExitDone && request.verbose) {
    const FillRate rate = FillRateOf(st);
    Say(io.err, "made " + st.Letters.Decode(st.PuzzleName) + ": " + std::to_string(st.WordCount) +
                    " words in " + std::to_string(st.GridCols) + " x " + std::to_string(st.GridRows) +
                    " (fill rate " + std::to_string(rate.Percent()) + " %, " + std::to_string(rate.lettered) +
                    " of " + std::to_string(rate.cells) + " cells), written to " + written +
                    (loadable.empty() ? "" : " (load it on the screens as " + loadable + ")"));
    // A line of its own, so that scripts reading the line above find it as it was.
    Say(io.err, "difficulty: " + DifficultyText(DifficultyOf(st)));
  }
  if (status == kExitDone && request.play) {
    for (const std::string& out : outputs) {
      if (std::string(type_of(out)->ending) != ".puz") continue;
      std::shared_ptr<PlayRequest> play;
      if (int refused = PreparePlay(ctx, out, /*restart=*/true, play); refused != kExitDone) return refused;
      FullScreenOptions options = ctx.globals;
      options.play = play;
      return ctx.full_screen(options);
    }
  }
  return status;
}

}  // namespace

int MakeCommand(const std::vector<std::string>& args, CommandContext& ctx) {
  static const std::vector<OptionDef> kOptions = WithPageOptions({
      {"name", 'n', true, kOptName},
      {"output", 'o', true, kOptOutput},
      {"seed", 0, true, kOptSeed},
      {"paper", 0, true, kOptPaper},
      {"directions", 0, true, kOptDirections},
      {"level", 0, true, kOptLevel},
      {"message", 0, true, kOptMessage},
      {"format", 0, true, kOptFormat},
      {"avoid", 0, true, kOptAvoid},
      {"no-default-avoid", 0, false, kOptNoDefaultAvoid},
      {"strict", 0, false, kOptStrict},
      {"drop", 0, false, kOptDrop},
      {"language", 0, true, kOptLanguage},
      {"fill-letters", 0, true, kOptFillLetters},
      {"fill", 0, true, kOptFill},
      {"fold-accents", 0, false, kOptFoldAccents},
      {"force", 0, false, kOptForce},
      {"verbose", 'v', false, kOptVerbose},
      {"size", 0, true, kOptSize},
      {"shape", 0, true, kOptShape},
      {"effort", 0, true, kOptEffort},
      {"pick", 0, true, kOptPick},
      {"secret", 0, true, kOptSecret},
      {"theme", 0, true, kOptTheme},
      {"play", 0, false, kOptPlay},
      {"help", 'h', false, kOptHelp},
  });
  Io& io = ctx.io;
  ParsedArguments parsed;
  if (std::string error = ParseArguments(args, kOptions, /*stop_at_operand=*/false, parsed); !error.empty())
    return UsageError(io.err, "make: " + error);
  MakeRequest request;
  request.seed = ctx.globals.seed;
  request.paper = ctx.globals.paper;
  request.paper_given = ctx.paper_given;
  request.directions = ctx.globals.directions;
  request.level = ctx.globals.level;
  request.fill = ctx.globals.fill;
  request.message = ctx.globals.message;
  request.language = LanguageOf(ctx.globals.language);
  request.grid.request = ctx.globals.layout;
  request.grid.size_given = ctx.globals.layout.size != GridRequest::Size::kGrown;
  request.pick = ctx.globals.pick;
  for (const auto& [id, value] : parsed.options) {
    std::string page_error;
    if (TakePageOption(id, value, request.pages, page_error)) {
      if (!page_error.empty()) return UsageError(io.err, "make: " + page_error);
      continue;
    }
    switch (id) {
      case kOptHelp:
        io.out << HelpText();
        return kExitDone;
      case kOptName: {
        const NameCheck check = CheckName(value);
        if (check.fault != NameFault::None) return UsageError(io.err, "make: " + NameProblem(check));
        // A name of blanks and hyphens alone titles every page with nothing; without -n the
        // puzzle is named after its word file.
        if (check.name.find_first_not_of(" -") == std::string::npos)
          return UsageError(io.err, "make: option '--name' needs a name with a letter or digit");
        request.name = value;
        break;
      }
      case kOptOutput:
        request.outputs.push_back(value);  // its kind is checked once --format is known
        break;
      case kOptFormat:
        request.format = value;
        break;
      case kOptAvoid:
        if (value.empty()) return UsageError(io.err, "make: option '--avoid' needs a file name");
        request.avoid_files.push_back(value);
        break;
      case kOptNoDefaultAvoid:
        request.default_avoid = false;
        break;
      case kOptStrict:
        request.strict = true;
        break;
      case kOptDrop:
        request.drop = true;
        break;
      case kOptSeed:
        request.seed = ParseSeed(value);
        if (!request.seed)
          return UsageError(
              io.err, "make: option '--seed' needs a whole number from 0 to 4294967295, not '" + value + "'");
        break;
      case kOptPaper: {
        const std::optional<Paper> paper = PaperOf(value);
        if (!paper) return UsageError(io.err, "make: " + PaperProblem(value));
        request.paper = *paper;
        request.paper_given = true;
        break;
      }
      case kOptForce:
        request.force = true;
        break;
      case kOptVerbose:
        request.verbose = true;
        break;
      case kOptDirections:
        if (std::string error = TakeDirections(value, request.directions); !error.empty())
          return UsageError(io.err, "make: " + error);
        request.level.directions_given = true;
        break;
      case kOptLevel:
        if (std::string error = TakeLevel(value, request.level); !error.empty())
          return UsageError(io.err, "make: " + error);
        break;
      case kOptMessage:
        if (std::string error = TakeMessage(value, request.message); !error.empty())
          return UsageError(io.err, "make: " + error);
        break;
      case kOptSize:
        if (std::string error = TakeSize(value, request.grid); !error.empty())
          return UsageError(io.err, "make: " + error);
        break;
      case kOptShape:
        if (std::string error = TakeShape(value, request.grid); !error.empty())
          return UsageError(io.err, "make: " + error);
        break;
      case kOptEffort:
        if (std::string error = TakeEffort(value, request.grid); !error.empty())
          return UsageError(io.err, "make: " + error);
        break;
      case kOptSecret:
        if (value.empty()) return UsageError(io.err, "make: option '--secret' needs a word file");
        request.secret = value;
        break;
      case kOptPick:
        if (std::string error = TakePick(value, request.pick); !error.empty())
          return UsageError(io.err, "make: " + error);
        break;
      case kOptLanguage:
        request.language = LanguageOf(value);
        if (request.language == nullptr)
          return UsageError(io.err, "make: no language '" + value + "'; one of " + LanguageCodes());
        break;
      case kOptFillLetters: {
        std::string problem;
        if (FillLettersOf(value, false, problem).empty()) return UsageError(io.err, "make: " + problem);
        request.fill_letters = value;
        break;
      }
      case kOptFoldAccents:
        request.fold_accents = true;
        break;
      case kOptPlay:
        request.play = true;
        break;
      case kOptTheme:
        request.theme = value;
        break;
      case kOptFill:
        if (std::string error = TakeFill(value, request.fill, request.level); !error.empty())
          return UsageError(io.err, "make: " + error);
        break;
    }
  }
  if (!request.format.empty() && request.outputs.empty())
    return UsageError(io.err, "make: option '--format' names the kind of the -o outputs; give one");
  for (const std::string& out : request.outputs) {
    std::string problem;
    if (const OutputType* type = OutputTypeFor(out, request.format, /*for_print=*/false, problem)) {
      if (const std::string binary = BinaryToTerminalProblem(io, out, *type, request.force); !binary.empty())
        return UsageError(io.err, "make: " + binary);
      continue;
    }
    if (!problem.empty()) return UsageError(io.err, "make: " + problem);
    return UsageError(io.err, "make: cannot tell what to write to '" + out + "': " + OutputEndings(false));
  }
  if (request.play) {
    if (!io.stdin_is_terminal || !io.stdout_is_terminal)
      return UsageError(io.err, "make: --play needs a terminal on standard input and output");
    // The game's progress is kept beside the puzzle file, so there must be one.
    const bool puzzle_file = request.outputs.empty() ||
                             std::any_of(request.outputs.begin(), request.outputs.end(), [&](const std::string& out) {
                               std::string unused;
                               const OutputType* type = OutputTypeFor(out, request.format, false, unused);
                               return type != nullptr && std::string(type->ending) == ".puz";
                             });
    if (!puzzle_file) return UsageError(io.err, "make: --play plays the .puz file made; name one with -o");
  }
  if (parsed.operands.size() > 1)
    return UsageError(io.err, "make: one word file at most, not also '" + parsed.operands[1] + "'");
  if (!request.theme.empty()) {
    if (!parsed.operands.empty())
      return UsageError(io.err, "make: a theme or a word file, not both ('" + parsed.operands[0] + "')");
    const std::vector<WordBank> banks = WordBanks(io.data_dir);
    const WordBank* bank = FindWordBank(banks, request.theme);
    if (bank == nullptr)
      return UsageError(io.err, "make: no theme '" + request.theme + "'; 'gridquill themes' lists them");
    request.source = bank->path.string();
    // The bank's own language, and its title for a name, unless they were given.
    if (request.language == nullptr && bank->language != "en") request.language = LanguageOf(bank->language);
    if (!request.name && CheckName(bank->title).fault == NameFault::None) request.name = bank->title;
  } else if (!parsed.operands.empty()) {
    request.source = parsed.operands.front();
  } else if (!io.stdin_is_terminal) {
    request.source = "-";
  } else {
    return UsageError(io.err, "make: no word file given, and standard input is a terminal");
  }
  if (const ShapeOutcome shape = SettleGrid(io, request.grid); shape.fault == ShapeFault::kUsage)
    return UsageError(io.err, "make: " + shape.message);
  else if (shape.fault == ShapeFault::kRefused) {
    Say(io.err, shape.message);
    return kExitRefused;
  }
  LevelSettings settled{request.directions, request.fill};
  SettleLevel(request.level, settled, request.grid.request);
  request.directions = settled.directions;
  request.fill = settled.fill;
  request.favour_hard = settled.favour_hard;
  request.words_per_decoy = settled.words_per_decoy;
  return Make(ctx, request);
}

}  // namespace gq::cli
