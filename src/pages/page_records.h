// Reading page-file records by number and telling what a record holds.
#pragma once

#include <istream>
#include <string>
#include <string_view>

namespace gq::pages {

enum class ReadStatus {
  Ok,       // the whole 80-byte line field was there
  PastEnd,  // the file ends before this record starts
  Short,    // the file ends inside this record's line field
  Failed,   // the stream reported a read error
};

struct PageRecord {
  ReadStatus status = ReadStatus::PastEnd;
  std::string field;  // the line field: 80 bytes when Ok, what there was when Short
};

// Reads record `number` (1, 2, ...) by seeking to its offset, so records can be
// read in any order. The stream's error state is cleared first: a read past the
// end must not spoil the next one.
PageRecord ReadPageRecord(std::istream& in, long long number);

enum class RecordKind {
  PageEnd,  // "@": the page so far is complete
  FileEnd,  // "%": the last page is complete
  Text,     // a line: everything before the first "#"
  Broken,   // neither marker nor a "#" anywhere in the field
};

RecordKind KindOf(std::string_view field);

// The text of a line record: the field up to its first "#".
std::string_view LineText(std::string_view field);

}  // namespace gq::pages
