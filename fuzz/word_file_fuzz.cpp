// Fuzzes the word file reader: any bytes give words or line problems without a
// fault, and the words it takes are words the entry rule takes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "cli/word_file.h"
#include "core/state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto st = std::make_unique<gq::PuzzleState>();
  const std::vector<gq::cli::LineProblem> problems = gq::cli::ReadWordFile(bytes, *st);
  // The count is one past the words, as word entry hands them on.
  if (st->WordCount < 1 || st->WordCount > gq::kMaxWords + 1) std::abort();
  for (const gq::cli::LineProblem& p : problems)
    if (p.line < 0 || p.reason.empty()) std::abort();
  if (!problems.empty()) return 0;
  for (int i = 1; i < st->WordCount; ++i) {
    const std::string& shown = st->WordList[static_cast<std::size_t>(i)];
    const std::string& grid = st->GridWords[static_cast<std::size_t>(i)];
    if (shown.empty() || grid.empty() || grid.size() > shown.size()) std::abort();
    if (grid.find(' ') != std::string::npos || grid.find('-') != std::string::npos) std::abort();
  }
  return 0;
}
