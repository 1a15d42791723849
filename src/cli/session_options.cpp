// Handing the full-screen program's options to its App.
#include "cli/session_options.h"

#include "core/app.h"

namespace gq::cli {

void ApplySessionOptions(const FullScreenOptions& options, App& app) {
  app.Directions = options.directions;
  app.Fill = options.fill;
  app.FavourHard = options.favour_hard;
  app.WordsPerDecoy = options.words_per_decoy;
  app.SessionLanguage = options.language;
  app.Layout = options.layout;
  app.NextMessage = options.message;
  app.Pick = options.pick;
  app.SessionSecrets = options.secret_words;
  app.AvoidWords = options.avoid_words;
  app.PrintedList = options.pages.list;
}

}  // namespace gq::cli
