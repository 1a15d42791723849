// The puzzle file reader: every line, number and cell letter is checked, so a
// damaged or foreign file is refused as a whole instead of half loaded.
#include "files/puz_reader.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "core/languages.h"
#include "core/puzzle.h"
#include "core/unicode.h"
#include "files/puz_consistency.h"
#include "files/puz_limits.h"

namespace gq {

namespace {

struct Refused {
  std::string reason;
};

class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}

  int Line() const { return line_; }
  std::string_view Rest() const { return bytes_.substr(std::min(pos_, bytes_.size())); }

  // The line `ahead` lines after the next one (0: the next one), without reading it;
  // empty when the file has no such line.
  std::string_view Peek(int ahead) const {
    std::size_t at = pos_;
    for (int k = 0; k < ahead && at < bytes_.size(); ++k) {
      const std::size_t lf = bytes_.find('\n', at);
      at = lf == std::string_view::npos ? bytes_.size() : lf + 1;
    }
    if (at >= bytes_.size()) return {};
    const std::size_t cr = bytes_.find('\r', at);
    return bytes_.substr(at, (cr == std::string_view::npos ? bytes_.size() : cr) - at);
  }

  // From here on lines are UTF-8 text, and may take up to four bytes a character.
  void TakeUtf8() { utf8_ = true; }
  bool Utf8() const { return utf8_; }
  // For a look ahead before the file has said how it is written: no byte is checked.
  void TakeAnyBytes() {
    any_bytes_ = true;
    utf8_ = true;
  }
  // One line taken as it stands, whatever the file's way of writing the others (a title
  // is UTF-8 text in any file, and checked as a title); the lines after it are checked
  // as before.
  std::string_view NextUnchecked(std::size_t max_bytes) { return NextBytes(max_bytes); }

  // The next line without its CR LF; a text may hold anything but CR. Without the UTF-8
  // mark no byte is above 127; with it every line is UTF-8 text.
  std::string_view Next(std::size_t max_length) {
    std::string_view text = NextBytes(utf8_ ? 4 * max_length : max_length);
    if (any_bytes_) return text;
    if (!utf8_) {
      for (char c : text)
        if (static_cast<unsigned char>(c) > 127)
          throw Refused{"a byte above 127 in a file without a LETTERS line"};
    } else if (HasCodedLetter(text) && !uni::Decode(text)) {
      throw Refused{"not UTF-8 text"};
    }
    return text;
  }

 private:
  std::string_view NextBytes(std::size_t max_length) {
    ++line_;
    if (pos_ >= bytes_.size()) throw Refused{"the file ends too early"};
    std::size_t limit = std::min(bytes_.size() - pos_, max_length + 1);
    std::size_t cr = bytes_.substr(pos_, limit).find('\r');
    if (cr == std::string_view::npos)
      throw Refused{limit > max_length ? "line too long" : "line without CR LF at its end"};
    if (pos_ + cr + 1 >= bytes_.size() || bytes_[pos_ + cr + 1] != '\n') throw Refused{"CR without LF"};
    std::string_view text = bytes_.substr(pos_, cr);
    pos_ += cr + 2;
    return text;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
  int line_ = 0;
  bool utf8_ = false;
  bool any_bytes_ = false;
};

// A text line of a UTF-8 file in the state's letter codes, at most `max_chars` of them.
std::string Coded(LineReader& in, std::string_view text, std::size_t max_chars, LetterCodes& codes) {
  if (!in.Utf8() || !HasCodedLetter(text)) {
    if (text.size() > max_chars) throw Refused{"line too long"};
    return std::string(text);
  }
  const std::optional<std::u32string> points = uni::Decode(text);
  if (!points) throw Refused{"not UTF-8 text"};
  if (points->size() > max_chars) throw Refused{"line too long"};
  std::string out;
  if (!codes.Encode(*points, out)) throw Refused{"more different letters than a puzzle takes"};
  return out;
}

// The mark of a LETTERS line: the encoding and the puzzle's language, both known.
std::string LettersLanguage(std::string_view line) {
  std::string_view mark = line.substr(kLettersMarker.size());
  if (!mark.starts_with(kUtf8Mark)) throw Refused{"unknown LETTERS mark"};
  mark.remove_prefix(kUtf8Mark.size());
  if (mark.empty()) return {};
  if (mark.front() != ' ' || !LanguageOf(mark.substr(1))) throw Refused{"unknown LETTERS mark"};
  return std::string(mark.substr(1));
}

void SkipBlanks(std::string_view text, std::size_t& i) {
  while (i < text.size() && text[i] == ' ') ++i;
}

// Numbers as the file writes them: blanks, an optional sign, digits, blanks, with
// a comma allowed between two numbers of one line. Each must fit 16 bits.
void ReadNumbers(std::string_view text, int* out, int count) {
  std::size_t i = 0;
  for (int k = 0; k < count; ++k) {
    SkipBlanks(text, i);
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::size_t first_digit = i;
    long value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      value = value * 10 + (text[i++] - '0');
      if (value > -static_cast<long>(kMinMark)) throw Refused{"number too large for 16 bits"};
    }
    if (i == first_digit) throw Refused{"number expected"};
    if (negative) value = -value;
    if (value < kMinMark || value > kMaxMark) throw Refused{"number too large for 16 bits"};
    out[k] = static_cast<int>(value);
    if (i < text.size() && text[i] != ' ' && text[i] != ',') throw Refused{"number expected"};
    SkipBlanks(text, i);
    if (k + 1 < count && i < text.size() && text[i] == ',') ++i;
  }
  if (i != text.size()) throw Refused{"unexpected text after the numbers"};
}

int ReadNumberLine(LineReader& in) {
  int n = 0;
  ReadNumbers(in.Next(kMaxItemLineLength), &n, 1);
  return n;
}

// A printable line: the puzzle line holds no control character at all, and the
// solution lines none but the backspaces that strike one mark over another. A
// byte like ESC or BEL would reach the terminal through show, or a printer raw.
std::string ReadPrintLine(LineReader& in, bool struck, LetterCodes& codes) {
  std::string_view text = in.Next(kMaxPrintLineLength);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\b' && struck) continue;
    if (IsControlAt(text, i)) throw Refused{"control character in a printable line"};
  }
  return Coded(in, text, kMaxPrintLineLength, codes);
}

// The name and the words: text with no control characters, which would reach a
// printer raw. (The printable lines keep theirs: backspaces over-print.)
std::string ReadPlainText(LineReader& in, std::size_t max_length, LetterCodes& codes) {
  std::string_view text = in.Next(max_length);
  if (HasControlCharacter(text)) throw Refused{"control character in a name or word"};
  return Coded(in, text, max_length, codes);
}

// A cell letter is read as an item: leading blanks are skipped, and what is left
// must be one character at most, so nothing on the line is lost or split off.
std::string ReadCellLetter(LineReader& in, LetterCodes& codes) {
  std::string_view text = in.Next(kMaxItemLineLength);
  std::size_t i = 0;
  SkipBlanks(text, i);
  if (HasControlCharacter(text.substr(i))) throw Refused{"control character in a cell letter"};
  std::string letter = Coded(in, text.substr(i), kMaxItemLineLength, codes);
  if (!StorableCellLetter(letter)) throw Refused{"cell letter longer than one character"};
  return letter;
}

// The shape line's name and size; the size must be the grid's.
std::string ReadShape(std::string_view text, const Puzzle& st) {
  const std::size_t blank = text.find(' ');
  const std::string_view name = text.substr(0, blank);
  bool ok = blank != std::string_view::npos && !name.empty();
  for (char c : name) ok = ok && c >= 'a' && c <= 'z';
  if (!ok) throw Refused{"shape line without a shape's name and size"};
  if (text.substr(blank + 1) != std::to_string(st.GridCols) + "x" + std::to_string(st.GridRows))
    throw Refused{"shape line of another size than the grid"};
  return std::string(name);
}

// A blank in a puzzle line is a hole of the shape, and a hole holds no placed letter; a
// grid without a shape has no blank cell. (A line that stops short of its last cells is
// taken as it always was: those cells read as blank wherever the lines are shown.)
void ReadHoles(Puzzle& st) {
  for (int r = 1; r <= st.GridRows; ++r) {
    const std::string& line = st.PuzzleLines[r];
    for (int c = 1; c <= st.GridCols; ++c) {
      const std::size_t at = static_cast<std::size_t>(3 * (c - 1));
      if (st.Shape.empty()) {
        if (at < line.size() && line[at] == ' ')
          throw Refused{"blank cell in the puzzle lines of a grid without a shape"};
        continue;
      }
      if (at < line.size() && line[at] != ' ') continue;
      if (c <= kFileColumns && !st.CellLetter[c][r].empty())
        throw Refused{"a hole of the shape holds a letter"};
      st.CellHole[c][r] = 1;
    }
  }
}

// The parts of a trailing line between its separators (one part when it has none).
std::vector<std::string_view> PartsOf(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + separator.size();
  }
}

// The secret words: the last ones of the list, each once.
void ReadSecretWords(std::string_view text, Puzzle& st) {
  std::vector<std::string> words;
  for (const std::string_view word : PartsOf(text, kSecretSeparator)) words.emplace_back(word);
  const int n = static_cast<int>(words.size());
  if (n >= st.WordCount) throw Refused{"more secret words than the list leaves room for"};
  for (int k = 0; k < n; ++k) {
    const std::string& w = words[static_cast<std::size_t>(k)];
    bool last = false;
    for (int i = st.WordCount - n + 1; i <= st.WordCount; ++i) last = last || st.WordList[i] == w;
    if (w.empty() || !last) throw Refused{"a secret word that is not among the last words of the list"};
    for (int j = 0; j < k; ++j)
      if (words[static_cast<std::size_t>(j)] == w) throw Refused{"a secret word named twice"};
  }
  st.SecretWords = std::move(words);
}

// The clues line: a listed word and its clue, again and again, parted by TABs.
void ReadClues(std::string_view text, Puzzle& st) {
  const std::vector<std::string_view> parts = PartsOf(text, std::string_view(&kClueSeparator, 1));
  if (parts.size() % 2 != 0) throw Refused{"a clues line that does not pair each word with a clue"};
  for (std::size_t k = 0; k < parts.size(); k += 2) {
    const std::optional<std::u32string> points = uni::Decode(parts[k]);
    std::string word;
    if (!points || !st.Letters.Encode(*points, word)) throw Refused{"a clue for a word that is not listed"};
    bool listed = false;
    for (int i = 1; i <= st.WordCount && !listed; ++i)
      listed = st.WordList[static_cast<std::size_t>(i)] == word;
    if (!listed) throw Refused{"a clue for a word that is not listed"};
    if (std::string problem = PageTextProblem(parts[k + 1], kMaxClueLength); !problem.empty())
      throw Refused{"clue: " + problem};
    if (!st.Clues.emplace(word, std::string(parts[k + 1])).second) throw Refused{"two clues for one word"};
  }
}

// The decoys line: grid letters, parted by a comma and a blank; none twice.
void ReadDecoys(std::string_view text, Puzzle& st) {
  std::vector<std::string> decoys;
  for (const std::string_view decoy : PartsOf(text, kDecoySeparator)) {
    if (decoy.empty() || decoy.find_first_of(" ,") != std::string_view::npos)
      throw Refused{"a decoys line that does not part its decoys by a comma and a blank"};
    if (std::find(decoys.begin(), decoys.end(), decoy) != decoys.end()) throw Refused{"a decoy named twice"};
    decoys.emplace_back(decoy);
  }
  if (decoys.size() > static_cast<std::size_t>(kMaxDecoys)) throw Refused{"more decoys than a file holds"};
  st.Decoys = std::move(decoys);
}

void CheckRange(int value, int low, int high, const char* what) {
  if (value < low || value > high) throw Refused{std::string(what) + " out of range"};
}

// The words of the options line, blank-separated; a word this reader does not know is
// refused, as it would be lost on the next save.
void ReadOptions(std::string_view text, Puzzle& st) {
  std::size_t i = 0;
  while (i < text.size()) {
    SkipBlanks(text, i);
    const std::size_t end = std::min(text.find(' ', i), text.size());
    const std::string_view word = text.substr(i, end - i);
    if (word == kLowerCaseOption)
      st.LowerCase = 1;
    else if (!word.empty())
      throw Refused{"unknown option '" + std::string(word) + "'"};
    i = end;
  }
}

// Reads the whole file into `st`, a fresh puzzle.
ReadOutcome ReadInto(std::string_view bytes, Puzzle& st) {
  LineReader in(bytes);
  LetterCodes& codes = st.Letters;
  int decoys_line = 0;
  try {
    // The name comes before anything says how the file is written: it is read again
    // once the counts tell where the LETTERS line would be.
    int counts[3] = {0, 0, 0};
    LineReader head = in;
    try {
      head.TakeAnyBytes();
      head.Next(kMaxNameLength);
      ReadNumbers(head.Next(kMaxItemLineLength), counts, 3);
      CheckRange(counts[0], 1, kMaxWords, "word count");
      CheckRange(counts[1], 1, kMaxFileGridCols, "grid columns");
      CheckRange(counts[2], 1, kMaxFileGridRows, "grid rows");
    } catch (const Refused& refused) {
      return {false, head.Line(), refused.reason};
    }
    const int counted = PuzzleFileLines(counts[2]);
    std::string_view trailing = in.Peek(counted);
    if (trailing.starts_with(kMessageMarker)) trailing = in.Peek(counted + 1);
    if (trailing.starts_with(kLettersMarker)) in.TakeUtf8();
    st.PuzzleName = ReadPlainText(in, kMaxNameLength, codes);
    ReadNumbers(in.Next(kMaxItemLineLength), counts, 3);
    st.WordCount = counts[0];
    st.GridCols = counts[1];
    st.GridRows = counts[2];
    for (int i = 1; i <= kMaxWords; ++i) {
      st.GridWords[i] = ReadPlainText(in, kMaxWordLength, codes);
      st.WordList[i] = ReadPlainText(in, kMaxWordLength, codes);
    }
    for (int r = 1; r <= st.GridRows + 1; ++r) {
      for (int c = 1; c <= kFileColumns; ++c) {
        st.CellLetter[c][r] = ReadCellLetter(in, codes);
        st.CellEnds[c][r] = ReadNumberLine(in);
        st.CellLinks[c][r] = ReadNumberLine(in);
      }
      st.SolutionLetterLines[r] = ReadPrintLine(in, /*struck=*/true, codes);
      st.PuzzleLines[r] = ReadPrintLine(in, /*struck=*/false, codes);
      st.SolutionMarkLines[r] = ReadPrintLine(in, /*struck=*/true, codes);
    }
    // Lines after the counted ones, each known tag at most once: the hidden message, the
    // title, the grid's shape, the options of the drawn pages, the clues, the decoys; and
    // the LETTERS line.
    bool message = false, title = false, shape = false, secret = false, options = false, letters = false,
         clues = false, decoys = false;
    for (;;) {
      const std::string_view rest = in.Rest();
      if (!message && rest.starts_with(kMessageMarker)) {
        message = true;
        std::string_view text =
            in.Next(kMessageMarker.size() + kMaxMessageLength).substr(kMessageMarker.size());
        if (std::string problem = MessageProblem(text); !problem.empty()) throw Refused{problem};
        st.HiddenMessage = std::string(text);
      } else if (!letters && rest.starts_with(kLettersMarker)) {
        letters = true;
        st.Language = LettersLanguage(in.Next(kMaxItemLineLength));
      } else if (!title && rest.starts_with(kTitleMarker)) {
        title = true;
        std::string_view text =
            in.NextUnchecked(kTitleMarker.size() + kMaxTitleBytes).substr(kTitleMarker.size());
        if (std::string problem = PageTextProblem(text, kMaxTitleLength); !problem.empty())
          throw Refused{"title: " + problem};
        st.PuzzleTitle = std::string(text);
      } else if (!shape && rest.starts_with(kShapeMarker)) {
        shape = true;
        st.Shape = ReadShape(in.Next(kMaxShapeLineLength).substr(kShapeMarker.size()), st);
      } else if (!secret && rest.starts_with(kSecretMarker)) {
        secret = true;
        const std::string line = Coded(in, in.Next(kMaxSecretLineLength), kMaxSecretLineLength, codes);
        ReadSecretWords(std::string_view(line).substr(kSecretMarker.size()), st);
      } else if (!options && rest.starts_with(kOptionsMarker)) {
        options = true;
        ReadOptions(in.Next(kOptionsMarker.size() + kMaxOptionsLength).substr(kOptionsMarker.size()), st);
      } else if (!clues && rest.starts_with(kCluesMarker)) {
        clues = true;
        ReadClues(in.NextUnchecked(kMaxCluesLineLength).substr(kCluesMarker.size()), st);
      } else if (!decoys && rest.starts_with(kDecoysMarker)) {
        decoys = true;
        decoys_line = in.Line() + 1;
        const std::string line = Coded(in, in.Next(kMaxDecoysLineLength), kMaxDecoysLineLength, codes);
        ReadDecoys(std::string_view(line).substr(kDecoysMarker.size()), st);
      } else {
        break;
      }
    }
    ReadHoles(st);
    // Anything else after the counted lines is not read: files from DOS-era tools
    // end with a Ctrl-Z byte or an extra line end.
  } catch (const Refused& refused) {
    return {false, in.Line(), refused.reason};
  }
  // Every line parsed: now the file must agree with itself.
  if (const Contradiction c = FindContradiction(st); c.line != 0) return {false, c.line, c.reason};
  if (std::string problem = DecoyProblem(st); !problem.empty()) return {false, decoys_line, problem};
  return {true, 0, {}};
}

}  // namespace

ReadOutcome ReadPuzzleFile(std::string_view bytes, Puzzle& puzzle) {
  auto fresh = std::make_unique<Puzzle>();
  ReadOutcome outcome = ReadInto(bytes, *fresh);
  if (outcome.ok) puzzle = std::move(*fresh);
  return outcome;
}

}  // namespace gq
