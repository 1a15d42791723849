// What the command line says about a generation: the generator's refusal of a list,
// and the warning a made puzzle may carry.
#pragma once

#include <string>

#include "generator/make_puzzle.h"

namespace gq::cli {

struct CliApp;

// Why the generator refused the list, in the words of its screen; empty when it made the puzzle.
std::string RefusalProblem(const CliApp& cli, const GenerationReport& report);

// The repair may change no message letter, so a listed word they spell again stays:
// the warning for that, or empty.
std::string FixedOnlyWarning(const GenerationReport& report);

// "1 letter", "3 cells".
std::string Counted(int n, const std::string& what);

}  // namespace gq::cli
