// Putting the play page together: the document, its style and script, and the puzzles' data.
#include "web/play_page.h"

#include <cstdio>

#include "web/assets.h"
#include "web/html_text.h"

namespace gq::web {
namespace {

std::string Strings(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i == 0 ? "" : ",") + ScriptJsonString(texts[i]);
  return out + "]";
}

std::string Words(const std::vector<PageWord>& words) {
  std::string out = "[";
  for (std::size_t i = 0; i < words.size(); ++i)
    out += std::string(i == 0 ? "" : ",") + "{\"shown\":" + ScriptJsonString(words[i].shown) +
           ",\"letters\":" + ScriptJsonString(words[i].letters) +
           (words[i].clue.empty() ? "" : ",\"clue\":" + ScriptJsonString(words[i].clue)) + "}";
  return out + "]";
}

// What a look at the page's source should not give away at a glance: the secret words and
// the message, as JSON in base64.
std::string Hidden(const PagePuzzle& puzzle) {
  return Base64("{\"secret\":" + Words(puzzle.secret_words) +
                ",\"message\":" + ScriptJsonString(puzzle.message) + "}");
}

std::string Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", value);
  return buffer;
}

std::string TextsData(const PageTexts& t) {
  const std::pair<const char*, const std::string*> fields[] = {
      {"foundCount", &t.found_count},
      {"secretCount", &t.secret_count},
      {"wordFound", &t.word_found},
      {"secretFound", &t.secret_found},
      {"alreadyFound", &t.already_found},
      {"notAWord", &t.not_a_word},
      {"notStraight", &t.not_straight},
      {"throughBlank", &t.through_blank},
      {"selectionStart", &t.selection_start},
      {"selectionCancelled", &t.selection_cancelled},
      {"allFound", &t.all_found},
      {"revealed", &t.revealed},
      {"restarted", &t.restarted},
      {"progressLost", &t.progress_lost},
      {"revealButton", &t.reveal_button},
      {"restartButton", &t.restart_button},
      {"time", &t.time},
      {"gridLabel", &t.grid_label},
      {"cellLabel", &t.cell_label},
      {"blankCellLabel", &t.blank_cell_label},
      {"cellFound", &t.cell_found},
      {"listLabel", &t.list_label},
      {"wordLabel", &t.word_label},
      {"wordLabelFound", &t.word_label_found},
      {"wordLabelRevealed", &t.word_label_revealed},
      {"secretHeading", &t.secret_heading},
      {"message", &t.message},
      {"howToPlay", &t.how_to_play},
      {"contents", &t.contents},
  };
  std::string out = "{";
  bool first = true;
  for (const auto& [name, text] : fields) {
    out += std::string(first ? "" : ",") + "\"" + name + "\":" + ScriptJsonString(*text);
    first = false;
  }
  return out + "}";
}

std::string LookData(const PageLook& look) {
  std::string out = "{\"large\":" + std::string(look.large_print ? "true" : "false") + ",\"outlines\":[";
  for (std::size_t i = 0; i < look.outlines.size(); ++i)
    out += std::string(i == 0 ? "" : ",") + "{\"colour\":" + ScriptJsonString(look.outlines[i].colour) +
           ",\"weight\":" + Number(look.outlines[i].weight) + "}";
  return out + "]}";
}

// What the list shows when it is not the words themselves; nothing for the words, so that
// a page without clues or a list option stays as it was.
std::string ListData(const PagePuzzle& puzzle) {
  if (puzzle.list.empty()) return {};
  std::string order = "[";
  for (std::size_t i = 0; i < puzzle.order.size(); ++i)
    order += (i == 0 ? "" : ",") + std::to_string(puzzle.order[i]);
  return ",\"list\":" + ScriptJsonString(puzzle.list) + ",\"order\":" + order +
         "],\"sentence\":" + ScriptJsonString(puzzle.sentence);
}

}  // namespace

std::string ProgressName(const PagePuzzle& puzzle) {
  std::string identity = puzzle.title + '\n';
  for (const std::string& row : puzzle.grid) identity += row + '\n';
  for (const PageWord& word : puzzle.words) identity += word.shown + '\n';
  for (const PageWord& word : puzzle.secret_words) identity += word.shown + '\n';
  return "gridquill-" + Fingerprint(identity);
}

std::string PuzzleData(const PagePuzzle& puzzle) {
  return "{\"progress\":" + ScriptJsonString(ProgressName(puzzle)) +
         ",\"title\":" + ScriptJsonString(puzzle.title) +
         ",\"nameLine\":" + ScriptJsonString(puzzle.name_line) +
         ",\"instructions\":" + ScriptJsonString(puzzle.instructions) +
         ",\"columns\":" + std::to_string(puzzle.columns) + ",\"grid\":" + Strings(puzzle.grid) +
         ",\"words\":" + Words(puzzle.words) + ",\"secretNote\":" + ScriptJsonString(puzzle.secret_note) +
         ",\"secrets\":" + std::to_string(puzzle.secret_words.size()) +
         ",\"hasMessage\":" + (puzzle.message.empty() ? "false" : "true") + ",\"hidden\":\"" +
         Hidden(puzzle) + "\",\"lang\":" + ScriptJsonString(puzzle.language) +
         ",\"lower\":" + (puzzle.lowercase ? "true" : "false") + ListData(puzzle) + "}";
}

std::string PlayPage(const std::string& title, const std::vector<PagePuzzle>& puzzles, const PageLook& look,
                     const PageTexts& texts) {
  const std::string language =
      !puzzles.empty() && !puzzles.front().language.empty() ? puzzles.front().language : "en";
  std::string data = "{\"title\":" + ScriptJsonString(title) + ",\"texts\":" + TextsData(texts) +
                     ",\"look\":" + LookData(look) + ",\"puzzles\":[";
  for (std::size_t i = 0; i < puzzles.size(); ++i) data += (i == 0 ? "" : ",\n") + PuzzleData(puzzles[i]);
  data += "]}";

  std::string page;
  page.reserve(PlayScript().size() + PlayStyle().size() + data.size() + 1024);
  page +=
      "<!DOCTYPE html>\n<html lang=\"" + HtmlEscaped(language) + "\">\n<head>\n<meta charset=\"utf-8\">\n";
  page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  // The page asks for nothing: no font, image, script or style from anywhere, and no connection.
  page +=
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'; script-src 'unsafe-inline'; img-src data:; form-action 'none'\">\n";
  page += "<meta name=\"generator\" content=\"gridquill 1.0\">\n";
  page += "<title>" + HtmlEscaped(title) + "</title>\n<style>\n";
  page += PlayStyle();
  page += "</style>\n</head>\n<body";
  if (look.large_print) page += " class=\"gq-large\"";
  page += ">\n<main id=\"gq-page\">\n<h1>" + HtmlEscaped(title) + "</h1>\n<noscript><p>" +
          HtmlEscaped(texts.no_script) + "</p></noscript>\n</main>\n";
  page += "<script type=\"application/json\" id=\"gq-data\">" + data + "</script>\n<script>\n";
  page += PlayScript();
  page += "</script>\n</body>\n</html>\n";
  return page;
}

}  // namespace gq::web
