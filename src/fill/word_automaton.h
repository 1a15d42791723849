// Finding every listed word along a line of letters in one pass (an Aho-Corasick automaton).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace gq {

class WordAutomaton {
 public:
  // Every distinct non-empty word of `words` and its reverse becomes a pattern; a match
  // counts for the listed words it spells (a word and the reverse of another listed word
  // both, a palindrome once).
  explicit WordAutomaton(std::span<const std::string> words);
  ~WordAutomaton();
  WordAutomaton(const WordAutomaton&) = delete;
  WordAutomaton& operator=(const WordAutomaton&) = delete;

  // A state is the offset of its row in the transition table; the start's row comes first.
  static constexpr int kStart = 0;

  // The state after reading `c` in `state`. A character that no word holds leads back to
  // the start.
  int Step(int state, char c) const {
    return static_cast<int>(next_[static_cast<size_t>(state) + symbol_[static_cast<unsigned char>(c)]]);
  }

  // The length of the longest pattern prefix that the text read so far ends with: no match
  // ending later can begin further back than this.
  int Depth(int state) const { return static_cast<int>(next_[static_cast<size_t>(state) + symbols_ + 1]); }

  // The patterns that end where `state` was reached, longest first: start at
  // FirstMatch(state) and follow NextMatch until -1; each match has a Length and a Weight.
  int FirstMatch(int state) const { return static_cast<int>(next_[static_cast<size_t>(state) + symbols_]); }
  int NextMatch(int match) const { return match_link_[static_cast<size_t>(match)]; }
  int Length(int match) const { return depth_[static_cast<size_t>(match)]; }
  int Weight(int match) const { return weight_[static_cast<size_t>(match)]; }

  int LongestPattern() const { return longest_; }

  // Whether `text` read forwards is one of the words (not only the reverse of one).
  bool Spells(const std::string& text) const;

 private:
  std::array<unsigned char, 256> symbol_{};  // 0 for every character of no word
  size_t symbols_ = 1;
  // One row per state: the next state for each symbol, then the state's first match (as
  // FirstMatch gives it) and its depth. Rows hold offsets, so that reading a character is
  // an addition and a load.
  std::vector<std::int32_t> next_;
  // By state number (the order states were made in), which is what a match is:
  std::vector<int> depth_;
  std::vector<int> weight_;      // of the pattern ending exactly at the state, 0 for none
  std::vector<int> match_link_;  // the nearest shorter suffix state where a pattern ends, or -1
  int longest_ = 0;
  std::vector<std::string> words_;  // the distinct words, sorted, for Spells
};

}  // namespace gq
