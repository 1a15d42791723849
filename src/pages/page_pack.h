// Packing an editable page text into the record format of a page file.
//
// The text is plain lines; a line holding only "@" separates two pages. Each line
// becomes a record "line#" padded with blanks, each break an "@" record, and a "%"
// record closes the file. Lines the format cannot carry are refused, never altered.
#pragma once

#include <string>
#include <string_view>

namespace gq::pages {

struct PackResult {
  std::string bytes;  // the page file, when the text was good
  int line = 0;       // the source line at fault (1-based), 0 when the fault is the whole text
  std::string error;  // empty when the text was good
  bool ok() const { return error.empty(); }
};

PackResult PackPages(std::string_view source);

}  // namespace gq::pages
