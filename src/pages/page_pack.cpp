// Packing an editable page text into the record format of a page file.
#include "pages/page_pack.h"

#include <vector>

#include "pages/page_format.h"

namespace gq::pages {
namespace {

// Turns editable text into fixed-size records, or stops at the first fault and returns only its
// line and reason. PackPages walks the split lines in order, counting those on the current page,
// and pads each accepted line or page break through Record. The lines are views into the source
// text, so that text must outlive them.
std::string Record(std::string_view field) {
  std::string record(field);
  record.resize(kRecordSize, ' ');
  return record;
}

// A newline at the very end adds no empty line: "A\n" gives one line, "A\n\n" gives two, and an
// empty source gives none.
std::vector<std::string_view> SplitLines(std::string_view source) {
  std::vector<std::string_view> lines;
  while (!source.empty()) {
    auto end = source.find('\n');
    std::string_view line = source.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // a text saved with CR LF ends
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    source.remove_prefix(end + 1);
  }
  return lines;
}

// Why a text line cannot go into a record, or empty when it can.
std::string LineFault(std::string_view line) {
  if (line.size() > kMaxLineLength)
    return "the line is " + std::to_string(line.size()) + " characters long; a page line holds at most " +
           std::to_string(kMaxLineLength);
  for (std::size_t i = 0; i < line.size(); ++i) {
    // Through unsigned char, a byte above 127 counts as a large code and not a negative one.
    auto code = static_cast<unsigned char>(line[i]);
    if (code < 32 || code > 126)
      return "character " + std::to_string(i + 1) + " (code " + std::to_string(code) +
             ") is not plain printable ASCII";
  }
  if (line.find(kLineEnd) != std::string_view::npos)
    return "the line contains \"#\", which would end it early";
  if (!line.empty() && line[0] == kPageEnd)
    return "the line begins with \"@\", which would end the page (a page break is a line holding only \"@\")";
  if (!line.empty() && line[0] == kFileEnd) return "the line begins with \"%\", which would end the file";
  return {};
}

// Starts from a fresh result, so records packed before the fault are not handed back.
PackResult Fault(int line, std::string error) {
  PackResult result;
  result.line = line;
  result.error = std::move(error);
  return result;
}

}  // namespace

PackResult PackPages(std::string_view source) {
  auto lines = SplitLines(source);
  if (lines.empty()) return Fault(0, "the text is empty; a page file needs at least one page");
  PackResult result;
  int page = 1;
  int page_lines = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int number = static_cast<int>(i + 1);
    std::string_view line = lines[i];
    // Must come before LineFault, which refuses every line that begins with "@".
    if (line == std::string_view(&kPageEnd, 1)) {
      if (page_lines == 0) return Fault(number, "page " + std::to_string(page) + " has no lines");
      result.bytes += Record(line);
      ++page;
      page_lines = 0;
      continue;
    }
    if (auto fault = LineFault(line); !fault.empty()) return Fault(number, fault);
    if (++page_lines > kLinesPerPage)
      return Fault(number, "page " + std::to_string(page) + " has more than " +
                               std::to_string(kLinesPerPage) + " lines");
    // An empty text line is valid and becomes a record with "#" first.
    result.bytes += Record(std::string(line) + kLineEnd);
  }
  // Catches a text whose last line is "@", since the page it opened never got a line.
  if (page_lines == 0)
    return Fault(static_cast<int>(lines.size()), "page " + std::to_string(page) + " has no lines");
  result.bytes += Record(std::string_view(&kFileEnd, 1));
  return result;
}

}  // namespace gq::pages
