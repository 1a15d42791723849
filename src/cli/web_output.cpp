// Filling in the play page's view of a puzzle from the puzzle and the drawn pages' options.
#include "cli/web_output.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/puzzle.h"
#include "core/state.h"
#include "files/puzzle_data.h"
#include "lines/hand_out_list.h"
#include "lines/placed_words.h"
#include "render/instructions.h"
#include "render/page_draw.h"
#include "core/page_texts.h"
#include "web/play_page.h"

namespace gq::cli {
namespace {

// The outline colours of the answer key come in this many turns.
constexpr std::size_t kOutlineTurns = 5;

std::string CssColour(const render::Rgb& c) {
  auto level = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", level(c.r), level(c.g), level(c.b));
  return text;
}

}  // namespace

web::PagePuzzle PagePuzzleOf(const Puzzle& st, const PageOptions& options, const std::string& title) {
  web::PagePuzzle page;
  page.title = title;
  if (options.header) {
    page.name_line = PageWordsFor(st.Language).name_line;
    page.instructions = options.instructions.empty() ? render::Instructions(st) : options.instructions;
  }
  page.columns = std::clamp(st.GridCols, 0, kMaxCol);
  for (const std::string& row : GridRows(st)) page.grid.push_back(st.Letters.Decode(row));
  const int listed = st.HandOutWords();
  int index = 0;
  for (const WordPlace& place : WordPlaces(st)) {
    web::PageWord word{st.Letters.Decode(place.word), st.Letters.Decode(place.letters)};
    (++index <= listed ? page.words : page.secret_words).push_back(word);
  }
  for (const auto& [word, clue] : st.Clues)
    for (std::size_t i = 0; i < page.words.size(); ++i)
      if (st.WordList[i + 1] == word) page.words[i].clue = clue;
  switch (SettledListKind(st, options.list)) {
    case ListKind::Clues:
      page.list = "clues";
      for (const ListEntry& entry : HandOutEntries(st, ListKind::Clues)) page.order.push_back(entry.word - 1);
      break;
    case ListKind::Count:
      page.list = "count";
      page.sentence = FindTheWordsSentence(st);
      break;
    case ListKind::None:
      page.list = "none";
      break;
    default:
      break;
  }
  const std::size_t secrets = page.secret_words.size();
  if (secrets > 0) page.secret_note = SecretCountLine(st.Language, static_cast<int>(secrets));
  page.message = st.HiddenMessage;
  page.language = st.Language;
  page.lowercase = options.lowercase || st.LowerCase == 1;
  return page;
}

web::PageLook PageLookOf(const PageOptions& options) {
  web::PageLook look;
  look.large_print = options.large_print;
  for (std::size_t i = 0; i < kOutlineTurns; ++i) {
    if (options.grey)
      look.outlines.push_back(
          {CssColour(render::OutlineGrey(i)), render::GreyOutlineWidth(1, i) / render::OutlineWidth(1)});
    else
      look.outlines.push_back({CssColour(render::OutlineColour(i)), 1});
  }
  return look;
}

web::PageTexts PageTextsFor(const std::string& language) {
  const PageWords& words = PageWordsFor(language);
  web::PageTexts texts;
  texts.message = words.hidden_message;
  texts.contents = words.contents;
  return texts;
}

std::string PlayPageOf(const PuzzleState& st, const PageOptions& options) {
  const std::string title = render::PageTitle(st, options);
  return web::PlayPage(title, {PagePuzzleOf(st, options, title)}, PageLookOf(options),
                       PageTextsFor(st.Language));
}

}  // namespace gq::cli
