// Automaton construction: a trie of the words read forwards and backwards, then, breadth
// first, each state's row of the transition table copied from its failure state's row with
// its own trie edges laid over it, so that reading a character is one lookup.
#include "fill/word_automaton.h"

#include <algorithm>
#include <cstring>

namespace gq {

namespace {

// The trie while it is built: children as sibling lists (most states have one child).
struct Trie {
  std::vector<int> depth{0};
  std::vector<int> weight{0};
  std::vector<int> symbol{0};  // of the edge into the state
  std::vector<int> first_child{-1};
  std::vector<int> next_sibling{-1};
  std::vector<char> word_end{false};  // a listed word, read forwards, ends here

  explicit Trie(size_t most) {
    for (auto* v : {&depth, &weight, &symbol, &first_child, &next_sibling}) v->reserve(most);
    word_end.reserve(most);
  }

  template <typename It>
  int Insert(It begin, It end, const std::array<unsigned char, 256>& symbols) {
    int state = 0;
    for (It it = begin; it != end; ++it) {
      const int sym = symbols[static_cast<unsigned char>(*it)];
      int child = first_child[static_cast<size_t>(state)];
      while (child >= 0 && symbol[static_cast<size_t>(child)] != sym)
        child = next_sibling[static_cast<size_t>(child)];
      if (child < 0) {
        child = static_cast<int>(depth.size());
        depth.push_back(depth[static_cast<size_t>(state)] + 1);
        weight.push_back(0);
        symbol.push_back(sym);
        first_child.push_back(-1);
        next_sibling.push_back(first_child[static_cast<size_t>(state)]);
        word_end.push_back(false);
        first_child[static_cast<size_t>(state)] = child;
      }
      state = child;
    }
    return state;
  }
};

// The table of the automaton made last, kept for the next one. A table of a long
// list is a few hundred kilobytes; taken fresh from the system for every puzzle,
// it would be faulted in page by page each time, which costs more than making it.
thread_local std::vector<std::int32_t> spare_table;

}  // namespace

bool WordAutomaton::Spells(const std::string& text) const {
  return std::binary_search(words_.begin(), words_.end(), text);
}

WordAutomaton::~WordAutomaton() {
  if (next_.capacity() > spare_table.capacity()) spare_table = std::move(next_);
}

WordAutomaton::WordAutomaton(std::span<const std::string> words) {
  size_t letters = 0;
  for (const std::string& w : words) {
    letters += 2 * w.size();
    for (char c : w) {
      unsigned char& s = symbol_[static_cast<unsigned char>(c)];
      if (s == 0) s = static_cast<unsigned char>(symbols_++);
    }
  }

  // A match counts once for each distinct listed word it spells: the word itself, and the
  // reverse of a listed word that is no palindrome.
  Trie trie(letters + 1);
  for (const std::string& w : words) {
    if (w.empty()) continue;
    const int end = trie.Insert(w.begin(), w.end(), symbol_);
    if (trie.word_end[static_cast<size_t>(end)]) continue;  // the same grid word twice
    trie.word_end[static_cast<size_t>(end)] = true;
    trie.weight[static_cast<size_t>(end)] += 1;
    longest_ = std::max(longest_, static_cast<int>(w.size()));
    if (std::equal(w.begin(), w.end(), w.rbegin())) continue;
    trie.weight[static_cast<size_t>(trie.Insert(w.rbegin(), w.rend(), symbol_))] += 1;
  }

  words_.assign(words.begin(), words.end());
  std::sort(words_.begin(), words_.end());
  words_.erase(std::unique(words_.begin(), words_.end()), words_.end());

  const size_t states = trie.depth.size();
  const size_t width = symbols_ + 2;
  auto row_of = [width](size_t state) { return static_cast<std::int32_t>(state * width); };
  depth_ = std::move(trie.depth);
  weight_ = std::move(trie.weight);
  next_ = std::move(spare_table);
  spare_table = {};
  next_.resize(states * width);
  match_link_.assign(states, -1);
  std::vector<int> failure(states, 0);
  std::vector<int> queue;
  queue.reserve(states);
  queue.push_back(0);
  std::fill(next_.data(), next_.data() + symbols_, kStart);
  for (size_t head = 0; head < queue.size(); ++head) {
    const auto s = static_cast<size_t>(queue[head]);
    std::int32_t* row = next_.data() + s * width;
    if (s != 0) {
      const auto f = static_cast<size_t>(failure[s]);
      std::memcpy(row, next_.data() + f * width, symbols_ * sizeof(std::int32_t));
      match_link_[s] = weight_[f] > 0 ? static_cast<int>(f) : match_link_[f];
    }
    row[symbols_] = weight_[s] > 0 ? static_cast<int>(s) : match_link_[s];
    row[symbols_ + 1] = depth_[s];
    for (int c = trie.first_child[s]; c >= 0; c = trie.next_sibling[static_cast<size_t>(c)]) {
      const auto sym = static_cast<size_t>(trie.symbol[static_cast<size_t>(c)]);
      // The failure of a child is where the parent's failure goes on the same character;
      // for the start's children that is the start. Read before the row is overlaid.
      failure[static_cast<size_t>(c)] = s == 0 ? 0 : static_cast<int>(static_cast<size_t>(row[sym]) / width);
      queue.push_back(c);
    }
    for (int c = trie.first_child[s]; c >= 0; c = trie.next_sibling[static_cast<size_t>(c)])
      row[trie.symbol[static_cast<size_t>(c)]] = row_of(static_cast<size_t>(c));
  }
}

}  // namespace gq
