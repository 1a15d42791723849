// The texts the pages add to a puzzle (the name line, the instructions, headings), in
// the puzzle's language: one table, a row for every language of the --language table.
#pragma once

#include <string>
#include <string_view>

namespace gq {

// A text with a count in it ("{n}"), in each plural form ICU's rules name for the
// language; an empty form takes `other`.
struct CountedText {
  std::string_view one, few, many, other;
};

struct PageWords {
  std::string_view language;       // "fr"; "en" for English
  std::string_view name_line;      // for the pupil to fill in
  std::string_view find_the_word;  // the instructions for a puzzle of one word
  CountedText find_the_words;      // and for more
  std::string_view read;           // "{ways}" and "{dir}" in it
  std::string_view across, down, diagonally;
  std::string_view and_word;         // " and " before the last of the ways
  std::string_view both_ways;        // {dir} when words read forwards and backwards
  std::string_view backwards;        // {dir} when every word reads backwards
  CountedText secret_count;          // under the hand-out's list
  std::string_view solution;         // the key's title, "{title}" in it
  std::string_view continued;        // a page that carries on the one before, "{title}" in it
  std::string_view continued_alone;  // the same for a page with no title
  std::string_view hidden_message;   // the key's message line, "{message}" in it
  std::string_view secret_words;     // the key's line naming the secret words, before them
  std::string_view puzzle;           // a book's puzzle heading, "{n}" and "{title}" in it
  std::string_view contents, solutions;
  CountedText book_count;  // under the book's title
};

// The words of the pages of a puzzle in `language` (a code of the --language table);
// English for none.
const PageWords& PageWordsFor(std::string_view language);

// `text` with each "{name}" replaced.
std::string Filled(std::string_view text, std::string_view name, std::string_view value);
// The form of `text` for `n` in `language`, its count filled in.
std::string Counted(const CountedText& text, long n, std::string_view language);

// The page texts the drawing and the book take, in `language`.
std::string KeyTitle(std::string_view language, const std::string& title);
std::string ContinuedTitle(std::string_view language, const std::string& title);
std::string SecretCountLine(std::string_view language, int secrets);
std::string BookPuzzleHeading(std::string_view language, int number, const std::string& title);

}  // namespace gq
