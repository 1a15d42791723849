// Everything a routine works on: the puzzle state and the platform it runs on.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "core/directions.h"
#include "core/fill_weights.h"
#include "core/grid_mask.h"
#include "core/list_kind.h"
#include "core/printer.h"
#include "core/random_source.h"
#include "core/state.h"

namespace gq {

class Disk;

struct App {
  App(Console& console, Printer& printer, UniformSource& random, std::filesystem::path work_dir,
      std::filesystem::path pages_dir)
      : con(console),
        printer(printer),
        random(random),
        WorkDir(std::move(work_dir)),
        PagesDir(std::move(pages_dir)) {}

  PuzzleState st;
  Console& con;
  Printer& printer;
  UniformSource& random;
  std::filesystem::path WorkDir;   // puzzle files and the print file live here
  std::filesystem::path PagesDir;  // the three page files
  Disk* disk = nullptr;            // puzzle file storage; null means the real file system
  // While the word list editor and the remake after it run, the puzzle as it
  // stood before them: what a rescue writes then, since the state in between
  // (a word half typed, a grid not yet made again) is no puzzle. Left in place
  // when a stop unwinds out of the editor, so the rescue still finds it.
  std::unique_ptr<const PuzzleState> PuzzleBeforeEdit;
  // The ways words may read, for every puzzle made in this session.
  DirectionSet Directions;
  // The size and shape of the grids of the puzzles made in this session; grown to the list
  // unless a size or shape was asked for.
  GridRequest Layout;
  // Every puzzle created in this session is made of this many of its words, drawn at
  // random (0: all of them); a remake keeps the words the puzzle has.
  int Pick = 0;
  // Words every puzzle created in this session hides too, left off its hand-out's list
  // (UTF-8, as a word file gives them); a remake keeps the puzzle's own.
  std::vector<std::string> SessionSecrets;
  // A hidden message for the next puzzle created (not for a remake, which keeps the
  // puzzle's own); taken when that puzzle is made.
  std::string NextMessage;
  // The language of every puzzle created in this session ("": none named).
  std::string SessionLanguage;
  // Letters given for the fill (empty: chosen from the language and the words).
  std::u32string FillLetters;
  // A grid of a chosen size that cannot take every word makes the puzzle of those it
  // takes, the others left out (DroppedWords), instead of refusing it.
  bool Drop = false;
  // How the fill draws its letters (kDefault: evenly for A-Z, as the language writes beyond).
  FillMode Fill = FillMode::kDefault;
  // Words hidden without their accents (the fill then leaves the accented letters out).
  bool FoldAccents = false;
  // Words the fill must never spell, in grid form (letter codes), in any direction.
  std::vector<std::string> AvoidWords;
  // What the hand-out's word list of every print job of the session lists.
  ListKind PrintedList = ListKind::Auto;
  // Where several places for a word are equally good, a reversed or diagonal one is taken
  // (the expert level).
  bool FavourHard = false;
  // One decoy written into the fill for every this many words (0: none), as the level says.
  int WordsPerDecoy = 0;

  bool Colour() const { return st.MonitorType == "1"; }
  // Colour changes that are made only on a colour monitor.
  void Colour(int fg) {
    if (Colour()) con.SetColour(fg);
  }
};

inline int RandomUpTo(App& app, int n) { return RandomUpTo(app.random, n); }

}  // namespace gq
