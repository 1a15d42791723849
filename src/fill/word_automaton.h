// Finding every listed word along a line of letters in one pass (an Aho-Corasick automaton).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace gq {

class WordAutomaton {
 public:
  // `patterns` are distinct, non-empty texts; `weights[i]` is what a match of pattern i
  // counts for (how many listed words it spells).
  WordAutomaton(const std::vector<std::string>& patterns, const std::vector<int>& weights);

  static constexpr int kStart = 0;

  // The state after reading `c` in `state`. A character that no pattern holds leads back
  // to the start.
  int Step(int state, char c) const {
    return next_[static_cast<size_t>(state) * symbols_ + symbol_[static_cast<unsigned char>(c)]];
  }

  // The length of the longest pattern prefix that the text read so far ends with: no match
  // ending later can begin further back than this.
  int Depth(int state) const { return nodes_[static_cast<size_t>(state)].depth; }

  // The patterns that end where `state` was reached, longest first: start at
  // FirstMatch(state) and follow NextMatch until -1; each is a state whose Depth is the
  // pattern's length and whose Weight is its weight.
  int FirstMatch(int state) const {
    const Node& n = nodes_[static_cast<size_t>(state)];
    return n.weight > 0 ? state : n.match_link;
  }
  int NextMatch(int match) const { return nodes_[static_cast<size_t>(match)].match_link; }
  int Weight(int match) const { return nodes_[static_cast<size_t>(match)].weight; }

  int LongestPattern() const { return longest_; }

 private:
  struct Node {
    int depth = 0;
    int weight = 0;       // weight of the pattern ending exactly here, 0 for none
    int match_link = -1;  // the nearest shorter suffix state where a pattern ends
  };
  std::array<unsigned char, 256> symbol_{};  // 0 for every character of no pattern
  size_t symbols_ = 1;
  std::vector<Node> nodes_;
  std::vector<int> next_;  // state * symbols_ + symbol
  int longest_ = 0;
};

}  // namespace gq
