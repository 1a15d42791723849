// `gridquill book`: many lists and puzzle files into one print-ready PDF book, the
// answer keys at the back; or into one page that plays them all in a browser.
#include "cli/book_command.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "cli/arguments.h"
#include "cli/book_sources.h"
#include "cli/cli_app.h"
#include "cli/commands.h"
#include "cli/generation_problem.h"
#include "cli/grid_options.h"
#include "cli/level_option.h"
#include "cli/page_options.h"
#include "cli/report.h"
#include "cli/usage.h"
#include "cli/web_output.h"
#include "cli/word_banks.h"
#include "cli/word_file.h"
#include "core/input_limit.h"
#include "core/page_texts.h"
#include "core/state.h"
#include "core/title_rule.h"
#include "files/disk.h"
#include "files/puz_writer.h"
#include "generator/make_puzzle.h"
#include "render/book_layout.h"
#include "render/book_writer.h"
#include "web/play_page.h"

namespace gq::cli {

namespace {

// Bad lines and refused lists reported in one run; the rest are counted.
constexpr std::size_t kMaxReported = 20;
constexpr int kDefaultKeysPerPage = 4;
constexpr std::array<int, 4> kKeyCounts = {6, 4, 2, 1};

enum BookOption : int {
  kOptTitle = 512,
  kOptTrim,
  kOptBleed,
  kOptKeysPerPage,
};

// A puzzle's seed from the book's and its number, mixed so that neighbouring numbers
// give unrelated seeds; a puzzle added at the end leaves every earlier one as it was.
std::uint32_t PuzzleSeed(std::uint32_t book, int number) {
  std::uint64_t z = (std::uint64_t{book} << 32) | static_cast<std::uint32_t>(number);
  z += 0x9E3779B97F4A7C15ULL;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  return static_cast<std::uint32_t>(z >> 32);
}

// "puzzle 37 of 100" on a terminal's stderr, written over in place and cleared at the end.
class Progress {
 public:
  explicit Progress(Io& io) : io_(io) {}
  ~Progress() { Clear(); }
  void Show(const std::string& what, std::size_t done, std::size_t of) {
    if (!io_.stderr_is_terminal) return;
    const std::string text = "gridquill: " + what + " " + std::to_string(done) + " of " + std::to_string(of);
    io_.err << '\r' << text << std::string(shown_ > text.size() ? shown_ - text.size() : 0, ' ')
            << std::flush;
    shown_ = std::max(shown_, text.size());
  }
  void Clear() {
    if (shown_ == 0) return;
    io_.err << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
    shown_ = 0;
  }

 private:
  Io& io_;
  std::size_t shown_ = 0;
};

// Reports up to kMaxReported problems and counts the rest; true when there were any.
bool Report(Io& io, const std::vector<std::string>& problems, const std::string& what) {
  for (std::size_t i = 0; i < problems.size() && i < kMaxReported; ++i) Say(io.err, problems[i]);
  if (problems.size() > kMaxReported)
    Say(io.err, std::to_string(problems.size() - kMaxReported) + " more " + what + " not shown");
  return !problems.empty();
}

// The puzzle file of an entry, loaded afresh (it was checked when it was read).
std::unique_ptr<CliApp> Load(const BookEntry& entry, Io& io) {
  auto cli = MakeCliApp(0, io.work_dir);
  if (!LoadPuzzleBytes(*cli, entry.bytes, entry.shown).empty()) return nullptr;
  return cli;
}

// What the book's layout needs of each puzzle on the pages of one geometry.
struct PuzzleFacts {
  int pages = 0;
  int most_keys = 0;  // the most keys to a page at which its key is legible; 0 for none
  double letter_at[kKeyCounts.size()] = {};
};

struct BookPlan {
  render::BookGeometry geometry;
  render::BookPages pages;
  std::vector<int> pages_of_puzzles;
  int keys_per_page = 0;
};

std::string Describe(std::size_t index, const BookEntry& entry) {
  return "puzzle " + std::to_string(index + 1) + " (" + entry.title + ", " + entry.shown + ")";
}

std::string Points(double size) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", size);
  return text;
}

// Lays the book out; the inside margin grows with the page count, and a wider margin can
// add pages, so the plan is made again until the margin suits the count.
std::string PlanBook(const BookRequest& request, const std::vector<BookEntry>& entries, Io& io,
                     BookPlan& plan) {
  plan.geometry.trim = request.trim;
  plan.geometry.bleed = request.bleed;
  plan.geometry.style = request.style;
  plan.geometry.gutter = render::GutterFor(1);
  for (;;) {
    const render::Box content = plan.geometry.Content(1);
    plan.pages_of_puzzles.clear();
    int keys = request.keys_per_page > 0 ? request.keys_per_page : kDefaultKeysPerPage;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      auto cli = Load(entries[i], io);
      if (cli == nullptr) return entries[i].shown + ": the puzzle could not be read again";
      std::string error;
      const render::PagePlan pages =
          render::PlanPages(cli->app.st, render::ContentPage(content, request.style), error);
      if (!error.empty()) return Describe(i, entries[i]) + ": " + error;
      plan.pages_of_puzzles.push_back(static_cast<int>(pages.pages.size()));
      int most = 0;
      double letters = 0;
      for (const int count : kKeyCounts) {
        double size = 0;
        const bool fits = render::KeyFits(cli->app.st, render::KeySlot(content, request.style, count, 0),
                                          request.style, size);
        if (count == keys) letters = size;
        if (fits && most == 0) most = count;
      }
      if (most == 0)
        return Describe(i, entries[i]) +
               (cli->app.st.Clues.empty()
                    ? ": its grid is too large for an answer key even on a page of its own"
                    : ": its grid and its list of clues are too large for an answer key even on a page of "
                      "its own");
      if (most < keys) {
        if (request.keys_per_page > 0)
          return Describe(i, entries[i]) + ": its answer key at " + std::to_string(keys) +
                 " to a page would have " + Points(letters) + " pt letters, under the " +
                 Points(render::SmallestKeyLetter(request.style)) +
                 " pt that stay legible; give --keys-per-page " + std::to_string(most) + " or fewer";
        keys = most;  // the default gives way
      }
    }
    plan.keys_per_page = keys;
    plan.pages = render::CountPages(!request.title.empty(), plan.pages_of_puzzles, keys,
                                    render::ContentsLinesPerPage(content, request.style));
    if (plan.pages.total > request.most_pages)
      return "the book would have " + std::to_string(plan.pages.total) + " pages; a book takes at most " +
             std::to_string(request.most_pages);
    const double gutter = render::GutterFor(std::min(plan.pages.total, render::kMostBookPages));
    if (gutter <= plan.geometry.gutter) return {};
    plan.geometry.gutter = gutter;
  }
}

// Keeps `pick` of the list's words, then reads them again with the secret words after
// them, so that both get one reading of their letters and the secret words count beside
// the words kept; a reason when the list cannot take them.
std::string ReadList(CliApp& cli, const BookEntry& entry, const BookRequest& request, const LetterRule& rule,
                     const SecretList& secret) {
  PuzzleState& st = cli.app.st;
  std::string bytes = entry.bytes;
  if (request.pick > 0) {
    ReadWordFile(bytes, st, rule);  // checked with the sources already
    const int words = st.WordCount - 1;
    if (request.pick > words)
      return "--pick " + std::to_string(request.pick) + " asks for more words than the list's " +
             std::to_string(words);
    bytes = KeepWordLines(bytes, PickWords(cli.app, request.pick));
  }
  const int lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) +
                    (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
  if (secret.count > 0 && !bytes.empty() && bytes.back() != '\n') bytes += '\n';
  const std::vector<LineProblem> problems = ReadWordFile(bytes + secret.bytes, st, rule);
  // The list itself was checked with the sources: a problem here lies with a secret word.
  if (!problems.empty()) {
    const LineProblem& p = problems.front();
    return p.line > lines ? request.secret + ":" + std::to_string(p.line - lines) + ": " + p.reason
                          : request.secret + ": " + p.reason;
  }
  const int secrets = secret.count;
  for (int i = st.WordCount - secrets; i < st.WordCount; ++i)
    st.SecretWords.push_back(st.WordList[static_cast<std::size_t>(i)]);
  return {};
}

bool EndsWithIgnoringCase(const std::string& name, const std::string& ending) {
  if (name.size() <= ending.size()) return false;
  std::string tail = name.substr(name.size() - ending.size());
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ending;
}

// The book as one page that plays every puzzle, each titled as its list is, after a list
// of them; trims and keys are the printed book's and do not apply.
int WritePlayBook(Io& io, const BookRequest& request, const std::vector<BookEntry>& entries,
                  const std::string& title) {
  PageOptions options;
  options.header = true;
  options.large_print = request.style.large_print;
  options.grey = request.style.grey;
  std::vector<web::PagePuzzle> puzzles;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto cli = Load(entries[i], io);
    if (cli == nullptr) {
      Say(io.err, "cannot write " + request.output + ": puzzle " + std::to_string(i + 1) +
                      " could not be read again");
      return kExitRefused;
    }
    puzzles.push_back(PagePuzzleOf(cli->app.st, options, entries[i].title));
  }
  auto writer = MakeCliApp(0, io.work_dir);
  const std::string problem = WriteFileSafely(
      *writer, Resolve(io, request.output),
      web::PlayPage(title, puzzles, PageLookOf(options), PageTextsFor(puzzles.front().language)), false);
  if (!problem.empty()) {
    Say(io.err, request.output + ": " + problem);
    return kExitRefused;
  }
  if (request.verbose)
    Say(io.err, "made " + request.output + ": " + Counted(static_cast<int>(entries.size()), "puzzle") +
                    " on one page");
  return kExitDone;
}

}  // namespace

bool ReadSecretFile(Io& io, const std::string& name, const LetterRule& rule, SecretList& secret) {
  std::string& bytes = secret.bytes;
  const std::filesystem::path path = Resolve(io, name);
  Disk disk;
  const DiskStatus status = disk.Read(path.parent_path(), path.filename().string(), kMaxInputBytes, bytes);
  if (status == DiskStatus::TooLarge) {
    Say(io.err, name + ": too large for a word file (over " + kMaxInputText + ")");
    return false;
  }
  if (status != DiskStatus::Ok) {
    Say(io.err, name + ": " + ReadProblem(status));
    return false;
  }
  auto scratch = MakeCliApp(0, io.work_dir);
  std::vector<std::string> problems;
  for (const LineProblem& p : ReadWordFile(bytes, scratch->app.st, rule))
    problems.push_back(p.line > 0 ? name + ":" + std::to_string(p.line) + ": " + p.reason
                                  : name + ": " + p.reason);
  if (Report(io, problems, "problems")) return false;
  const PuzzleState& read = scratch->app.st;
  secret.count = read.WordCount - 1;
  for (int i = 1; i <= secret.count; ++i)
    secret.words.push_back(read.Letters.Decode(read.WordList[static_cast<std::size_t>(i)]));
  return true;
}

int MakeBook(Io& io, const BookRequest& request) {
  const auto started = std::chrono::steady_clock::now();
  Progress progress(io);

  const std::filesystem::path target = Resolve(io, request.output);
  std::error_code ec;
  if (std::filesystem::is_directory(target, ec)) {
    Say(io.err, "cannot write " + request.output + ": it is a directory");
    return kExitRefused;
  }

  // Every source is read and every list checked before anything is made.
  auto scratch = MakeCliApp(0, io.work_dir);
  const LetterRule rule = RuleFor(request.language, false);
  BookSources sources = ReadBookSources(request.sources, io, *scratch, rule);
  scratch.reset();
  if (Report(io, sources.problems, "problems")) return kExitRefused;
  SecretList secret;
  if (!request.secret.empty() && !ReadSecretFile(io, request.secret, rule, secret)) return kExitRefused;
  std::vector<BookEntry>& entries = sources.entries;
  if (entries.empty()) {
    Say(io.err, "book: the sources hold no puzzle");
    return kExitRefused;
  }

  // Each list made into its puzzle, kept as the puzzle file's bytes until it is drawn.
  const std::uint32_t book_seed = request.seed.value_or(TimeOfDaySeed());
  std::vector<std::string> refusals;
  std::vector<std::string> warnings;
  // In large print or on a trim of its own, a list without a size gets a grid that fits
  // the page at its print size: the most columns and rows of the smallest cells.
  const bool fit_to_trim = (request.style.large_print || request.trim_given) && !request.layout.Planned();
  struct {
    int cols = 0, rows = 0;
  } fit_limit;
  {
    render::BookGeometry geometry;
    geometry.trim = request.trim;
    geometry.bleed = request.bleed;
    geometry.style = request.style;
    // The inside margin of a book of about this many pages, or a little wider.
    geometry.gutter =
        render::GutterFor(std::min(render::kMostBookPages, 3 * static_cast<int>(entries.size()) + 4));
    const PageOptions page = render::ContentPage(geometry.Content(1), request.style);
    const double least = render::SmallestCell(request.style);
    const render::GridLayout grid = render::LayoutGrid(1, 1, page);
    fit_limit.cols =
        std::max(1, static_cast<int>(std::floor((page.width - 2 * render::kMargin) / least + 1e-9)));
    fit_limit.rows =
        std::max(1, static_cast<int>(std::floor((page.height - render::kMargin - grid.top) / least + 1e-9)));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    BookEntry& entry = entries[i];
    progress.Show("puzzle", i + 1, entries.size());
    if (entry.made) continue;
    // The list made into a puzzle in a grid of `layout`, afresh from its seed each time.
    std::unique_ptr<CliApp> cli;
    GenerationReport report;
    auto make_in = [&](const GridRequest& layout) {
      cli = MakeCliApp(PuzzleSeed(book_seed, static_cast<int>(i + 1)), io.work_dir);
      report = GenerationReport{};
      PuzzleState& made = cli->app.st;
      if (request.language != nullptr) made.Language = std::string(request.language->code);
      if (std::string problem = ReadList(*cli, entry, request, rule, secret); !problem.empty())
        return problem;
      made.PuzzleName = "PUZZLE";  // the book titles its pages; the name is never shown
      cli->app.Directions = request.directions;
      cli->app.Fill = request.fill;
      cli->app.FavourHard = request.favour_hard;
      cli->app.WordsPerDecoy = request.words_per_decoy;
      cli->app.Layout = layout;
      MakePuzzle(cli->app, &report);
      return RefusalProblem(*cli, report);
    };
    std::string problem;
    if (fit_to_trim) {
      // The smallest grid the planner finds; one too wide for the page at its print size
      // gives way to the page's width and as many rows as the words need.
      GridRequest layout = request.layout;
      layout.size = GridRequest::Size::kAuto;
      problem = make_in(layout);
      if (problem.empty() && cli->app.st.GridCols > fit_limit.cols) {
        const int cols = cli->app.st.GridCols, rows = cli->app.st.GridRows;
        layout.size = GridRequest::Size::kFixed;
        layout.cols = fit_limit.cols;
        bool placed = false;
        for (int tall = std::max(1, cols * rows / fit_limit.cols); tall <= fit_limit.rows && !placed;
             ++tall) {
          layout.rows = tall;
          placed = make_in(layout).empty();
        }
        if (!placed)
          problem = "its words need a grid of about " + std::to_string(cols) + " x " + std::to_string(rows) +
                    ", and a page of this trim" + (request.style.large_print ? " at large print" : "") +
                    " takes at most " + std::to_string(fit_limit.cols) + " x " +
                    std::to_string(fit_limit.rows);
      }
    } else {
      problem = make_in(request.layout);
    }
    if (!problem.empty()) {
      refusals.push_back(Describe(i, entry) + ": " + problem);
      continue;
    }
    PuzzleState& st = cli->app.st;
    if (std::string warning = FixedOnlyWarning(report); !warning.empty())
      warnings.push_back(Describe(i, entry) + ": " + warning);
    entry.bytes = WritePuzzleFile(st);
    entry.made = true;
  }
  progress.Clear();
  if (Report(io, refusals, "refused lists")) return kExitRefused;
  for (const std::string& warning : warnings) Say(io.err, warning);
  if (EndsWithIgnoringCase(request.output, ".html"))
    return WritePlayBook(io, request, entries, request.title.empty() ? "Word searches" : request.title);

  BookPlan plan;
  if (std::string problem = PlanBook(request, entries, io, plan); !problem.empty()) {
    Say(io.err, problem);
    return kExitRefused;
  }
  const render::BookPages& pages = plan.pages;
  if (pages.total < render::kFewestBookPages)
    Say(io.err, "warning: the book has " + std::to_string(pages.total) +
                    " pages; a printed book usually needs at least " +
                    std::to_string(render::kFewestBookPages));

  render::BookInfo info;
  info.title = request.title.empty() ? "Word searches" : request.title;
  info.keywords = "word search, seed " + std::to_string(book_seed);
  if (request.language != nullptr) info.language = std::string(request.language->code);
  render::BookWriter writer(plan.geometry, pages, info);
  auto fail = [&](const std::string& reason) {
    progress.Clear();
    Say(io.err, "cannot write " + request.output + ": " + reason);
    return kExitRefused;
  };
  if (std::string error = writer.Open(target); !error.empty()) return fail(error);
  if (!request.title.empty()) writer.TitlePage(request.title, static_cast<int>(entries.size()));
  std::vector<render::ContentsLine> contents;
  for (std::size_t i = 0; i < entries.size(); ++i)
    contents.push_back({static_cast<int>(i + 1), entries[i].title, pages.Number(pages.puzzle_first[i])});
  contents.push_back(
      {0, std::string(PageWordsFor(info.language).solutions), pages.Number(pages.solutions_first)});
  writer.Contents(contents);
  for (std::size_t i = 0; i < entries.size() && !writer.Failed(); ++i) {
    progress.Show("page", static_cast<std::size_t>(writer.PagesDrawn() + 1),
                  static_cast<std::size_t>(pages.total));
    auto cli = Load(entries[i], io);
    if (cli == nullptr ||
        !writer.Puzzle(cli->app.st, static_cast<int>(i + 1), entries[i].title, plan.pages_of_puzzles[i]))
      return fail("puzzle " + std::to_string(i + 1) + " could not be laid out again");
  }
  const std::size_t per_page = static_cast<std::size_t>(plan.keys_per_page);
  for (std::size_t first = 0; first < entries.size() && !writer.Failed(); first += per_page) {
    progress.Show("page", static_cast<std::size_t>(writer.PagesDrawn() + 1),
                  static_cast<std::size_t>(pages.total));
    std::vector<std::unique_ptr<CliApp>> loaded;
    std::vector<render::KeyItem> keys;
    for (std::size_t i = first; i < std::min(entries.size(), first + per_page); ++i) {
      loaded.push_back(Load(entries[i], io));
      if (loaded.back() == nullptr)
        return fail("puzzle " + std::to_string(i + 1) + " could not be read again");
      keys.push_back({&loaded.back()->app.st,
                      render::PuzzleHeading(static_cast<int>(i + 1), entries[i].title, info.language)});
    }
    writer.Keys(keys, plan.keys_per_page);
  }
  if (std::string error = writer.Finish(); !error.empty()) return fail(error);
  progress.Clear();
  if (request.verbose) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char time[32];
    std::snprintf(time, sizeof time, "%.2f", seconds);
    Say(io.err, "made " + request.output + ": " + Counted(static_cast<int>(entries.size()), "puzzle") + ", " +
                    Counted(pages.total, "page") + " in " + time + " s (seed " + std::to_string(book_seed) +
                    ")");
  }
  return kExitDone;
}

int BookCommand(const std::vector<std::string>& args, CommandContext& ctx) {
  static constexpr std::array<OptionDef, 22> kOptions = {{
      {"theme", 0, true, kOptTheme},        {"themes", 0, true, kOptThemes},
      {"size", 0, true, kOptSize},          {"pick", 0, true, kOptPick},
      {"secret", 0, true, kOptSecret},      {"shape", 0, true, kOptShape},
      {"effort", 0, true, kOptEffort},      {"language", 0, true, kOptLanguage},
      {"output", 'o', true, kOptOutput},    {"large-print", 0, false, kOptLargePrint},
      {"grey", 0, false, kOptGrey},         {"key-style", 0, true, kOptKeyStyle},
      {"title", 0, true, kOptTitle},        {"trim", 0, true, kOptTrim},
      {"bleed", 0, false, kOptBleed},       {"keys-per-page", 0, true, kOptKeysPerPage},
      {"seed", 0, true, kOptSeed},          {"directions", 0, true, kOptDirections},
      {"level", 0, true, kOptLevel},        {"fill", 0, true, kOptFill},
      {"verbose", 'v', false, kOptVerbose}, {"help", 'h', false, kOptHelp},
  }};
  Io& io = ctx.io;
  ParsedArguments parsed;
  if (std::string error = ParseArguments(args, kOptions, /*stop_at_operand=*/false, parsed); !error.empty())
    return UsageError(io.err, "book: " + error);
  BookRequest request;
  request.seed = ctx.globals.seed;
  request.directions = ctx.globals.directions;
  request.fill = ctx.globals.fill;
  LevelChoice level = ctx.globals.level;
  GridOptions grid;
  grid.request = ctx.globals.layout;
  grid.size_given = ctx.globals.layout.size != GridRequest::Size::kGrown;
  request.pick = ctx.globals.pick;
  DrawnPageRequest style;
  for (const auto& [id, value] : parsed.options) {
    // The drawn pages' own options, taken as make takes them.
    std::string error;
    if (TakePageOption(id, value, style, error)) {
      if (!error.empty()) return UsageError(io.err, "book: " + error);
      continue;
    }
    switch (id) {
      case kOptHelp:
        io.out << HelpText();
        return kExitDone;
      case kOptOutput:
        if (!EndsWithIgnoringCase(value, ".pdf") && !EndsWithIgnoringCase(value, ".html"))
          return UsageError(io.err, "book: a book is a PDF, or a page that plays it: '" + value +
                                        "' must end in .pdf or .html");
        request.output = value;
        break;
      case kOptTitle:
        if (std::string problem = PageTextProblem(value, kMaxTitleLength); !problem.empty())
          return UsageError(io.err, "book: option '--title': " + problem);
        request.title = value;
        break;
      case kOptTrim: {
        const std::optional<render::PageSize> trim = render::TrimSize(value);
        if (!trim)
          return UsageError(io.err, "book: option '--trim' needs " + std::string(render::TrimNames()) +
                                        ", not '" + value + "'");
        request.trim = *trim;
        request.trim_given = true;
        break;
      }
      case kOptBleed:
        request.bleed = true;
        break;
      case kOptSize:
        if (std::string error = TakeSize(value, grid); !error.empty())
          return UsageError(io.err, "book: " + error);
        break;
      case kOptShape:
        if (std::string error = TakeShape(value, grid); !error.empty())
          return UsageError(io.err, "book: " + error);
        break;
      case kOptEffort:
        if (std::string error = TakeEffort(value, grid); !error.empty())
          return UsageError(io.err, "book: " + error);
        break;
      case kOptPick:
        if (std::string error = TakePick(value, request.pick); !error.empty())
          return UsageError(io.err, "book: " + error);
        break;
      case kOptSecret:
        // Standard input may hold the lists; the secret words come from a file of their own.
        if (value.empty() || value == "-")
          return UsageError(io.err, "book: option '--secret' needs a word file");
        request.secret = value;
        break;
      case kOptLanguage:
        request.language = LanguageOf(value);
        if (request.language == nullptr)
          return UsageError(io.err, "book: no language '" + value + "'; one of " + LanguageCodes());
        break;
      case kOptKeysPerPage: {
        const std::optional<std::uint32_t> n = ParseSeed(value);
        if (!n || !render::KeysPerPageTaken(static_cast<int>(*n)))
          return UsageError(io.err, "book: option '--keys-per-page' needs 1, 2, 4 or 6, not '" + value + "'");
        request.keys_per_page = static_cast<int>(*n);
        break;
      }
      case kOptSeed:
        request.seed = ParseSeed(value);
        if (!request.seed)
          return UsageError(
              io.err, "book: option '--seed' needs a whole number from 0 to 4294967295, not '" + value + "'");
        break;
      case kOptDirections:
        if (std::string error = TakeDirections(value, request.directions); !error.empty())
          return UsageError(io.err, "book: " + error);
        level.directions_given = true;
        break;
      case kOptLevel:
        if (std::string error = TakeLevel(value, level); !error.empty())
          return UsageError(io.err, "book: " + error);
        break;
      case kOptFill:
        if (std::string error = TakeFill(value, request.fill, level); !error.empty())
          return UsageError(io.err, "book: " + error);
        break;
      case kOptVerbose:
        request.verbose = true;
        break;
    }
  }
  request.style.large_print = style.options.large_print;
  request.style.grey = style.options.grey;
  request.style.key_style = style.options.key_style;
  request.sources = parsed.operands;
  // The word banks asked for, after the files named, in the order asked.
  std::vector<WordBank> banks;
  for (const auto& [id, value] : parsed.options) {
    if (id != kOptTheme && id != kOptThemes) continue;
    if (banks.empty()) banks = WordBanks(io.data_dir);
    if (id == kOptThemes) {
      if (value != "all") return UsageError(io.err, "book: option '--themes' needs all, not '" + value + "'");
      if (banks.empty()) {
        Say(io.err, "book: no word banks in " + (io.data_dir / kWordBankFolder).string());
        return kExitRefused;
      }
      for (const WordBank& bank : banks) request.sources.push_back(bank.path.string());
      continue;
    }
    const WordBank* bank = FindWordBank(banks, value);
    if (bank == nullptr)
      return UsageError(io.err, "book: no theme '" + value + "'; 'gridquill themes' lists them");
    request.sources.push_back(bank->path.string());
  }
  if (request.sources.empty()) {
    if (io.stdin_is_terminal)
      return UsageError(io.err, "book: no sources given, and standard input is a terminal");
    request.sources.push_back("-");
  }
  // The same size and shape for every list's grid, settled once: a shape's file is read here.
  if (const ShapeOutcome shape = SettleGrid(io, grid); shape.fault == ShapeFault::kUsage) {
    return UsageError(io.err, "book: " + shape.message);
  } else if (shape.fault == ShapeFault::kRefused) {
    Say(io.err, shape.message);
    return kExitRefused;
  }
  LevelSettings settled{request.directions, request.fill};
  SettleLevel(level, settled, grid.request);
  request.directions = settled.directions;
  request.fill = settled.fill;
  request.favour_hard = settled.favour_hard;
  request.words_per_decoy = settled.words_per_decoy;
  request.layout = grid.request;
  return MakeBook(io, request);
}

}  // namespace gq::cli
