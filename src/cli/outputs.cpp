// The output table: the puzzle file, and the printed pages to a file or stdout.
#include "cli/outputs.h"

#include <array>
#include <ostream>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_app.h"
#include "files/puz_writer.h"

namespace gq::cli {

namespace {

std::string WritePuzzle(OutputJob& job) {
  return WriteFileSafely(job.cli, job.path, WritePuzzleFile(job.cli.app.st));
}

std::string WritePages(OutputJob& job) {
  return WriteFileSafely(job.cli, job.path, PrintJobBytes(job.cli, job.solution));
}

std::string WritePagesOut(OutputJob& job) {
  const std::string bytes = PrintJobBytes(job.cli, job.solution);
  job.io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  job.io.out.flush();
  return job.io.out ? std::string() : "cannot write to standard output";
}

constexpr std::array kOutputTypes = {
    OutputType{".puz", false, WritePuzzle},
    OutputType{".prn", true, WritePages},
    OutputType{".txt", true, WritePages},
    OutputType{"-", true, WritePagesOut},
};

bool EndsWithIgnoringCase(const std::string& text, const std::string& ending) {
  if (text.size() <= ending.size()) return false;
  for (std::size_t i = 0; i < ending.size(); ++i) {
    char c = text[text.size() - ending.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != ending[i]) return false;
  }
  return true;
}

}  // namespace

const OutputType* OutputTypeOf(const std::string& out, bool for_print) {
  for (const OutputType& type : kOutputTypes) {
    if (for_print && !type.from_file) continue;
    const std::string ending = type.ending;
    if (ending == "-" ? out == "-" : EndsWithIgnoringCase(out, ending)) return &type;
  }
  return nullptr;
}

std::string OutputEndings(bool for_print) {
  std::vector<std::string> endings;
  bool to_stdout = false;
  for (const OutputType& type : kOutputTypes) {
    if (for_print && !type.from_file) continue;
    if (std::string(type.ending) == "-")
      to_stdout = true;
    else
      endings.emplace_back(type.ending);
  }
  std::string text = "OUT must end in ";
  for (std::size_t i = 0; i < endings.size(); ++i) {
    if (i > 0) text += i + 1 == endings.size() ? " or " : ", ";
    text += endings[i];
  }
  if (to_stdout) text += ", or be - for standard output";
  return text;
}

}  // namespace gq::cli
