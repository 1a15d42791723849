// Menu choice 3: run the word list editor and remake the puzzle when the list changed.
#include <memory>

#include "core/app.h"
#include "core/no_puzzle_notice.h"
#include "generator/make_puzzle.h"
#include "session/commands.h"
#include "words/word_editor.h"
#include "words/word_notices.h"

namespace gq {

namespace {

// The editor, then the remake when the list changed; `before` is put back
// whole when no remake can be made: the editor's hand-over fields go back too,
// and nothing reads them afterwards.
void EditAndRemake(App& app, const PuzzleState& before) {
  auto& st = app.st;
  EditWordList(app);
  if (st.ListEdited == 0) return;
  if (st.ListChanged == 0) {
    st.WordCount -= 1;
    return;
  }
  if (st.WordCount - 1 == 0) {
    // Every word was deleted: there is nothing to make a puzzle of, so keep the old one.
    WordNoticeScreen(app, "THE WORD LIST IS EMPTY, SO THE PUZZLE WAS NOT REMADE.");
    st = before;
    return;
  }
  st.ClearGrids();
  st.PuzzleRefused = 0;
  MakePuzzle(app);
  if (st.PuzzleRefused == 1) {
    st = before;  // the generator said why; nothing is lost
    st.PuzzleRefused = 1;
    return;
  }
  // The word entry takes no clues: the words kept keep theirs, a changed one loses its own.
  st.DropUnlistedClues();
}

}  // namespace

void EditWordListCommand(App& app) {
  if (app.st.PuzzlePresent == 0) {
    NoPuzzleNotice(app);
    return;
  }
  app.PuzzleBeforeEdit = std::make_unique<const PuzzleState>(app.st);
  EditAndRemake(app, *app.PuzzleBeforeEdit);
  // Not reached when a stop ends the program inside: the rescue needs the copy then.
  app.PuzzleBeforeEdit.reset();
}

}  // namespace gq
