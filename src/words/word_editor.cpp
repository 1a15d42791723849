// Placeholder until the word list editors land: the editor is never entered.
#include "words/word_editor.h"

#include "shell/app.h"

namespace gq {

void EditFromEntry(App& app) { app.st.ListEdited = 1; }
void EditWordList(App& app) { app.st.ListEdited = 0; }

}  // namespace gq
