// A small JSON reader for tests that read back what the program writes as data.
#pragma once

#include <cctype>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace gq::test {

// Reads a JSON text into a tree of plain values that tests can look into. Parse drives a recursive
// descent: Value picks a branch by the first character and calls itself for members and items,
// while String reads both keys and text. All steps share one position, at_, which only moves
// forward, and errors are thrown, so a caller gets a whole tree or nothing. The kind tells which
// field of a value was filled; the others keep their defaults.
struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<JsonValue> items;
  std::map<std::string, JsonValue> members;

  bool Has(const std::string& key) const { return members.count(key) != 0; }
  // Throws on a missing key, where std::map's own operator[] would insert an empty member and
  // could not be called on a const map.
  const JsonValue& operator[](const std::string& key) const {
    auto it = members.find(key);
    if (it == members.end()) throw std::runtime_error("no member " + key);
    return it->second;
  }
  int Int() const { return static_cast<int>(number); }
};

// Parses the whole of `text`; throws on anything that is not one JSON value.
class JsonReader {
 public:
  static JsonValue Parse(const std::string& text) {
    JsonReader r(text);
    JsonValue v = r.Value();
    r.Blanks();
    // Value stops right after the value it read, so without this test "1 2" would pass as 1.
    if (r.at_ != text.size()) r.Fail("text after the value");
    return v;
  }

 private:
  explicit JsonReader(const std::string& text) : s_(text) {}
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error("JSON: " + what + " at " + std::to_string(at_));
  }
  void Blanks() {
    while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
  }
  bool Take(char c) {
    Blanks();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("expected ") + c);
  }
  std::string String() {
    Expect('"');
    std::string out;
    while (at_ < s_.size() && s_[at_] != '"') {
      char c = s_[at_++];
      // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there
      // and be refused.
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= s_.size()) Fail("escape at the end");
      c = s_[at_++];
      switch (c) {
        case '"':
        case '\\':
        case '/':
          out += c;
          break;
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          if (at_ + 4 > s_.size()) Fail("short \\u");
          const unsigned code = static_cast<unsigned>(std::stoul(s_.substr(at_, 4), nullptr, 16));
          at_ += 4;
          if (code >= 0x80) Fail("only ASCII \\u escapes are read here");
          out += static_cast<char>(code);
          break;
        }
        default:
          Fail("bad escape");
      }
    }
    Expect('"');
    return out;
  }
  JsonValue Value() {
    Blanks();
    if (at_ >= s_.size()) Fail("no value");
    JsonValue v;
    const char c = s_[at_];
    if (c == '{') {
      ++at_;
      v.kind = JsonValue::Kind::Object;
      // The loop below reads at least one member, so {} has to return here.
      if (Take('}')) return v;
      do {
        Blanks();
        std::string key = String();
        Expect(':');
        if (!v.members.emplace(key, Value()).second) Fail("member " + key + " twice");
      } while (Take(','));
      Expect('}');
    } else if (c == '[') {
      ++at_;
      v.kind = JsonValue::Kind::Array;
      if (Take(']')) return v;
      do v.items.push_back(Value());
      while (Take(','));
      Expect(']');
    } else if (c == '"') {
      v.kind = JsonValue::Kind::String;
      v.text = String();
    } else if (s_.compare(at_, 4, "true") == 0 || s_.compare(at_, 5, "false") == 0) {
      v.kind = JsonValue::Kind::Bool;
      v.boolean = c == 't';
      at_ += v.boolean ? 4 : 5;
    } else if (s_.compare(at_, 4, "null") == 0) {
      at_ += 4;
    } else {
      std::size_t used = 0;
      v.kind = JsonValue::Kind::Number;
      // The count in used starts at at_: with "12,3" left it is 2, and at_ lands on the comma.
      v.number = std::stod(s_.substr(at_), &used);
      at_ += used;
    }
    return v;
  }

  const std::string& s_;
  std::size_t at_ = 0;
};

}  // namespace gq::test
