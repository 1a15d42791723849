// Test App construction and the temporary directory.
#include "support/test_app.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "cli/avoid_file.h"
#include "words/list_window.h"

namespace gq::test {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto candidate = base / ("gridquill-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    if (std::filesystem::create_directory(candidate)) {
      path_ = candidate;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary directory");
}

TempDir::~TempDir() {
  std::error_code ec;
  // A test may leave a read-only directory behind; make it removable first.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ec);
  for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ec))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(path_, ec);
}

TestApp::TestApp(std::uint32_t seed, const std::string& monitor)
    : random(seed), app(con, printer, random, dir.path(), BuiltPagesDir()) {
  app.st.MonitorType = monitor;
  app.st.PuzzleSaved = 1;
  con.SetBackground(1);
  con.RegisterScrollHandlers([this] { ScrollListUp(app); }, [this] { ScrollListDown(app); });
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::filesystem::path BuiltPagesDir() {
#ifdef GQ_PAGES_DIR
  return GQ_PAGES_DIR;
#else
  return std::filesystem::current_path();
#endif
}

std::vector<std::string> BuiltInAvoidWords() {
  std::ifstream in(GQ_SOURCE_DIR "/data/avoid-en.txt", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return cli::ReadAvoidList(bytes).words;
}

}  // namespace gq::test
