// The bounds a puzzle must keep to be written to a file and read back unchanged.
#include "files/puz_limits.h"

#include "core/puzzle.h"

namespace gq {

std::string LettersLine(const std::string& language) {
  std::string line = std::string(kLettersMarker) + std::string(kUtf8Mark);
  if (!language.empty()) line += " " + language;
  return line;
}

bool StorableCellLetter(const std::string& letter) {
  if (letter.empty()) return true;
  return letter.size() == 1 && letter[0] != ' ' && letter[0] != ',' && letter[0] != '\r';
}

bool IsControlAt(std::string_view text, std::size_t i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  if (byte < 32 || byte == 127) return true;
  // U+0080 to U+009F, the C1 controls, as UTF-8: C2 80 to C2 9F (the 8-bit CSI among them).
  return byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

bool HasControlCharacter(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IsControlAt(text, i)) return true;
  return false;
}

static bool StorableText(const std::string& text, std::size_t max_length) {
  return text.size() <= max_length && text.find('\r') == std::string::npos;
}

// Names and words are plain text; only the printable lines carry control
// bytes (the backspaces of over-printing).
static bool StorableWord(const std::string& text, std::size_t max_length) {
  return StorableText(text, max_length) && !HasControlCharacter(text);
}

std::string PuzzleFileProblem(const Puzzle& st) {
  if (st.WordCount < 1 || st.WordCount > kMaxWords) return "word count out of range";
  if (st.GridCols < 1 || st.GridCols > kMaxFileGridCols) return "grid columns out of range";
  if (st.GridRows < 1 || st.GridRows > kMaxFileGridRows) return "grid rows out of range";
  if (!StorableWord(st.PuzzleName, kMaxNameLength)) return "puzzle name too long or broken";
  for (int i = 1; i <= kMaxWords; ++i) {
    if (!StorableWord(st.GridWords[i], kMaxWordLength) || !StorableWord(st.WordList[i], kMaxWordLength))
      return "word " + std::to_string(i) + " too long or broken";
  }
  for (int r = 1; r <= st.GridRows + 1; ++r) {
    for (int c = 1; c <= kFileColumns; ++c) {
      if (!StorableCellLetter(st.CellLetter[c][r])) return "cell letter that a file cannot hold";
      for (int mark : {st.CellEnds[c][r], st.CellLinks[c][r]})
        if (mark < kMinMark || mark > kMaxMark) return "cell mark out of range";
    }
    if (!StorableText(st.SolutionLetterLines[r], kMaxPrintLineLength) ||
        !StorableText(st.PuzzleLines[r], kMaxPrintLineLength) ||
        !StorableText(st.SolutionMarkLines[r], kMaxPrintLineLength))
      return "printable line " + std::to_string(r) + " too long or broken";
  }
  if (!st.HiddenMessage.empty() && !MessageProblem(st.HiddenMessage).empty()) return "hidden message broken";
  if (!st.PuzzleTitle.empty() && !PageTextProblem(st.PuzzleTitle, kMaxTitleLength).empty())
    return "title broken";
  if (st.LowerCase != 0 && st.LowerCase != 1) return "lower case flag out of range";
  if (st.Decoys.size() > static_cast<std::size_t>(kMaxDecoys)) return "more decoys than a file holds";
  for (const std::string& decoy : st.Decoys) {
    // Grid letters only: nothing that could split the line or end it.
    const bool plain = decoy.find_first_of(" ,") == std::string::npos;
    if (decoy.empty() || !plain || !StorableWord(decoy, kMaxWordLength)) return "decoy " + decoy + " broken";
  }
  return {};
}

}  // namespace gq
