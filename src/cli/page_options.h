// The options of the drawn pages that make and print share: where the key goes, the
// title, the header, the key's style, large print, greys and small letters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "render/page_files.h"

namespace gq::cli {

struct DrawnPageRequest {
  PageOptions options{.header = true};  // a hand-out has its header unless told otherwise
  std::optional<KeyPages> key;          // unset: as the command does without --key
  std::optional<std::string> title;
  bool lowercase = false;
};

// The definitions to add to a command's option table.
std::vector<OptionDef> WithPageOptions(std::vector<OptionDef> defs);

// Takes option `id` into `request` when it is one of the drawn pages' options: true when
// it was (then `error` holds the usage error's first line for a bad value, or stays empty).
bool TakePageOption(int id, const std::string& value, DrawnPageRequest& request, std::string& error);

}  // namespace gq::cli
