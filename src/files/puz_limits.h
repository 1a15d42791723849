// What a puzzle file can hold: the bounds the reader checks and the writer keeps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/hidden_message.h"
#include "core/puzzle.h"
#include "core/title_rule.h"
#include "core/word_rule.h"

namespace gq {

inline constexpr int kFileColumns = 25;      // cells written per grid row
inline constexpr int kMaxFileGridCols = 26;  // a grown grid may use a 26th column
inline constexpr int kMaxFileGridRows = 99;  // the generator refuses 100 rows
inline constexpr std::size_t kMaxNameLength = 60;
// kMaxWordLength (78 characters) comes with the word rule.
// Solution lines carry backspaces for over-printing, so they run far longer than
// the 78 printed columns; this bound is well above anything the line builder makes.
inline constexpr std::size_t kMaxPrintLineLength = 4096;
inline constexpr int kMinMark = -32768;
inline constexpr int kMaxMark = 32767;

// A puzzle with a hidden message carries it on one more line after the last one the counts
// call for: this, then the message as given. Readers that take only the counted lines (as
// this one did before) pass over it.
inline constexpr std::string_view kMessageMarker = "HIDDEN MESSAGE: ";
// The title of the drawn pages, as given (UTF-8), when the puzzle has one.
inline constexpr std::string_view kTitleMarker = "TITLE: ";
// How the drawn pages are set, as words after the tag; today only "lowercase".
inline constexpr std::string_view kOptionsMarker = "OPTIONS: ";
inline constexpr std::string_view kLowerCaseOption = "lowercase";
inline constexpr std::size_t kMaxTitleBytes = 4 * kMaxTitleLength;  // UTF-8 takes up to 4 a character
inline constexpr std::size_t kMaxOptionsLength = 80;

// A grid with holes records its shape on one more line, after the message's: this, the
// shape's name, a blank and the size as COLSxROWS. The blank cells of its puzzle lines are
// then holes; a file without the line has no blank cell.
inline constexpr std::string_view kShapeMarker = "SHAPE: ";
inline constexpr std::size_t kMaxShapeLineLength = 40;

// A puzzle with secret words names them on one more line, after the shape's: this, then
// the words as listed, separated by a comma and a blank. They are the last words of the
// list.
inline constexpr std::string_view kSecretMarker = "SECRET: ";
inline constexpr std::string_view kSecretSeparator = ", ";
inline constexpr std::size_t kMaxSecretLineLength = kSecretMarker.size() + kMaxWords * (kMaxWordLength + 2);
// A puzzle whose texts hold letters beyond ASCII is written as UTF-8 and says so on one
// more line, after the message line: this, the encoding, and the puzzle's language when
// it has one ("LETTERS: UTF-8 fr"). A puzzle of plain ASCII in no language has no such
// line. The reader takes no byte above 127 from a file without it.
inline constexpr std::string_view kLettersMarker = "LETTERS: ";
inline constexpr std::string_view kUtf8Mark = "UTF-8";
std::string LettersLine(const std::string& language);

// A puzzle whose words have clues lists them on one more line: this, then each word as
// listed and its clue (UTF-8), all parted by TABs, in the list's order. A clue holds no
// control character, so a TAB never falls inside one.
inline constexpr std::string_view kCluesMarker = "CLUES: ";
inline constexpr char kClueSeparator = '\t';
inline constexpr std::size_t kMaxCluesLineLength =
    kCluesMarker.size() + kMaxWords * (4 * (kMaxWordLength + kMaxClueLength) + 2);

// A puzzle whose fill holds decoys (near-misses of listed words) names them on one more
// line: this, then each as it reads in the grid, separated by a comma and a blank. Each
// must read there in a straight line. A file without the line has none.
inline constexpr std::string_view kDecoysMarker = "DECOYS: ";
inline constexpr std::string_view kDecoySeparator = ", ";
inline constexpr int kMaxDecoys = kMaxWords;
inline constexpr std::size_t kMaxDecoysLineLength = kDecoysMarker.size() + kMaxDecoys * (kMaxWordLength + 2);

// The longest line that can hold numbers or a cell letter (blanks may pad them).
inline constexpr std::size_t kMaxItemLineLength = 80;

// The number of lines of a file for a grid of `grid_rows` rows.
constexpr int PuzzleFileLines(int grid_rows) { return 404 + 78 * (grid_rows + 1); }

// No file the reader accepts is longer; reading more of a file is never needed.
inline constexpr std::size_t kMaxPuzzleFileBytes =
    (kMaxNameLength + 2) + (kMaxItemLineLength + 2) + 2 * kMaxWords * (kMaxWordLength + 2) +
    (kMaxFileGridRows + 1) * (kFileColumns * 3 * (kMaxItemLineLength + 2) + 3 * (kMaxPrintLineLength + 2)) +
    kMessageMarker.size() + kMaxMessageLength + 2 + kTitleMarker.size() + kMaxTitleBytes + 2 +
    kMaxShapeLineLength + 2 + kMaxSecretLineLength + 2 + kOptionsMarker.size() + kMaxOptionsLength + 2 +
    kMaxCluesLineLength + 2 + kMaxDecoysLineLength + 2;
// A UTF-8 file may take up to four bytes for each character.
inline constexpr std::size_t kMaxUtf8PuzzleFileBytes = 4 * kMaxPuzzleFileBytes;

// Why the persistent fields of `st` cannot go into a file that reads back the
// same; empty when they can.
std::string PuzzleFileProblem(const Puzzle& st);

// A control character: a byte below 32 or 127, or one of U+0080 to U+009F in UTF-8.
// Never part of a name or a word; sent raw to a printer or a terminal it would be
// taken as a command.
bool HasControlCharacter(std::string_view text);
// Whether one starts at byte `i` of `text`.
bool IsControlAt(std::string_view text, std::size_t i);

// A cell letter that a file carries unchanged: empty, or one character that the
// item reader neither skips (blank) nor stops at (comma) nor splits at (CR).
bool StorableCellLetter(const std::string& letter);

}  // namespace gq
