// Reading page-file records by number and telling what a record holds.
#include "pages/page_records.h"

#include "pages/page_format.h"

namespace gq::pages {

// Fetches the line field of one fixed-size record and classifies it by its content. Reading
// reports only whether the bytes were there; KindOf then looks at them, and LineText cuts out the
// text once the kind is known to be Text.
PageRecord ReadPageRecord(std::istream& in, long long number) {
  PageRecord record;
  if (number < 1) return record;
  in.clear();
  // Record 1 starts at offset 0 and record 3 at 256.
  in.seekg(static_cast<std::streamoff>((number - 1) * static_cast<long long>(kRecordSize)));
  if (in.bad()) {
    record.status = ReadStatus::Failed;
    return record;
  }
  if (in.fail()) return record;  // a seek the stream refuses is past anything it holds
  record.field.resize(kFieldSize);
  in.read(record.field.data(), static_cast<std::streamsize>(kFieldSize));
  // A read that meets the end sets the fail bit too, so the byte count tells a short record from
  // none.
  auto got = static_cast<std::size_t>(in.gcount());
  record.field.resize(got);
  if (in.bad())
    record.status = ReadStatus::Failed;
  else if (got == kFieldSize)
    record.status = ReadStatus::Ok;
  else if (got == 0)
    record.status = ReadStatus::PastEnd;
  else
    record.status = ReadStatus::Short;
  return record;
}

RecordKind KindOf(std::string_view field) {
  // The markers are tested before "#", so a field beginning with "@" ends the page even if a "#"
  // follows.
  if (!field.empty() && field[0] == kPageEnd) return RecordKind::PageEnd;
  if (!field.empty() && field[0] == kFileEnd) return RecordKind::FileEnd;
  return field.find(kLineEnd) == std::string_view::npos ? RecordKind::Broken : RecordKind::Text;
}

std::string_view LineText(std::string_view field) { return field.substr(0, field.find(kLineEnd)); }

}  // namespace gq::pages
