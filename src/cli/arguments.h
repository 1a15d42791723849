// The command line's option parsing, over getopt_long: a table of options in,
// the options found and the operands out, or the usage error that stopped it.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace gq::cli {

struct OptionDef {
  const char* long_name;  // without the leading "--"
  char short_name;        // 0 when the option has no short form
  bool takes_value;
  int id;
  // When set, the value may be left out and is then taken as this text; only
  // "--name=VALUE" gives one then (as GNU's --color[=WHEN]).
  const char* implied_value = nullptr;
};

struct ParsedArguments {
  std::vector<std::pair<int, std::string>> options;  // (id, value) in the order given
  std::vector<std::string> operands;
  std::size_t consumed = 0;  // arguments taken, when parsing stops at the first operand
};

// Parses `args` (without the program name). With `stop_at_operand` parsing ends
// at the first operand, which is left with everything after it (consumed says
// where); otherwise options and operands may come in any order and "--" ends
// the options. Returns the usage error, or an empty text.
std::string ParseArguments(const std::vector<std::string>& args, std::span<const OptionDef> defs,
                           bool stop_at_operand, ParsedArguments& parsed);

}  // namespace gq::cli
