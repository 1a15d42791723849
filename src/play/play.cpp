// The playing loop: keys and mouse reports move the cursor and make selections; the
// clock runs while the grid is shown; quitting keeps the progress for the caller.
#include "play/play.h"

#include <algorithm>
#include <array>

#include "console/console.h"
#include "console/input.h"
#include "console/keys.h"
#include "core/puzzle.h"
#include "play/board.h"
#include "play/game.h"

namespace gq::play {

namespace {

constexpr char kEscape = 27;

// The running clock: the seconds of earlier sittings plus the time since it was started.
class Stopwatch {
 public:
  Stopwatch(std::function<long long()> clock, long long seconds) : clock_(std::move(clock)), base_ms_(seconds * 1000) {}
  void Start() {
    if (!running_) since_ = clock_(), running_ = true;
  }
  void Stop() {
    if (running_) base_ms_ += clock_() - since_, running_ = false;
  }
  long long Ms() const { return base_ms_ + (running_ ? clock_() - since_ : 0); }
  long long Seconds() const { return Ms() / 1000; }
  // How long until the shown seconds change.
  int MsToNextSecond() const { return static_cast<int>(1000 - Ms() % 1000); }
  bool Running() const { return running_; }

 private:
  std::function<long long()> clock_;
  long long base_ms_ = 0;
  long long since_ = 0;
  bool running_ = false;
};

std::string Plural(int n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); }

// Asks whether to carry on with the progress kept from last time.
bool AskToResume(Console& con, bool plain, const Puzzle& puzzle, const Progress& progress) {
  con.SetBackground(0);
  con.SetColour(7);
  con.ClearScreen();
  Game game(puzzle);
  for (const FoundWord& f : progress.found) game.Restore(f);
  const std::array<std::string, 3> menu = {
      "CARRY ON WHERE YOU LEFT OFF? " + std::to_string(game.ListedFound()) + " of " +
          std::to_string(game.Listed()) + " found in " + ClockText(progress.seconds) + ", " +
          Plural(progress.hints, "hint"),
      "1 = YES", "0 = NO, START AFRESH"};
  std::string answer;
  MenuSelect(con, !plain, menu, answer, 2, 4, 10);
  return answer == "1";
}

std::string Joined(const Game& game, bool secret) {
  std::string text;
  for (const FoundWord& f : game.Found()) {
    if (game.IsSecret(f.word) != secret) continue;
    if (!text.empty()) text += ", ";
    text += game.Grid().WordList[static_cast<std::size_t>(f.word)];
  }
  return text;
}

// Writes coded text from (row, 4) on, breaking lines at the commas, up to `last_row`.
int WriteFlowing(Console& con, const Puzzle& puzzle, const std::string& text, int row, int last_row) {
  int col = 4;
  std::size_t at = 0;
  while (at < text.size() && row <= last_row) {
    std::size_t end = text.find(", ", at);
    std::string piece = text.substr(at, end == std::string::npos ? std::string::npos : end + 2 - at);
    at = end == std::string::npos ? text.size() : end + 2;
    if (col + static_cast<int>(piece.size()) > 79 && col > 4) {
      ++row;
      col = 4;
      if (row > last_row) break;
    }
    con.MoveCursor(row, col);
    WriteCoded(con, puzzle, piece, static_cast<std::size_t>(79 - col));
    col += static_cast<int>(std::min<std::size_t>(piece.size(), static_cast<std::size_t>(79 - col)));
  }
  return row;
}

void EndScreen(Console& con, bool plain, const Game& game, long long seconds, bool gave_up) {
  con.SetBackground(0);
  con.SetColour(7);
  con.SetReverse(false);
  con.ClearScreen();
  const int title = plain ? 7 : 15;
  con.SetColour(title);
  con.MoveCursor(3, 4);
  if (gave_up)
    con.WriteText("YOU GAVE UP: " + std::to_string(game.ListedFound()) + " of " + std::to_string(game.Listed()) +
                  " WORDS FOUND");
  else
    con.WriteText("WELL DONE: ALL " + std::to_string(game.Listed()) + " WORDS FOUND");
  con.SetColour(7);
  con.MoveCursor(5, 4);
  con.WriteText("TIME   " + ClockText(seconds));
  con.MoveCursor(6, 4);
  con.WriteText("HINTS  " + std::to_string(game.Hints()));
  int row = 7;
  if (game.Secret() > 0) {
    con.MoveCursor(row++, 4);
    con.WriteText("SECRET WORDS  " + std::to_string(game.SecretFound()) + " of " + std::to_string(game.Secret()));
  }
  ++row;
  con.MoveCursor(row++, 4);
  con.SetColour(title);
  con.WriteText("FOUND:");
  con.SetColour(7);
  const std::string found = Joined(game, false);
  row = WriteFlowing(con, game.Grid(), found.empty() ? "none" : found, row, 19) + 1;
  if (game.SecretFound() > 0 && row <= 20) {
    con.MoveCursor(++row, 4);
    con.SetColour(title);
    con.WriteText("SECRET WORDS FOUND:");
    con.SetColour(7);
    WriteFlowing(con, game.Grid(), Joined(game, true), row + 1, 22);
  }
  con.MoveCursor(24, 4);
  con.SetColour(plain ? 15 : 14);
  con.WriteText("PRESS ANY KEY");
  con.SetColour(7);
  std::string key;
  WaitKey(con, key);
}

class Player {
 public:
  Player(Console& con, const Puzzle& puzzle, const PlayOptions& options, PlayOutcome& outcome)
      : con_(con), puzzle_(puzzle), game_(puzzle), clock_(options.clock_ms), watch_(clock_, 0), outcome_(outcome) {
    view_.plain = options.plain;
    view_.list = options.list;
    view_.notice = options.notice;
  }

  void Resume(const Progress& progress) {
    for (const FoundWord& f : progress.found) game_.Restore(f);
    game_.SetHints(progress.hints);
    watch_ = Stopwatch(clock_, progress.seconds);
  }

  void Run() {
    watch_.Start();
    for (;;) {
      Keep();
      if (game_.Solved()) return Finish(false);
      view_.seconds = watch_.Seconds();
      DrawBoard(con_, game_, view_);
      const std::string key = watch_.Running() ? con_.ReadKeyWithin(watch_.MsToNextSecond()) : con_.ReadKeyPolling();
      if (key.empty()) continue;  // a new second to show
      if (!Handle(key)) return Keep();
    }
  }

 private:
  void Keep() {
    outcome_.progress.found = game_.Found();
    outcome_.progress.hints = game_.Hints();
    outcome_.progress.seconds = watch_.Seconds();
  }

  void Finish(bool gave_up) {
    watch_.Stop();
    Keep();
    outcome_.finished = true;
    outcome_.gave_up = gave_up;
    view_.seconds = watch_.Seconds();
    view_.anchor.reset();
    view_.hint.reset();
    if (gave_up) {
      view_.show_key = true;
      view_.notice = "THE KEY: EVERY WORD WHERE IT LIES.  PRESS ANY KEY FOR THE RESULTS";
    } else {
      view_.notice = "ALL WORDS FOUND!  PRESS ANY KEY FOR THE RESULTS";
    }
    DrawBoard(con_, game_, view_);
    std::string key;
    WaitKey(con_, key);
    EndScreen(con_, view_.plain, game_, watch_.Seconds(), gave_up);
  }

  void Move(int dc, int dr) {
    view_.cursor.col = std::clamp(view_.cursor.col + dc, 1, puzzle_.GridCols);
    view_.cursor.row = std::clamp(view_.cursor.row + dr, 1, puzzle_.GridRows);
    KeepCursorInView(puzzle_, view_);
  }

  void Judge(Spot first, Spot last) {
    view_.anchor.reset();
    const Judgement j = game_.Select(first, last);
    switch (j.verdict) {
      case Verdict::kFound: {
        const std::string& word = puzzle_.WordList[static_cast<std::size_t>(j.word)];
        view_.notice = (game_.IsSecret(j.word) ? "A SECRET WORD: " : "FOUND: ") + puzzle_.Letters.Decode(word);
        if (game_.IsSecret(j.word))  // bring it into sight at the end of the list
          view_.list_top = std::max(0, ListEntries(game_, view_) - kListRowsShown);
        break;
      }
      case Verdict::kNotStraight:
        view_.notice = "NOT A STRAIGHT LINE: ACROSS, DOWN OR DIAGONAL ONLY";
        break;
      case Verdict::kOffGrid:
        view_.notice = "THAT LINE LEAVES THE LETTERS";
        break;
      case Verdict::kAlreadyFound:
        view_.notice = "FOUND ALREADY";
        break;
      case Verdict::kNoWord:
        view_.notice = "NOT A WORD OF THE LIST";
        break;
    }
  }

  void Mark() {
    if (!view_.anchor) {
      view_.anchor = view_.cursor;
      view_.notice = "MOVE TO THE LAST LETTER AND PRESS ENTER (ESC CANCELS)";
      return;
    }
    Judge(*view_.anchor, view_.cursor);
  }

  void Mouse(const key::MouseReport& m) {
    const std::optional<Spot> at = SpotAt(puzzle_, view_, m.row, m.col);
    switch (m.action) {
      case key::MouseAction::kPress:
        pressed_ = at;
        if (!at) return;
        view_.cursor = *at;
        if (!view_.anchor) {
          view_.anchor = *at;
          view_.notice = "DRAG TO THE LAST LETTER, OR CLICK IT";
        } else {
          Judge(*view_.anchor, *at);
          pressed_.reset();
        }
        return;
      case key::MouseAction::kMove:
        if (pressed_ && at && view_.anchor) view_.cursor = *at;
        return;
      case key::MouseAction::kRelease:
        if (pressed_ && at && view_.anchor && !(*at == *pressed_)) {
          view_.cursor = *at;
          Judge(*view_.anchor, *at);
        }
        pressed_.reset();
        return;
      case key::MouseAction::kClick:
        if (!at) return;
        view_.cursor = *at;
        if (!view_.anchor)
          view_.anchor = *at;
        else
          Judge(*view_.anchor, *at);
        return;
    }
  }

  // False when the game is over.
  bool Handle(const std::string& key) {
    const Action action = ActionOf(key);
    if (action == Action::kQuit) return false;
    if (action == Action::kNone) {
      if (give_up_asked_) view_.notice.clear();  // any other key goes on
      give_up_asked_ = false;
      return true;
    }
    if (view_.paused) {
      if (action == Action::kPause) {
        view_.paused = false;
        view_.notice.clear();
        watch_.Start();
      }
      return true;
    }
    // A move of the mouse or a button let go keeps what the press before it said.
    const bool mouse_follow_up =
        action == Action::kMouse && key::MouseOf(key).action != key::MouseAction::kPress &&
        key::MouseOf(key).action != key::MouseAction::kClick;
    if (!mouse_follow_up) {
      view_.hint.reset();
      view_.notice.clear();
    }
    if (action != Action::kGiveUp) give_up_asked_ = false;
    switch (action) {
      case Action::kUp: Move(0, -1); break;
      case Action::kDown: Move(0, 1); break;
      case Action::kLeft: Move(-1, 0); break;
      case Action::kRight: Move(1, 0); break;
      case Action::kMark: Mark(); break;
      case Action::kCancel:
        if (view_.anchor) view_.notice = "SELECTION CANCELLED";
        view_.anchor.reset();
        pressed_.reset();
        break;
      case Action::kHint:
        view_.hint = game_.Hint();
        if (view_.hint) {
          view_.cursor = *view_.hint;
          KeepCursorInView(puzzle_, view_);
          view_.notice = "HINT: A WORD STARTS WHERE THE LETTER FLASHES (" + Plural(game_.Hints(), "hint") + ")";
        }
        break;
      case Action::kPause:
        view_.paused = true;
        view_.anchor.reset();
        watch_.Stop();
        break;
      case Action::kGiveUp:
        if (!give_up_asked_) {
          give_up_asked_ = true;
          view_.notice = "GIVE UP AND SEE THE KEY?  PRESS G AGAIN TO GIVE UP, ANY OTHER KEY TO GO ON";
          break;
        }
        Finish(true);
        return false;
      case Action::kListUp: view_.list_top = std::max(0, view_.list_top - kListRowsShown); break;
      case Action::kListDown:
        if (view_.list_top + kListRowsShown < ListEntries(game_, view_)) view_.list_top += kListRowsShown;
        break;
      case Action::kMouse: Mouse(key::MouseOf(key)); break;
      case Action::kNone:
      case Action::kQuit: break;
    }
    return true;
  }

  Console& con_;
  const Puzzle& puzzle_;
  Game game_;
  std::function<long long()> clock_;
  Stopwatch watch_;
  PlayOutcome& outcome_;
  View view_;
  std::optional<Spot> pressed_;  // where the mouse button went down, while it is held
  bool give_up_asked_ = false;
};

}  // namespace

Action ActionOf(const std::string& key) {
  if (key::IsMouse(key)) return Action::kMouse;
  if (key == key::Up) return Action::kUp;
  if (key == key::Down) return Action::kDown;
  if (key == key::Left) return Action::kLeft;
  if (key == key::Right) return Action::kRight;
  if (key == key::PgUp) return Action::kListUp;
  if (key == key::PgDn) return Action::kListDown;
  if (key == key::Enter || key == " ") return Action::kMark;
  if (key == key::Backspace || key == std::string(1, kEscape)) return Action::kCancel;
  if (key.size() != 1) return Action::kNone;
  switch (key::UpperCase(key)[0]) {
    case 'K': case 'W': return Action::kUp;
    case 'J': case 'S': return Action::kDown;
    case 'H': case 'A': return Action::kLeft;
    case 'L': case 'D': return Action::kRight;
    case '?': return Action::kHint;
    case 'P': return Action::kPause;
    case 'G': return Action::kGiveUp;
    case 'Q': return Action::kQuit;
    default: return Action::kNone;
  }
}

void PlayPuzzle(Console& con, const Puzzle& puzzle, const PlayOptions& options, PlayOutcome& outcome) {
  outcome = {};
  Player player(con, puzzle, options, outcome);
  if (options.offered) {
    if (AskToResume(con, options.plain, puzzle, *options.offered)) player.Resume(*options.offered);
  }
  player.Run();
}

}  // namespace gq::play
