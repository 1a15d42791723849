// The word hand-over and the avoid list every generator benchmark starts from.
#include "bench_setup.h"

#include <fstream>
#include <iterator>

#include "cli/avoid_file.h"
#include "core/clean_word.h"
#include "core/state.h"
#include "core/word_rule.h"

namespace gq::bench {

void HandOver(gq::PuzzleState& st, const std::vector<std::string>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    if (gq::HasCodedLetter(words[i])) {
      const gq::EntryCheck entry = gq::CheckEntry(words[i], st.Letters);
      st.WordList[i + 1] = entry.display;
      st.GridWords[i + 1] = entry.grid;
      continue;
    }
    st.WordList[i + 1] = words[i];
    st.GridWords[i + 1] = gq::GridForm(words[i]);
  }
  st.WordCount = static_cast<int>(words.size()) + 1;
}

const std::vector<std::string>& BuiltInAvoidWords() {
  static const std::vector<std::string> words = [] {
    std::ifstream in(GQ_AVOID_LIST, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return gq::cli::ReadAvoidList(bytes).words;
  }();
  return words;
}

}  // namespace gq::bench
