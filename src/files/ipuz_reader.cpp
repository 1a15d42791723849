// The ipuz reader: the JSON is parsed by a well-kept library, then every field a word
// search needs is checked in turn, and the first one found wrong is named.
#include "files/ipuz_reader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "core/languages.h"
#include "core/name_rule.h"
#include "core/puzzle.h"
#include "core/title_rule.h"
#include "core/unicode.h"
#include "core/word_rule.h"
#include "files/ipuz_format.h"
#include "files/puz_consistency.h"
#include "files/puz_limits.h"
#include "files/puzzle_from_grid.h"

namespace gq {
namespace {

using Json = nlohmann::ordered_json;

struct Refused {
  std::string field;
  std::string reason;
};

std::string_view Trimmed(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The JSON text itself: JSONP's "ipuz(...)" (with or without its semicolon) unwrapped.
std::string_view JsonText(std::string_view bytes) {
  std::string_view text = Trimmed(bytes);
  if (!text.starts_with("ipuz(")) return text;
  text.remove_prefix(5);
  if (text.ends_with(';')) text.remove_suffix(1);
  text = Trimmed(text);
  if (text.ends_with(')')) text.remove_suffix(1);
  return text;
}

std::string Place(long long x, long long y) { return "[" + std::to_string(x) + ", " + std::to_string(y) + "]"; }

std::string EntryProblem(const EntryCheck& check) {
  switch (check.fault) {
    case EntryFault::NotUtf8:
      return "not UTF-8 text";
    case EntryFault::Character:
      return CharacterProblem(check.bad, check.kind);
    case EntryFault::TooLong:
      return "longer than " + std::to_string(kMaxWordLength) + " characters";
    case EntryFault::NoLetter:
      return "no letter or digit";
    case EntryFault::TooManyLetters:
      return "more different letters than a puzzle takes";
    default:
      return {};
  }
}

// One word of the file: its forms, and the cells the file gives for it (none: look for it).
struct FileWord {
  std::string field;    // "solution: \"WORD\"", for messages
  std::string display;  // letter codes
  std::string grid;     // as hidden
  std::string folded;   // as hidden without accents, when that differs
  std::optional<std::vector<std::pair<long long, long long>>> cells;
  long long order = 0;  // a secret word's place among the secret words as named, from 1
};

class IpuzReader {
 public:
  IpuzReader(const Json& root, Puzzle& st) : root_(root), st_(st) {}

  void Read(const std::string& default_name) {
    if (!root_.is_object()) throw Refused{"the file", "not a JSON object"};
    ReadVersion();
    ReadKind();
    ReadDimensions();
    ReadLanguage();
    ReadGrid();
    ReadWords(Require("solution"), "solution", /*secret=*/false);
    if (words_.empty()) throw Refused{"solution", "no words to find"};
    const std::size_t listed = words_.size();
    if (const Json* secret = Optional(ipuz::kSecretField)) ReadWords(*secret, std::string(ipuz::kSecretField), true);
    if (words_.size() > static_cast<std::size_t>(kMaxWords))
      throw Refused{"solution", std::to_string(words_.size()) + " words, more than " + std::to_string(kMaxWords)};
    Lay();
    // The hand-out names the secret words in the order they were given.
    std::vector<const FileWord*> secrets;
    for (std::size_t i = listed; i < words_.size(); ++i) secrets.push_back(&words_[i]);
    std::stable_sort(secrets.begin(), secrets.end(),
                     [](const FileWord* a, const FileWord* b) { return a->order < b->order; });
    for (const FileWord* secret : secrets) st_.SecretWords.push_back(secret->display);
    ReadName(default_name);
    ReadTitle();
    ReadOurFields();
  }

 private:
  const Json* Optional(std::string_view name) const {
    const auto it = root_.find(std::string(name));
    return it == root_.end() ? nullptr : &*it;
  }
  const Json& Require(std::string_view name) const {
    const Json* value = Optional(name);
    if (value == nullptr) throw Refused{std::string(name), "missing"};
    return *value;
  }
  std::string String(std::string_view name) const {
    const Json* value = Optional(name);
    if (value == nullptr || value->is_null()) return {};
    if (!value->is_string()) throw Refused{std::string(name), "not a string"};
    return value->get<std::string>();
  }

  void ReadVersion() {
    const Json& version = Require("version");
    if (!version.is_string()) throw Refused{"version", "not a string"};
    const std::string text = version.get<std::string>();
    if (text != ipuz::kVersion1 && text != ipuz::kVersion2)
      throw Refused{"version", "'" + text + "' is not " + std::string(ipuz::kVersion1) + " or " +
                                   std::string(ipuz::kVersion2)};
  }

  void ReadKind() {
    const Json& kind = Require("kind");
    if (!kind.is_array() || kind.empty()) throw Refused{"kind", "not a list of puzzle kinds"};
    for (const Json& k : kind) {
      if (!k.is_string()) throw Refused{"kind", "a puzzle kind that is not a string"};
      const std::string text = k.get<std::string>();
      if (text == ipuz::kWordSearchKind || text == ipuz::kWordSearchKindUnversioned) return;
    }
    throw Refused{"kind", "not a word search (" + std::string(ipuz::kWordSearchKind) + ")"};
  }

  int Dimension(const Json& dimensions, const char* name, int most) {
    const auto it = dimensions.find(name);
    if (it == dimensions.end()) throw Refused{std::string("dimensions.") + name, "missing"};
    if (!it->is_number_integer()) throw Refused{std::string("dimensions.") + name, "not a whole number"};
    const long long value = it->get<long long>();
    if (value < 1 || value > most)
      throw Refused{std::string("dimensions.") + name,
                    std::to_string(value) + " is not from 1 to " + std::to_string(most)};
    return static_cast<int>(value);
  }

  void ReadDimensions() {
    const Json& dimensions = Require("dimensions");
    if (!dimensions.is_object()) throw Refused{"dimensions", "not an object with width and height"};
    grid_.cols = Dimension(dimensions, "width", kMaxFileGridCols);
    grid_.rows = Dimension(dimensions, "height", kMaxFileGridRows);
  }

  void ReadLanguage() {
    const std::string code = String(ipuz::kLanguageField);
    if (code.empty()) return;
    language_ = LanguageOf(code);
    if (language_ == nullptr) throw Refused{std::string(ipuz::kLanguageField), "unknown language '" + code + "'"};
    st_.Language = code;
  }

  // A cell that holds no letter: omitted (null), a block, or empty, as the file marks them.
  bool NoCell(const Json& cell) const {
    if (cell.is_null()) return true;
    const Json* block = Optional("block");
    const Json* empty = Optional("empty");
    if (cell == (block != nullptr ? *block : Json("#"))) return true;
    return cell == (empty != nullptr ? *empty : Json(0));
  }

  void ReadGrid() {
    const Json& puzzle = Require("puzzle");
    if (!puzzle.is_array()) throw Refused{"puzzle", "not a list of rows"};
    if (static_cast<int>(puzzle.size()) != grid_.rows)
      throw Refused{"puzzle", std::to_string(puzzle.size()) + " rows, but dimensions.height is " +
                                  std::to_string(grid_.rows)};
    const LetterRule rule = RuleFor(language_, false);
    for (int r = 0; r < grid_.rows; ++r) {
      const Json& row = puzzle[static_cast<std::size_t>(r)];
      const std::string field = "puzzle row " + std::to_string(r + 1);
      if (!row.is_array()) throw Refused{field, "not a list of cells"};
      if (static_cast<int>(row.size()) != grid_.cols)
        throw Refused{field, std::to_string(row.size()) + " cells, but dimensions.width is " +
                                 std::to_string(grid_.cols)};
      std::string letters;
      for (int c = 0; c < grid_.cols; ++c) {
        const std::string at = field + ", cell " + std::to_string(c + 1);
        const Json* cell = &row[static_cast<std::size_t>(c)];
        if (cell->is_object()) {
          const auto value = cell->find("value");
          if (value == cell->end()) throw Refused{at, "an object without a value"};
          cell = &*value;
        }
        if (NoCell(*cell)) {
          letters += '\0';
          holes_ = true;
          continue;
        }
        if (!cell->is_string()) throw Refused{at, "not a letter (" + std::string(cell->type_name()) + ")"};
        const EntryCheck check = CheckEntry(cell->get<std::string>(), st_.Letters, rule);
        if (check.fault != EntryFault::None) throw Refused{at, EntryProblem(check)};
        if (check.grid.size() != 1 || check.display != check.grid)
          throw Refused{at, "'" + cell->get<std::string>() + "' is not one letter"};
        letters += check.grid;
      }
      grid_.letters.push_back(letters);
    }
  }

  std::vector<std::pair<long long, long long>> Coordinates(const Json& list, const std::string& field) {
    if (!list.is_array() || list.empty()) throw Refused{field, "cells that are not a list of [x, y]"};
    std::vector<std::pair<long long, long long>> cells;
    for (const Json& cell : list) {
      if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() || !cell[1].is_number_integer())
        throw Refused{field, "a cell that is not [x, y]"};
      cells.emplace_back(cell[0].get<long long>(), cell[1].get<long long>());
    }
    return cells;
  }

  // A rectangle one cell wide or tall is the line of cells from its first corner to its second.
  std::vector<std::pair<long long, long long>> RectCells(const Json& rect, const std::string& field) {
    if (!rect.is_array() || rect.size() != 4) throw Refused{field, "a rect that is not [x1, y1, x2, y2]"};
    long long v[4];
    for (std::size_t i = 0; i < 4; ++i) {
      if (!rect[i].is_number_integer()) throw Refused{field, "a rect that is not [x1, y1, x2, y2]"};
      v[i] = rect[i].get<long long>();
    }
    if (v[0] != v[2] && v[1] != v[3]) throw Refused{field, "a rect of more than one row and column"};
    if (std::max(std::llabs(v[2] - v[0]), std::llabs(v[3] - v[1])) > kMaxRow)
      throw Refused{field, "a rect larger than the grid"};
    std::vector<std::pair<long long, long long>> cells;
    const long long dx = (v[2] > v[0]) - (v[2] < v[0]), dy = (v[3] > v[1]) - (v[3] < v[1]);
    for (long long x = v[0], y = v[1];; x += dx, y += dy) {
      cells.emplace_back(x, y);
      if (x == v[2] && y == v[3]) break;
    }
    return cells;
  }

  void AddWord(const std::string& text, const std::string& group_field, const Json* group) {
    const std::string field = group_field + ": \"" + text + "\"";
    FileWord word;
    word.field = field;
    const EntryCheck check = CheckEntry(text, st_.Letters, RuleFor(language_, false));
    if (check.fault != EntryFault::None) throw Refused{field, EntryProblem(check)};
    word.display = check.display;
    word.grid = check.grid;
    const EntryCheck folded = CheckEntry(text, st_.Letters, RuleFor(language_, true));
    if (folded.fault == EntryFault::None && folded.grid != check.grid) word.folded = folded.grid;
    if (!displays_.insert(word.display).second) throw Refused{field, "listed twice"};
    if (group != nullptr && !group->is_null()) {
      if (!group->is_object()) throw Refused{field, "not an object with cells"};
      if (const auto cells = group->find("cells"); cells != group->end())
        word.cells = Coordinates(*cells, field);
      else if (const auto rect = group->find("rect"); rect != group->end())
        word.cells = RectCells(*rect, field);
      else
        throw Refused{field, "neither cells nor a rect"};
      if (const auto order = group->find("order"); order != group->end()) {
        if (!order->is_number_integer()) throw Refused{field, "an order that is not a whole number"};
        word.order = order->get<long long>();
      }
    }
    words_.push_back(std::move(word));
  }

  // The words: an object of words and their cells, a list of words, or one word.
  void ReadWords(const Json& solution, const std::string& field, bool secret) {
    if (solution.is_object()) {
      for (const auto& [word, group] : solution.items()) AddWord(word, field, &group);
    } else if (solution.is_array() && !secret) {
      for (const Json& word : solution) {
        if (!word.is_string()) throw Refused{field, "a word that is not a string"};
        AddWord(word.get<std::string>(), field, nullptr);
      }
    } else if (solution.is_string() && !secret) {
      AddWord(solution.get<std::string>(), field, nullptr);
    } else {
      throw Refused{field, secret ? "not an object of words and their cells" : "not words and their cells"};
    }
  }

  char LetterAt(int col, int row) const {
    return grid_.letters[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)];
  }
  bool Inside(long long col, long long row) const {
    return col >= 1 && col <= grid_.cols && row >= 1 && row <= grid_.rows;
  }
  bool ReadsAt(const std::string& letters, int col, int row, int dc, int dr) const {
    for (const char letter : letters) {
      if (!Inside(col, row) || LetterAt(col, row) != letter) return false;
      col += dc;
      row += dr;
    }
    return true;
  }

  // Where the cells the file gives put the word, counting cells from `base`; empty with
  // `why` set when they do not hold it.
  std::optional<LaidWord> AlongCells(const FileWord& word, long long base, std::string& why) const {
    const auto& cells = *word.cells;
    LaidWord laid{word.display, 0, 0, 1, 0, static_cast<int>(cells.size())};
    for (const auto& [x, y] : cells) {
      if (!Inside(x - base + 1, y - base + 1)) {
        why = "the cell " + Place(x, y) + " is outside the grid";
        return std::nullopt;
      }
    }
    laid.col = static_cast<int>(cells.front().first - base + 1);
    laid.row = static_cast<int>(cells.front().second - base + 1);
    if (cells.size() > 1) {
      laid.dc = static_cast<int>(cells[1].first - cells[0].first);
      laid.dr = static_cast<int>(cells[1].second - cells[0].second);
    }
    for (std::size_t k = 1; k < cells.size(); ++k) {
      const long long dc = cells[k].first - cells[k - 1].first, dr = cells[k].second - cells[k - 1].second;
      if (dc != laid.dc || dr != laid.dr || std::llabs(dc) > 1 || std::llabs(dr) > 1 || (dc == 0 && dr == 0)) {
        why = "its cells are not a straight line of neighbours";
        return std::nullopt;
      }
    }
    for (const std::string* letters : {&word.grid, &word.folded}) {
      if (letters->size() != cells.size()) continue;
      if (ReadsAt(*letters, laid.col, laid.row, laid.dc, laid.dr)) return laid;
      // Cells listed from the last letter to the first.
      const std::string reversed(letters->rbegin(), letters->rend());
      if (ReadsAt(reversed, laid.col, laid.row, laid.dc, laid.dr)) {
        laid.col += (laid.length - 1) * laid.dc;
        laid.row += (laid.length - 1) * laid.dr;
        laid.dc = -laid.dc;
        laid.dr = -laid.dr;
        return laid;
      }
    }
    std::string read;
    for (int k = 0; k < laid.length; ++k) read += LetterAt(laid.col + k * laid.dc, laid.row + k * laid.dr);
    why = "its cells from " + Place(cells.front().first, cells.front().second) + " hold " +
          st_.Letters.Decode(read) + ", not the word";
    return std::nullopt;
  }

  // The first place the grid holds the word, in reading order and the eight directions,
  // that no earlier word took.
  std::optional<LaidWord> Find(const FileWord& word, std::set<std::tuple<int, int, int, int>>& taken) const {
    static constexpr int kSteps[8][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}, {-1, 0}, {0, -1}, {-1, -1}, {1, -1}};
    std::optional<LaidWord> first;
    for (const std::string* letters : {&word.grid, &word.folded}) {
      if (letters->empty()) continue;
      for (int row = 1; row <= grid_.rows; ++row) {
        for (int col = 1; col <= grid_.cols; ++col) {
          for (const auto& step : kSteps) {
            if (!ReadsAt(*letters, col, row, step[0], step[1])) continue;
            LaidWord laid{word.display, col, row, step[0], step[1], static_cast<int>(letters->size())};
            if (!taken.contains({col, row, step[0], step[1]})) return laid;
            if (!first) first = laid;
          }
        }
      }
    }
    return first;
  }

  void Lay() {
    // One base for the whole file: from 1 as the format counts, or from 0 when only that
    // reading puts every word where its letters are.
    std::vector<LaidWord> laid(words_.size());
    std::optional<Refused> first_fault;
    for (const long long base : {1LL, 0LL}) {
      bool all = true;
      for (std::size_t i = 0; i < words_.size() && all; ++i) {
        if (!words_[i].cells) continue;
        std::string why;
        const std::optional<LaidWord> place = AlongCells(words_[i], base, why);
        if (place) {
          laid[i] = *place;
        } else {
          all = false;
          if (!first_fault) first_fault = Refused{words_[i].field, why};
        }
      }
      if (all) {
        first_fault.reset();
        break;
      }
    }
    if (first_fault) throw *first_fault;
    std::set<std::tuple<int, int, int, int>> taken;
    for (std::size_t i = 0; i < words_.size(); ++i)
      if (words_[i].cells) taken.insert({laid[i].col, laid[i].row, laid[i].dc, laid[i].dr});
    for (std::size_t i = 0; i < words_.size(); ++i) {
      if (words_[i].cells) continue;
      const std::optional<LaidWord> place = Find(words_[i], taken);
      if (!place) throw Refused{words_[i].field, "does not read in the grid"};
      laid[i] = *place;
      taken.insert({place->col, place->row, place->dc, place->dr});
    }
    grid_.words = laid;
    LayPuzzle(grid_, st_);
  }

  void ReadName(const std::string& default_name) {
    const Json* name = Optional(ipuz::kNameField);
    const std::string text = name != nullptr ? String(ipuz::kNameField) : default_name;
    const NameCheck check = CheckName(text, st_.Letters, language_ != nullptr && language_->turkic);
    if (check.fault != NameFault::None) {
      if (name != nullptr) throw Refused{std::string(ipuz::kNameField), "not a puzzle name"};
      st_.PuzzleName = "PUZZLE";
      return;
    }
    st_.PuzzleName = check.coded;
  }

  void ReadTitle() {
    const std::string title = String("title");
    if (title.empty() || title == st_.Letters.Decode(st_.PuzzleName)) return;
    if (std::string problem = PageTextProblem(title, kMaxTitleLength); !problem.empty())
      throw Refused{"title", problem};
    st_.PuzzleTitle = title;
  }

  void ReadOurFields() {
    const std::string message = String(ipuz::kMessageField);
    if (!message.empty()) {
      if (std::string problem = MessageProblem(message); !problem.empty())
        throw Refused{std::string(ipuz::kMessageField), problem};
      st_.HiddenMessage = message;
    }
    const std::string shape = String(ipuz::kShapeField);
    bool named = !shape.empty() && shape.size() < kMaxShapeLineLength / 2;
    for (const char c : shape) named = named && c >= 'a' && c <= 'z';
    if (!shape.empty() && !named) throw Refused{std::string(ipuz::kShapeField), "not a shape's name"};
    // A grid with holes is a shape: the file's own mask when it names none.
    if (holes_) st_.Shape = named ? shape : "mask";
    if (const Json* clues = Optional(ipuz::kCluesField)) ReadClues(*clues);
    if (const Json* decoys = Optional(ipuz::kDecoysField)) ReadDecoys(*decoys);
    if (const Json* lower = Optional(ipuz::kLowerCaseField)) {
      if (!lower->is_boolean()) throw Refused{std::string(ipuz::kLowerCaseField), "not true or false"};
      st_.LowerCase = lower->get<bool>() ? 1 : 0;
    }
  }

  // The decoys as they read in the grid: its letters, each of which already has its code.
  void ReadDecoys(const Json& decoys) {
    const std::string field(ipuz::kDecoysField);
    if (!decoys.is_array()) throw Refused{field, "not a list of decoys"};
    if (decoys.size() > static_cast<std::size_t>(kMaxDecoys))
      throw Refused{field, "more than " + std::to_string(kMaxDecoys) + " decoys"};
    for (const Json& decoy : decoys) {
      if (!decoy.is_string()) throw Refused{field, "a decoy that is not a string"};
      const std::string text = decoy.get<std::string>();
      const std::optional<std::u32string> points = uni::Decode(text);
      std::string letters;
      LetterCodes codes = st_.Letters;
      if (!points || points->empty() || !codes.Encode(*points, letters) || !(codes == st_.Letters) ||
          letters.find_first_of(" ,") != std::string::npos)
        throw Refused{field, "\"" + text + "\" is not letters of the grid"};
      if (std::find(st_.Decoys.begin(), st_.Decoys.end(), letters) != st_.Decoys.end())
        throw Refused{field, "\"" + text + "\" named twice"};
      st_.Decoys.push_back(letters);
    }
    if (std::string problem = DecoyProblem(st_); !problem.empty()) throw Refused{field, problem};
  }

  void ReadClues(const Json& clues) {
    const std::string field(ipuz::kCluesField);
    if (!clues.is_object()) throw Refused{field, "not an object of words and their clues"};
    for (const auto& [text, clue] : clues.items()) {
      const std::string at = field + ": \"" + text + "\"";
      const EntryCheck check = CheckEntry(text, st_.Letters, RuleFor(language_, false));
      if (check.fault != EntryFault::None || !displays_.contains(check.display)) throw Refused{at, "not a listed word"};
      if (!clue.is_string()) throw Refused{at, "a clue that is not a string"};
      if (std::string problem = PageTextProblem(clue.get<std::string>(), kMaxClueLength); !problem.empty())
        throw Refused{at, problem};
      st_.Clues[check.display] = clue.get<std::string>();
    }
  }

  const Json& root_;
  Puzzle& st_;
  const Language* language_ = nullptr;
  LaidGrid grid_;
  bool holes_ = false;
  std::vector<FileWord> words_;
  std::set<std::string> displays_;
};

}  // namespace

bool LooksLikeIpuz(std::string_view bytes) {
  const std::string_view text = Trimmed(bytes);
  return text.starts_with('{') || text.starts_with("ipuz(");
}

IpuzOutcome ReadIpuzFile(std::string_view bytes, Puzzle& puzzle, const std::string& default_name) {
  Json root;
  try {
    root = Json::parse(JsonText(bytes));
  } catch (const Json::parse_error& error) {
    return {false, "the file", "not JSON: at byte " + std::to_string(error.byte)};
  }
  Puzzle st;
  try {
    IpuzReader(root, st).Read(default_name);
  } catch (const Refused& refused) {
    return {false, refused.field, refused.reason};
  }
  // Every field taken: now the puzzle must agree with itself, as a loaded .puz file must.
  if (const Contradiction c = FindContradiction(st); c.line != 0) return {false, "solution", c.reason};
  puzzle = std::move(st);
  return {true, {}, {}};
}

}  // namespace gq
