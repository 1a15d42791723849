// The directory listing of puzzle files: path, cells of 18 columns, free space.
#include "files/directory_listing.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "console/console.h"
#include "core/app.h"
#include "core/error_recovery.h"
#include "core/file_name_rule.h"
#include "files/disk.h"
#include "files/disk_message.h"

namespace gq {

namespace {

constexpr int kCellsPerLine = 4;
constexpr std::string_view kExtension = ".puz";

}  // namespace

bool IsPuzzleFileName(const std::string& name) {
  if (name.size() < kExtension.size() || name.size() > kFileNameLetters + kExtension.size()) return false;
  std::size_t base = name.size() - kExtension.size();
  for (std::size_t i = 0; i < base; ++i)
    if (!IsFileNameLetter(name[i])) return false;
  for (std::size_t i = 0; i < kExtension.size(); ++i) {
    char c = name[base + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kExtension[i]) return false;
  }
  return true;
}

std::string ListingCell(const std::string& name) {
  std::size_t dot = name.rfind('.');
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
  base.resize(std::max<std::size_t>(base.size(), 8), ' ');
  ext.resize(std::max<std::size_t>(ext.size(), 4), ' ');
  return base + ext + std::string(6, ' ');
}

void ListPuzzleFiles(App& app) {
  auto& con = app.con;
  Disk& disk = DiskOf(app);
  con.WriteLine(app.WorkDir.string());
  auto names = disk.List(app.WorkDir);
  if (!names) {
    ShowDiskMessage(app, kUnreadableDirectoryMessage);
    return;
  }
  std::vector<std::string> files;
  for (const std::string& name : *names)
    if (IsPuzzleFileName(name)) files.push_back(name);
  // Alphabetical whatever the case, as the names are typed in upper case.
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::toupper(static_cast<unsigned char>(x)) < std::toupper(static_cast<unsigned char>(y));
    });
  });
  int shown = 0;
  for (const std::string& name : files) {
    con.WriteText(ListingCell(name));
    if (++shown % kCellsPerLine == 0) con.WriteLine("");
  }
  if (shown == 0) {
    RecoverFromError(app, Condition::FileNotFound);
    return;
  }
  if (shown % kCellsPerLine != 0) con.WriteLine("");
  if (auto free_bytes = disk.FreeBytes(app.WorkDir))
    con.WriteLine(NumberText(static_cast<long long>(*free_bytes)) + "Bytes free");
}

}  // namespace gq
