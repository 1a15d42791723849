// The word list page: the last page of every print job.
#pragma once

namespace gq {

struct App;
struct PrintJob;

// Sends "WORD LIST: " and the name double-struck, then every word of WordList
// in its stored order at column 10. Needs NameLength from PrintPuzzle.
void PrintWordList(App& app, PrintJob& job);

}  // namespace gq
