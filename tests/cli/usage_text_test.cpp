// The --help text as a reader meets it: lines that fit an 80-column terminal,
// and every option a synopsis names explained under its command.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/usage.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::size_t Columns(const std::string& line) {
  std::size_t columns = 0;
  for (const unsigned char c : line)
    if ((c & 0xC0) != 0x80) ++columns;  // one column a character: the text has no wide ones
  return columns;
}

std::set<std::string> LongOptions(const std::string& text) {
  static const std::regex option("--[a-z][a-z-]*[a-z]");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// The options explained in a block: those that start an entry line ("  -o,
// --output OUT  ..." or "  --size, --shape, --effort  ..."), up to the gap
// before the explanation.
std::set<std::string> ExplainedOptions(const std::vector<std::string>& block) {
  std::set<std::string> found;
  for (const std::string& line : block) {
    if (!line.starts_with("  -")) continue;
    const std::size_t gap = line.find("  ", 2);
    for (const std::string& name : LongOptions(line.substr(0, gap))) found.insert(name);
  }
  return found;
}

// The lines of the synopsis that begin with `start`, up to the next synopsis line.
std::string Synopsis(const std::vector<std::string>& lines, const std::string& start) {
  std::string text;
  bool inside = false;
  for (const std::string& line : lines) {
    if (line.empty()) break;
    const bool begins = line.find("gridquill") != std::string::npos && line.find("gridquill") < 16;
    if (begins) inside = line.find(start) != std::string::npos;
    if (inside) text += line + "\n";
  }
  return text;
}

// The first lines of the explanations, in the order the text gives them.
const char* const kHeadings[] = {"With no command", "make   ", "show   ",      "print  ",
                                 "Page options",    "book   ", "  -h, --help", "Exit status"};

// The block of a command's explanation: from the line that starts with
// `heading` up to the next heading.
std::vector<std::string> Block(const std::vector<std::string>& lines, const std::string& heading) {
  std::vector<std::string> block;
  bool inside = false;
  for (const std::string& line : lines) {
    for (const char* h : kHeadings)
      if (line.starts_with(h)) inside = line.starts_with(heading);
    if (inside) block.push_back(line);
  }
  return block;
}

TEST(UsageText, EveryLineFitsAnEightyColumnTerminal) {
  for (const std::string& line : Lines(gq::cli::HelpText())) EXPECT_LE(Columns(line), 80u) << line;
}

TEST(UsageText, EveryOptionOfASynopsisIsExplainedUnderItsCommand) {
  const std::vector<std::string> lines = Lines(gq::cli::HelpText());
  const std::set<std::string> closing = ExplainedOptions(Block(lines, "  -h, --help"));
  struct Case {
    const char* synopsis;  // what the synopsis line starts with
    const char* heading;   // the first line of its explanation
  };
  const Case cases[] = {
      {"Usage: gridquill [", "With no command"},
      {"gridquill make ", "make   "},
      {"gridquill show ", "show   "},
      {"gridquill print ", "print  "},
      {"gridquill book ", "book   "},
  };
  const std::vector<std::string> page_block = Block(lines, "Page options");
  const std::set<std::string> page_options = ExplainedOptions(page_block);
  ASSERT_FALSE(page_options.empty());
  for (const Case& c : cases) {
    const std::string synopsis = Synopsis(lines, c.synopsis);
    ASSERT_FALSE(synopsis.empty()) << c.synopsis;
    std::vector<std::string> block = Block(lines, c.heading);
    ASSERT_FALSE(block.empty()) << c.heading;
    std::set<std::string> explained = ExplainedOptions(block);
    if (synopsis.find("PAGE OPTIONS") != std::string::npos)
      explained.insert(page_options.begin(), page_options.end());
    for (const std::string& name : LongOptions(synopsis))
      EXPECT_TRUE(explained.contains(name) || closing.contains(name))
          << c.synopsis << "... names " << name << " but does not explain it";
  }
}

}  // namespace
