// A complete App for tests: scripted keys, a memory printer, a fixed seed, a temp dir.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/scripted_device.h"
#include "core/app.h"
#include "core/random_source.h"
#include "output/memory_printer.h"

namespace gq::test {

// A fresh, empty directory removed again when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct TestApp {
  explicit TestApp(std::uint32_t seed = 12345, const std::string& monitor = "1");

  ScriptedDevice keys;
  MemoryPrinter printer;
  SeededSource random;
  TempDir dir;
  Console con{keys};
  App app;

  const ScreenBuffer& screen() const { return con.Screen(); }
  std::string Row(int row) const { return screen().RowText(row); }
  std::string Text(int row, int col, int length) const { return screen().Text(row, col, length); }
  int Fg(int row, int col) const { return screen().At(row, col).fg; }
  bool Blink(int row, int col) const { return screen().At(row, col).blink; }
  int Bg(int row, int col) const { return screen().At(row, col).bg; }
};

// The text without trailing blanks.
std::string Trimmed(std::string text);

// The directory holding the page files built for the tests.
std::filesystem::path BuiltPagesDir();

// The built-in words to avoid, as the command line reads them from the sources.
std::vector<std::string> BuiltInAvoidWords();

}  // namespace gq::test
