// Automaton construction: a trie of the patterns, then failure links breadth first, folded
// into a full transition table so that reading a character is one lookup.
#include "fill/word_automaton.h"

#include <algorithm>

namespace gq {

WordAutomaton::WordAutomaton(const std::vector<std::string>& patterns, const std::vector<int>& weights) {
  // Only the characters the patterns use get a column of the table.
  for (const std::string& p : patterns)
    for (char c : p) {
      unsigned char& s = symbol_[static_cast<unsigned char>(c)];
      if (s == 0) s = static_cast<unsigned char>(symbols_++);
    }

  nodes_.emplace_back();
  next_.assign(symbols_, -1);
  for (size_t i = 0; i < patterns.size(); ++i) {
    int state = kStart;
    for (char c : patterns[i]) {
      const size_t slot = static_cast<size_t>(state) * symbols_ + symbol_[static_cast<unsigned char>(c)];
      if (next_[slot] < 0) {
        next_[slot] = static_cast<int>(nodes_.size());
        Node child;
        child.depth = nodes_[static_cast<size_t>(state)].depth + 1;
        nodes_.push_back(child);
        next_.resize(next_.size() + symbols_, -1);
      }
      state = next_[slot];
    }
    nodes_[static_cast<size_t>(state)].weight += weights[i];
    longest_ = std::max(longest_, static_cast<int>(patterns[i].size()));
  }

  // Breadth first, so that every state's failure state is complete before its children's.
  std::vector<int> failure(nodes_.size(), kStart);
  std::vector<int> queue;
  queue.reserve(nodes_.size());
  for (size_t s = 0; s < symbols_; ++s) {
    int& to = next_[s];
    if (to < 0) {
      to = kStart;
    } else if (to != kStart) {
      queue.push_back(to);
    }
  }
  // Symbol 0 (a character of no pattern) always leads back to the start.
  for (size_t head = 0; head < queue.size(); ++head) {
    const int state = queue[head];
    const int fail = failure[static_cast<size_t>(state)];
    const Node& f = nodes_[static_cast<size_t>(fail)];
    nodes_[static_cast<size_t>(state)].match_link = f.weight > 0 ? fail : f.match_link;
    for (size_t s = 0; s < symbols_; ++s) {
      int& to = next_[static_cast<size_t>(state) * symbols_ + s];
      const int via_fail = next_[static_cast<size_t>(fail) * symbols_ + s];
      if (to < 0 || s == 0) {
        to = s == 0 ? kStart : via_fail;
      } else {
        failure[static_cast<size_t>(to)] = via_fail;
        queue.push_back(to);
      }
    }
  }
}

}  // namespace gq
