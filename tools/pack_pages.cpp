// Build tool: packs one editable page text from data/ into a page file of 128-byte records.
//
//   gridquill_pack_pages SOURCE OUTPUT
//
// A text the format cannot carry stops the build with "SOURCE:LINE: error: ..." and
// leaves no output behind, so a broken page file is never installed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "pages/page_pack.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SOURCE OUTPUT\n", argv[0]);
    return 2;
  }
  const std::string source_path = argv[1];
  const std::filesystem::path output_path = argv[2];
  std::ifstream in(source_path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "%s: error: cannot read the page text\n", source_path.c_str());
    return 1;
  }
  std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    std::fprintf(stderr, "%s: error: reading the page text failed\n", source_path.c_str());
    return 1;
  }
  auto packed = gq::pages::PackPages(source);
  if (!packed.ok()) {
    if (packed.line > 0)
      std::fprintf(stderr, "%s:%d: error: %s\n", source_path.c_str(), packed.line, packed.error.c_str());
    else
      std::fprintf(stderr, "%s: error: %s\n", source_path.c_str(), packed.error.c_str());
    std::error_code ec;
    std::filesystem::remove(output_path, ec);  // no stale page file may survive a failed pack
    return 1;
  }
  // Write beside the target and rename, so a half-written page file never exists.
  auto temp_path = output_path;
  temp_path += ".tmp";
  {
    std::ofstream out(temp_path, std::ios::binary | std::ios::trunc);
    out.write(packed.bytes.data(), static_cast<std::streamsize>(packed.bytes.size()));
    out.close();
    if (!out) {
      std::fprintf(stderr, "%s: error: cannot write %s\n", source_path.c_str(), temp_path.c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp_path, output_path, ec);
  if (ec) {
    std::fprintf(stderr, "%s: error: cannot create %s: %s\n", source_path.c_str(), output_path.c_str(),
                 ec.message().c_str());
    std::filesystem::remove(temp_path, ec);
    return 1;
  }
  return 0;
}
