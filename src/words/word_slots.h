// Changes to the slots of the two word lists shared by the entry screen and the editors.
#pragma once

namespace gq {

struct PuzzleState;

// Word limits: the list capacity is kMaxWords (state.h); one word is at most this long.
inline constexpr int kMaxWordLength = 78;

// Removes word i of the N = WordCount - 1 words in the editors' count (WordCount one above N);
// later words close the gap. With `grid_forms` false only the display forms move, for an
// editor that rebuilds every grid form afterwards.
void DeleteWord(PuzzleState& st, int i, bool grid_forms);

// Sets the grid form of every word 1..n from its display form; slots past n are emptied.
void RebuildGridWords(PuzzleState& st, int n);

// True when display form k equals one of the display forms 1..k-1.
bool IsDuplicateWord(const PuzzleState& st, int k);
// The first of words 1..k-1 whose display form equals word k's, or 0.
int FirstSameWord(const PuzzleState& st, int k);

}  // namespace gq
