// Menu choice 3: run the word list editor and remake the puzzle when the list changed.
#include "generator/make_puzzle.h"
#include "shell/app.h"
#include "shell/commands.h"
#include "words/word_editor.h"

namespace gq {

void EditWordListCommand(App& app) {
  auto& st = app.st;
  if (st.PuzzlePresent == 0) {
    NoPuzzleNotice(app);
    return;
  }
  EditWordList(app);
  if (st.ListEdited == 0) return;
  if (st.ListChanged == 1) {
    st.ClearGrids();
    MakePuzzle(app);
  } else {
    st.WordCount -= 1;
  }
}

}  // namespace gq
