// `gridquill play`: solving a puzzle on the terminal, from the first key to the end screen.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/list_kind.h"
#include "play/progress.h"

namespace gq {
class Console;
struct Puzzle;
}  // namespace gq

namespace gq::play {

struct PlayOptions {
  bool plain = false;                   // no colours (NO_COLOR, or a terminal without them)
  std::function<long long()> clock_ms;  // a steady clock in milliseconds
  std::optional<Progress> offered;      // progress kept from last time, offered back
  std::string notice;                   // said on the first screen (a progress file passed over)
  ListKind list = ListKind::Auto;       // what the word list shows, as on the hand-out
};

struct PlayOutcome {
  Progress progress;      // kept up to date while the game runs, so a stop can still save it
  bool finished = false;  // every listed word found, or given up: nothing left to resume
  bool gave_up = false;
};

// Plays until the player quits (q) or the game ends and its end screen is left.
void PlayPuzzle(Console& con, const Puzzle& puzzle, const PlayOptions& options, PlayOutcome& outcome);

// What a key does on the playing screen.
enum class Action {
  kNone,
  kUp,
  kDown,
  kLeft,
  kRight,
  kMark,    // Enter or Space: start or end a selection
  kCancel,  // Escape or Backspace
  kHint,
  kPause,
  kGiveUp,
  kQuit,
  kListUp,  // PgUp (or the wheel)
  kListDown,
  kMouse,
};
Action ActionOf(const std::string& key);

}  // namespace gq::play
