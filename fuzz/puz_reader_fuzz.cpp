// Fuzzes the puzzle file reader: any bytes are refused or read without a fault,
// and whatever it accepts writes back to a file that reads the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "core/state.h"
#include "files/puz_reader.h"
#include "files/puz_writer.h"

namespace {

bool SamePersistentFields(const gq::PuzzleState& a, const gq::PuzzleState& b) {
  return a.PuzzleName == b.PuzzleName && a.WordCount == b.WordCount && a.GridCols == b.GridCols &&
         a.GridRows == b.GridRows && a.WordList == b.WordList && a.GridWords == b.GridWords &&
         a.CellLetter == b.CellLetter && a.CellEnds == b.CellEnds && a.CellLinks == b.CellLinks &&
         a.SolutionLetterLines == b.SolutionLetterLines && a.PuzzleLines == b.PuzzleLines &&
         a.SolutionMarkLines == b.SolutionMarkLines && a.HiddenMessage == b.HiddenMessage;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  auto first = std::make_unique<gq::PuzzleState>();
  if (!gq::ReadPuzzleFile(bytes, *first).ok) return 0;
  std::string written = gq::WritePuzzleFile(*first);
  auto second = std::make_unique<gq::PuzzleState>();
  if (!gq::ReadPuzzleFile(written, *second).ok) std::abort();
  if (!SamePersistentFields(*first, *second)) std::abort();
  if (gq::WritePuzzleFile(*second) != written) std::abort();
  return 0;
}
