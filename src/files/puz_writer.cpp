// The puzzle file writer: name, counts, both word lists, then every grid row.
#include "files/puz_writer.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "core/puzzle.h"
#include "files/puz_limits.h"

namespace gq {

namespace {

constexpr std::size_t kZoneWidth = 14;

void TextLine(std::string& out, const std::string& text) {
  out += text;
  out += "\r\n";
}

// A text of the puzzle in the file's characters: its letter codes as UTF-8. Every line
// the reader takes in letter codes is written by this, so that what it reads it can
// write back; `coded` says whether any line held a code.
void CodedLine(std::string& out, const LetterCodes& codes, const std::string& text, bool& coded) {
  if (HasCodedLetter(text)) {
    coded = true;
    TextLine(out, codes.Decode(text));
  } else {
    TextLine(out, text);
  }
}

void NumberLine(std::string& out, int n) { TextLine(out, NumberText(n)); }

// The counts line: each number starts a print zone of 14 columns.
void CountsLine(std::string& out, const Puzzle& st) {
  std::string line;
  for (int n : {st.WordCount, st.GridCols}) {
    line += NumberText(n);
    line.append(kZoneWidth - line.size() % kZoneWidth, ' ');
  }
  line += NumberText(st.GridRows);
  TextLine(out, line);
}

// A trailing line of names: its marker, then the names parted by the separator.
std::string MarkedList(std::string_view marker, const std::vector<std::string>& names,
                       std::string_view separator) {
  std::string line(marker);
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) line += separator;
    line += names[k];
  }
  return line;
}

}  // namespace

std::string WritePuzzleFile(const Puzzle& st) {
  if (std::string problem = PuzzleFileProblem(st); !problem.empty())
    throw std::invalid_argument("puzzle cannot be written: " + problem);
  std::string out;
  out.reserve(static_cast<std::size_t>(PuzzleFileLines(st.GridRows)) * 8);
  const LetterCodes& codes = st.Letters;
  bool coded = HasCodedLetter(st.HiddenMessage);
  CodedLine(out, codes, st.PuzzleName, coded);
  CountsLine(out, st);
  for (int i = 1; i <= kMaxWords; ++i) {
    CodedLine(out, codes, st.GridWords[i], coded);
    CodedLine(out, codes, st.WordList[i], coded);
  }
  for (int r = 1; r <= st.GridRows + 1; ++r) {
    for (int c = 1; c <= kFileColumns; ++c) {
      CodedLine(out, codes, st.CellLetter[c][r], coded);
      NumberLine(out, st.CellEnds[c][r]);
      NumberLine(out, st.CellLinks[c][r]);
    }
    CodedLine(out, codes, st.SolutionLetterLines[r], coded);
    CodedLine(out, codes, st.PuzzleLines[r], coded);
    CodedLine(out, codes, st.SolutionMarkLines[r], coded);
  }
  // The secret words are among the listed ones, so their letters are counted above.
  std::string secret_line;
  if (!st.SecretWords.empty())
    CodedLine(secret_line, codes, MarkedList(kSecretMarker, st.SecretWords, kSecretSeparator), coded);
  // The decoys stand in the grid, so their letters are counted there too.
  std::string decoys_line;
  if (!st.Decoys.empty())
    CodedLine(decoys_line, codes, MarkedList(kDecoysMarker, st.Decoys, kDecoySeparator), coded);
  if (!st.HiddenMessage.empty()) TextLine(out, std::string(kMessageMarker) + st.HiddenMessage);
  // A file of plain ASCII is what it always was; any other says how to read it.
  if (coded || !st.Language.empty()) TextLine(out, LettersLine(st.Language));
  if (!st.PuzzleTitle.empty()) TextLine(out, std::string(kTitleMarker) + st.PuzzleTitle);
  if (!st.Shape.empty())
    TextLine(out, std::string(kShapeMarker) + st.Shape + " " + std::to_string(st.GridCols) + "x" +
                      std::to_string(st.GridRows));
  out += secret_line;
  if (st.LowerCase == 1) TextLine(out, std::string(kOptionsMarker) + std::string(kLowerCaseOption));
  if (!st.Clues.empty()) {
    std::string line(kCluesMarker);
    bool first = true;
    for (int i = 1; i <= st.WordCount; ++i) {
      const auto clue = st.Clues.find(st.WordList[static_cast<std::size_t>(i)]);
      if (clue == st.Clues.end()) continue;
      if (!first) line += kClueSeparator;
      line += codes.Decode(clue->first) + kClueSeparator + clue->second;
      first = false;
    }
    TextLine(out, line);
  }
  out += decoys_line;
  return out;
}

}  // namespace gq
