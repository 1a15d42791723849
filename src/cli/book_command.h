// The book command's request, and the run that makes the book from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/directions.h"
#include "core/fill_weights.h"
#include "core/grid_mask.h"
#include "core/languages.h"
#include "render/book_layout.h"

namespace gq::cli {

struct Io;

struct BookRequest {
  std::string output = "book.pdf";
  std::string title;  // a title page when not empty
  render::PageSize trim = *render::TrimSize("letter");
  bool trim_given = false;  // --trim named: lists without a size get grids that fit it
  bool bleed = false;
  PageOptions style;      // large print, greys, the keys' style
  int keys_per_page = 0;  // 0: as many as the default allows
  std::optional<std::uint32_t> seed;
  DirectionSet directions;
  FillMode fill = FillMode::kDefault;  // how the fill draws its letters
  bool favour_hard = false;            // reversed and diagonal words favoured (the level's)
  int words_per_decoy = 0;             // one decoy for this many words; 0: none (the level's)
  GridRequest layout;                  // the size and shape of the grids made from lists
  const Language* language = nullptr;  // the lists' language: case rule and fill letters
  int pick = 0;                        // each list's puzzle of this many of its words; 0: all
  std::string secret;                  // a word file whose words every list's puzzle hides too
  bool verbose = false;
  std::vector<std::string> sources;
  // A book of more pages is refused. The benchmarks lift it to time books of every size.
  int most_pages = render::kMostBookPages;
};

// The secret words every puzzle hides too: the file's lines, how many words, and the
// words themselves (UTF-8, as the list shows them).
struct SecretList {
  std::string bytes;
  int count = 0;
  std::vector<std::string> words;
};

// Reads the secret words' file `name` (within the limit of every outside input) and
// checks it as a word file of its own, each bad line reported as NAME:LINE: REASON;
// false when refused.
bool ReadSecretFile(Io& io, const std::string& name, const LetterRule& rule, SecretList& secret);

// Reads and checks the sources, makes the puzzles and writes the book, reporting on
// io.err; returns the exit status.
int MakeBook(Io& io, const BookRequest& request);

}  // namespace gq::cli
