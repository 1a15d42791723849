// Finding every listed word along a line of letters in one pass (an Aho-Corasick automaton).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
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

  static constexpr int kStart = 0;

  // The state after reading `c` in `state`. A character that no word holds leads back to
  // the start.
  int Step(int state, char c) const {
    return next_[static_cast<size_t>(state) * symbols_ + symbol_[static_cast<unsigned char>(c)]];
  }

  // The length of the longest pattern prefix that the text read so far ends with: no match
  // ending later can begin further back than this.
  int Depth(int state) const { return depth_[static_cast<size_t>(state)]; }

  // The patterns that end where `state` was reached, longest first: start at
  // FirstMatch(state) and follow NextMatch until -1; each is a state whose Depth is the
  // pattern's length and whose Weight is its weight.
  int FirstMatch(int state) const { return first_match_[static_cast<size_t>(state)]; }
  int NextMatch(int match) const { return match_link_[static_cast<size_t>(match)]; }
  int Weight(int match) const { return weight_[static_cast<size_t>(match)]; }

  int LongestPattern() const { return longest_; }

 private:
  std::array<unsigned char, 256> symbol_{};  // 0 for every character of no word
  size_t symbols_ = 1;
  // state * symbols_ + symbol; 16 bits hold every state of 201 words of 78 letters each way.
  std::unique_ptr<std::uint16_t[]> next_;
  std::vector<int> depth_;        // by state
  std::vector<int> weight_;       // of the pattern ending exactly at the state, 0 for none
  std::vector<int> first_match_;  // the state itself when a pattern ends there, else match_link_
  std::vector<int> match_link_;   // the nearest shorter suffix state where a pattern ends, or -1
  int longest_ = 0;
};

}  // namespace gq
