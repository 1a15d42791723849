// The paged viewer: one page of a page file at a time, PgUp/PgDn to move, E to leave.
#include "pages/text_pages.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "console/input.h"
#include "console/keys.h"
#include "core/app.h"
#include "pages/page_format.h"
#include "pages/page_records.h"

namespace gq {
namespace {

using pages::PageRecord;
using pages::ReadStatus;
using pages::RecordKind;

constexpr int kNoticeRow = 12;
constexpr int kNoticeCol = 10;
constexpr int kNoticeWidth = 80 - kNoticeCol + 1;

// What went wrong with a page file, in the words the notice screen shows.
struct Trouble {
  std::string what;    // row 12
  std::string detail;  // row 13, may be empty
};

// The tail of a long directory name, so that it fits on one row after `lead`.
std::string Fitted(const std::string& lead, const std::string& text) {
  std::size_t room = static_cast<std::size_t>(kNoticeWidth) - lead.size();
  if (text.size() <= room) return lead + text;
  return lead + "..." + text.substr(text.size() - (room - 3));
}

// A damaged page file cannot be shown; say why and go back to the menu, so
// a bad file never leaves the user stuck on a half-drawn page.
void ShowTrouble(App& app, const Trouble& trouble) {
  auto& con = app.con;
  con.ClearScreen();
  con.MoveCursor(kNoticeRow, kNoticeCol);
  con.WriteLine(trouble.what.substr(0, kNoticeWidth));
  if (!trouble.detail.empty()) {
    con.MoveCursor(kNoticeRow + 1, kNoticeCol);
    con.WriteLine(trouble.detail.substr(0, kNoticeWidth));
  }
  con.MoveCursor(20, 30);
  con.WriteLine("Press any key.");
  std::string key;
  WaitKey(app.con, key);  // the paging keys held down a moment ago must not dismiss it unread
  con.ClearScreen();
}

// A page file opened for reading by record number.
class PageFile {
 public:
  PageFile(const std::filesystem::path& dir, const std::string& name) : name_(name) {
    auto path = dir / name;
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
      trouble_ = Trouble{"THE PAGE FILE " + name + " IS MISSING.", Fitted("IT BELONGS IN ", dir.string())};
      return;
    }
    // Anything but a plain file (a directory, a pipe that could block) is refused before opening.
    if (std::filesystem::is_regular_file(status)) in_.open(path, std::ios::binary);
    if (!in_.is_open())
      trouble_ = Trouble{"THE PAGE FILE " + name + " CANNOT BE READ.", Fitted("IT IS IN ", dir.string())};
  }

  const std::optional<Trouble>& Problem() const { return trouble_; }

  // Record `number`, or nothing (with the problem recorded) when the file cannot give it.
  // `again` marks a record that was read before: if it is gone now, the file shrank under us.
  std::optional<std::string> Read(long long number, bool again = false) {
    PageRecord record = pages::ReadPageRecord(in_, number);
    if (again && (record.status == ReadStatus::PastEnd || record.status == ReadStatus::Short))
      record.status = ReadStatus::Failed;
    switch (record.status) {
      case ReadStatus::Ok:
        return std::move(record.field);
      case ReadStatus::PastEnd:
        if (number == 1)
          trouble_ = Trouble{"THE PAGE FILE " + name_ + " IS EMPTY.", ""};
        else
          trouble_ = Damaged("IT ENDS AFTER RECORD " + std::to_string(number - 1) + " WITHOUT ITS % RECORD.");
        break;
      case ReadStatus::Short:
        trouble_ = Damaged("ITS LAST RECORD, " + std::to_string(number) + ", IS CUT SHORT.");
        break;
      case ReadStatus::Failed:
        trouble_ = Trouble{"THE PAGE FILE " + name_ + " CANNOT BE READ.",
                           again ? "IT WAS CUT SHORT WHILE IT WAS SHOWN."
                                 : "READING RECORD " + std::to_string(number) + " FAILED."};
        break;
    }
    return std::nullopt;
  }

  Trouble Damaged(const std::string& detail) const {
    return Trouble{"THE PAGE FILE " + name_ + " IS DAMAGED:", detail};
  }

 private:
  std::string name_;
  std::ifstream in_;
  std::optional<Trouble> trouble_;
};

void ShowPrompt(App& app) {
  auto& con = app.con;
  con.MoveCursor(24, 15);
  con.WriteText("<");
  app.Colour(14);
  con.WriteText("PGUP");
  app.Colour(7);
  con.WriteText("> SCROLL UP, <");
  app.Colour(14);
  con.WriteText("PGDN");
  app.Colour(7);
  con.WriteText("> SCROLL DOWN, <");
  app.Colour(14);
  con.WriteText("E");
  app.Colour(7);
  con.WriteText(">XIT TO MAIN MENU");
}

bool IsPageUp(const std::string& k) { return key::IsScan(k, key::kScanPgUp) || k == "9"; }
bool IsPageDown(const std::string& k) { return key::IsScan(k, key::kScanPgDn) || k == "3"; }

// Moves r back to the "@" before the page it stands in, or to 0 (the start of
// the file). Position 0 counts as a page end of its own, so a first record that
// is itself an "@" (an empty first page) still takes one step like any other.
// False when a record could not be read again.
bool StepBack(PageFile& file, long long& r) {
  while (r > 0) {
    --r;
    if (r == 0) break;
    auto field = file.Read(r, /*again=*/true);
    if (!field) return false;
    if (pages::KindOf(*field) == RecordKind::PageEnd) break;
  }
  return true;
}

}  // namespace

void ShowTextPages(App& app, const std::string& file_name) {
  auto& con = app.con;
  // No other command keeps a file open between menu choices, so there is nothing to close here.
  con.ClearScreen();
  PageFile file(app.PagesDir, file_name);
  if (file.Problem()) return ShowTrouble(app, *file.Problem());

  long long r = 0;
  int lines_on_page = 0;
  for (;;) {
    ++r;
    auto field = file.Read(r);
    if (!field) return ShowTrouble(app, *file.Problem());
    RecordKind kind = pages::KindOf(*field);
    if (kind == RecordKind::Broken)
      return ShowTrouble(app, file.Damaged("RECORD " + std::to_string(r) + " HAS NO # TO END ITS LINE."));
    if (kind == RecordKind::Text) {
      // A 24th line would land on the prompt's row and a 25th would scroll the screen.
      if (lines_on_page == pages::kLinesPerPage)
        return ShowTrouble(app,
                           file.Damaged("A PAGE HAS MORE THAN 23 LINES (RECORD " + std::to_string(r) + ")."));
      con.WriteLine(pages::LineText(*field));
      ++lines_on_page;
      continue;
    }

    bool last_page = kind == RecordKind::FileEnd;
    ShowPrompt(app);
    std::string k;
    for (;;) {
      WaitKey(app.con, k);
      if (k == "E" || IsPageUp(k) || (IsPageDown(k) && !last_page)) break;
    }
    con.ClearScreen();
    lines_on_page = 0;
    if (k == "E") return;
    if (IsPageUp(k) && !(StepBack(file, r) && StepBack(file, r))) return ShowTrouble(app, *file.Problem());
  }
}

}  // namespace gq
