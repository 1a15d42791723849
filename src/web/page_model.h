// What the play page shows of a puzzle, already in the words and letters a reader sees.
#pragma once

#include <string>
#include <vector>

namespace gq::web {

// A word to find: as the list shows it, and its letters as the grid holds them (UTF-8).
struct PageWord {
  std::string shown;
  std::string letters;
  std::string clue{};  // listed in the word's place until it is found, when there is one
};

// One puzzle of the page. Nothing here says where a word lies: the page finds a word by
// the letters a player selects, and works out the answers itself only when asked for them.
struct PagePuzzle {
  std::string title;
  std::string name_line;     // the hand-out's line for the pupil's name and the date, or empty
  std::string instructions;  // the hand-out's sentence of instructions, or empty
  int columns = 0;
  std::vector<std::string> grid;  // the rows, one letter a cell, a blank for a cell of no letter (a hole)
  std::vector<PageWord> words;    // the listed words, in the word list's order
  // What the list shows, as the hand-out: empty for the words; "clues" for each word's clue
  // (the word beside it once found) in `order`; "count" for `sentence` alone; "none".
  std::string list;
  std::vector<int> order;  // indexes into `words`, in the order the clues are listed
  std::string sentence;    // "Find the 12 words.", for "count"
  std::vector<PageWord> secret_words;
  std::string secret_note;  // "and 3 secret words", or empty
  std::string message;      // the hidden message as given, or empty
  std::string language;     // the language's code, or empty
  bool lowercase = false;   // letters and words in small letters
};

// How a found word is outlined: a CSS colour and a line weight (1 the usual).
struct Outline {
  std::string colour;
  double weight = 1;
};

// The look of the whole page.
struct PageLook {
  bool large_print = false;
  std::vector<Outline> outlines;  // taken in turn, word by word of the list
};

// Every text the page adds to the puzzles' own. {name} stands for a value the page fills in.
struct PageTexts {
  std::string found_count = "{found} of {total} found";
  std::string secret_count = "{found} of {total} secret words found";
  std::string word_found = "{word} found. {found} of {total} found.";
  std::string secret_found = "Secret word {word} found.";
  std::string already_found = "{word} is found already.";
  std::string not_a_word = "Not a word of the list.";
  std::string not_straight = "A word runs in a straight line: across, down or diagonally.";
  std::string through_blank = "A word never runs through a blank cell.";
  std::string selection_start = "From {letter}, row {row}, column {column}.";
  std::string selection_cancelled = "Selection cancelled.";
  std::string all_found = "Every word found, in {time}.";
  std::string revealed = "The answers are shown.";
  std::string restarted = "Started afresh.";
  std::string progress_lost = "The progress saved for this puzzle could not be read; starting afresh.";
  std::string reveal_button = "Show the answers";
  std::string restart_button = "Start again";
  std::string time = "Time";
  std::string grid_label = "Letter grid, {rows} rows by {columns} columns";
  std::string cell_label = "{letter}, row {row}, column {column}";
  std::string blank_cell_label = "blank, row {row}, column {column}";
  std::string cell_found = "{label}, found";
  std::string list_label = "Words to find";
  std::string word_label = "{word}, not found";
  std::string word_label_found = "{word}, found";
  std::string word_label_revealed = "{word}, shown with the answers";
  std::string secret_heading = "Secret words found";
  std::string message = "Hidden message: {message}";
  std::string how_to_play =
      "Drag across a word with the mouse or a finger, or tap its first and last letters. "
      "With the keyboard: move with the arrow keys, press Enter or Space on the first letter and "
      "again on the last; Escape cancels.";
  std::string contents = "Puzzles";
  std::string no_script = "This puzzle plays in a browser with JavaScript turned on.";
};

}  // namespace gq::web
