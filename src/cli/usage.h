// What `gridquill --help` and `gridquill --version` print.
#pragma once

#include <string>

namespace gq::cli {

// The usage text, ending in a line end.
const std::string& HelpText();

// "gridquill " and the version of the build.
std::string VersionLine();

}  // namespace gq::cli
