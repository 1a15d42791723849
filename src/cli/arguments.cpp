// getopt_long behind a table: messages of our own instead of getopt's.
#include "cli/arguments.h"

#include <getopt.h>

namespace gq::cli {

namespace {

// The option as it was typed, without a value glued to it with "=".
std::string AsTyped(const char* arg) {
  std::string text = arg != nullptr ? arg : "";
  if (text.starts_with("--")) text = text.substr(0, text.find('='));
  return text;
}

std::string NameOf(std::span<const OptionDef> defs, int id, const char* typed) {
  for (const OptionDef& def : defs) {
    if (def.id != id) continue;
    if (typed != nullptr && std::string(typed).starts_with("--")) return std::string("--") + def.long_name;
    if (def.short_name != 0) return std::string("-") + def.short_name;
    return std::string("--") + def.long_name;
  }
  return AsTyped(typed);
}

}  // namespace

std::string ParseArguments(const std::vector<std::string>& args, std::span<const OptionDef> defs,
                           bool stop_at_operand, ParsedArguments& parsed) {
  std::vector<std::string> storage;
  storage.reserve(args.size() + 1);
  storage.emplace_back("gridquill");
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(storage.size());

  std::string shorts = stop_at_operand ? "+:" : ":";
  std::vector<option> longs;
  for (const OptionDef& def : defs) {
    if (def.short_name != 0) {
      shorts += def.short_name;
      if (def.takes_value) shorts += ':';
    }
    int has_arg = no_argument;
    if (def.takes_value) has_arg = def.implied_value != nullptr ? optional_argument : required_argument;
    longs.push_back({def.long_name, has_arg, nullptr, def.id});
  }
  longs.push_back({nullptr, 0, nullptr, 0});

  opterr = 0;
  optind = 0;  // glibc: start afresh, also after an earlier parse
  for (;;) {
    const int c = getopt_long(argc, argv.data(), shorts.c_str(), longs.data(), nullptr);
    if (c == -1) break;
    // getopt has stepped past the argument it complains about (it may have moved
    // operands out of the way first, so only this index is sure).
    const char* typed = optind >= 1 && optind <= argc ? argv[static_cast<std::size_t>(optind - 1)] : nullptr;
    if (c == ':') return "option '" + NameOf(defs, optopt, typed) + "' needs a value";
    if (c == '?') {
      if (optopt != 0 && typed != nullptr && std::string(typed).starts_with("--"))
        return "option '" + NameOf(defs, optopt, typed) + "' takes no value";
      if (optopt != 0) return std::string("unknown option '-") + static_cast<char>(optopt) + "'";
      return "unknown option '" + AsTyped(typed) + "'";
    }
    // A short option's id is its letter.
    int id = c;
    for (const OptionDef& def : defs)
      if (def.short_name == c) id = def.id;
    const char* value = optarg;
    for (const OptionDef& def : defs)
      if (def.id == id && value == nullptr) value = def.implied_value;
    parsed.options.emplace_back(id, value != nullptr ? value : "");
  }
  parsed.consumed = static_cast<std::size_t>(optind - 1);
  for (int i = optind; i < argc; ++i) parsed.operands.emplace_back(argv[static_cast<std::size_t>(i)]);
  return {};
}

}  // namespace gq::cli
