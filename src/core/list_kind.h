// What a hand-out lists under its grid, as a command or the session asks for it.
#pragma once

namespace gq {

// The words, their clues in their place (sorted by clue), only the sentence that counts
// them, or nothing. Auto: the clues when the words have any, else the words.
enum class ListKind { Auto, Words, Clues, Count, None };

}  // namespace gq
