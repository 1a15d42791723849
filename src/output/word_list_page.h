// The word list page: the last page of every print job.
#pragma once

namespace gq {

struct App;
struct PrintJob;

// Sends "WORD LIST: " and the name double-struck, then at column 10 what the job's list
// kind asks for: every listed word of WordList in its stored order, or their clues in
// their place sorted by clue, or the sentence that counts them; no page at all for none.
// Needs NameLength from PrintPuzzle.
void PrintWordList(App& app, PrintJob& job);

}  // namespace gq
