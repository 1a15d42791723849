// Puzzles for the page tests: made by the real generator from a fixed list and seed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/random_source.h"
#include "generator/generator_support.h"
#include "generator/make_puzzle.h"

namespace gq::test {

// A made puzzle and everything it was made with.
struct MadePuzzle {
  explicit MadePuzzle(std::uint32_t seed) : source(seed), gen(source) {}
  SeededSource source;
  GenApp gen;
  PuzzleState& st() { return gen.app.st; }
};

inline std::unique_ptr<MadePuzzle> MakeFrom(const std::string& name, const std::vector<std::string>& words,
                                            std::uint32_t seed) {
  auto made = std::make_unique<MadePuzzle>(seed);
  made->st().PuzzleName = name;
  HandOver(made->st(), words);
  MakePuzzle(made->gen.app);
  return made;
}

inline std::vector<std::string> GardenBirds() {
  return {"ROBIN", "WREN",    "BLUE TIT", "BLACKBIRD", "STARLING", "SPARROW", "MAGPIE", "JAY",
          "OWL",   "DUNNOCK", "NUTHATCH", "GOLDFINCH", "SISKIN",   "ROOK",    "CROW",   "GREAT-TIT"};
}

}  // namespace gq::test
