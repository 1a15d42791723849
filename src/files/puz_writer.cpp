// The puzzle file writer: name, counts, both word lists, then every grid row.
#include "files/puz_writer.h"

#include <stdexcept>

#include "console/console.h"
#include "core/state.h"
#include "files/puz_limits.h"

namespace gq {

namespace {

constexpr std::size_t kZoneWidth = 14;

void TextLine(std::string& out, const std::string& text) {
  out += text;
  out += "\r\n";
}

void NumberLine(std::string& out, int n) { TextLine(out, NumberText(n)); }

// The counts line: each number starts a print zone of 14 columns.
void CountsLine(std::string& out, const PuzzleState& st) {
  std::string line;
  for (int n : {st.WordCount, st.GridCols}) {
    line += NumberText(n);
    line.append(kZoneWidth - line.size() % kZoneWidth, ' ');
  }
  line += NumberText(st.GridRows);
  TextLine(out, line);
}

}  // namespace

std::string WritePuzzleFile(const PuzzleState& st) {
  if (std::string problem = PuzzleFileProblem(st); !problem.empty())
    throw std::invalid_argument("puzzle cannot be written: " + problem);
  std::string out;
  out.reserve(static_cast<std::size_t>(PuzzleFileLines(st.GridRows)) * 8);
  TextLine(out, st.PuzzleName);
  CountsLine(out, st);
  for (int i = 1; i <= kMaxWords; ++i) {
    TextLine(out, st.GridWords[i]);
    TextLine(out, st.WordList[i]);
  }
  for (int r = 1; r <= st.GridRows + 1; ++r) {
    for (int c = 1; c <= kFileColumns; ++c) {
      TextLine(out, st.CellLetter[c][r]);
      NumberLine(out, st.CellEnds[c][r]);
      NumberLine(out, st.CellLinks[c][r]);
    }
    TextLine(out, st.SolutionLetterLines[r]);
    TextLine(out, st.PuzzleLines[r]);
    TextLine(out, st.SolutionMarkLines[r]);
  }
  if (!st.HiddenMessage.empty()) TextLine(out, std::string(kMessageMarker) + st.HiddenMessage);
  if (!st.PuzzleTitle.empty()) TextLine(out, std::string(kTitleMarker) + st.PuzzleTitle);
  if (st.LowerCase == 1) TextLine(out, std::string(kOptionsMarker) + std::string(kLowerCaseOption));
  return out;
}

}  // namespace gq
