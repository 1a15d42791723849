// One try of one word in one direction, and turning a word round.
#pragma once

#include <string_view>

#include "generator/generator_state.h"

namespace gq {

struct App;

// Tries word gen.CurrentWord (gen.WordLength letters) once in direction number d (1..4) at a
// random start; writes it with its marks when it fits. Sets gen.PlaceFailed.
void TryDirection(App& app, GeneratorState& gen, int d);

// TryDirection with the word's letters given in the orientation to try: the driver keeps
// both orientations at hand instead of turning GridWords(i) round after every try.
void TryLetters(App& app, GeneratorState& gen, int d, std::string_view letters);

// Replaces GridWords(i) by its characters in reverse order.
void ReverseWord(App& app, int i);

}  // namespace gq
