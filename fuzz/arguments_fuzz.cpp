// Fuzzes the option parser with argument vectors (the input's NUL bytes part
// the arguments): any vector gives options and operands or a usage error, never
// a fault, and what it gives is made of the arguments it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/arguments.h"

namespace {

// The options of `make`, which has every kind: short and long, with and without a value.
constexpr gq::cli::OptionDef kOptions[] = {
    {"name", 'n', true, 'n'},     {"output", 'o', true, 'o'},   {"seed", 0, true, 256},
    {"paper", 0, true, 257},      {"directions", 0, true, 258}, {"message", 0, true, 259},
    {"verbose", 'v', false, 'v'}, {"help", 'h', false, 'h'},    {"color", 0, true, 260, "always"},
};

bool Known(int id) {
  for (const gq::cli::OptionDef& def : kOptions)
    if (def.id == id) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size && args.size() < 256; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  for (const bool stop_at_operand : {false, true}) {
    gq::cli::ParsedArguments parsed;
    const std::string error = gq::cli::ParseArguments(args, kOptions, stop_at_operand, parsed);
    if (!error.empty()) continue;
    if (parsed.operands.size() > args.size() || parsed.consumed > args.size()) std::abort();
    // Each value is part of an argument (after "--name=" or a glued short option),
    // or the value an option implies when it is left out.
    for (const auto& [id, value] : parsed.options) {
      if (!Known(id)) std::abort();
      bool from_args = value == "always";
      for (const std::string& arg : args) from_args = from_args || arg.find(value) != std::string::npos;
      if (!from_args) std::abort();
    }
    // Every operand is one of the arguments, whole.
    for (const std::string& operand : parsed.operands) {
      bool found = false;
      for (const std::string& arg : args) found = found || arg == operand;
      if (!found) std::abort();
    }
  }
  return 0;
}
