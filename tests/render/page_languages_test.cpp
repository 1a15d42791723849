// The pages in the puzzle's language: the texts they add, and the order of their word lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/word_file.h"
#include "core/languages.h"
#include "lines/word_sort.h"
#include "render/instructions.h"
#include "render/page_layout.h"
#include "core/page_texts.h"
#include "render_fixture.h"
#include "support/test_app.h"

namespace gq {
namespace {

// Every language a puzzle can be made in has its own row, with every text filled in.
TEST(PageTexts, EveryLanguageHasItsOwnRow) {
  for (const Language& language : Languages()) {
    const PageWords& words = PageWordsFor(language.code);
    EXPECT_EQ(words.language, language.code);
    for (std::string_view text : {words.name_line,
                                  words.find_the_word,
                                  words.find_the_words.other,
                                  words.read,
                                  words.across,
                                  words.down,
                                  words.diagonally,
                                  words.and_word,
                                  words.both_ways,
                                  words.backwards,
                                  words.secret_count.other,
                                  words.solution,
                                  words.continued,
                                  words.continued_alone,
                                  words.hidden_message,
                                  words.secret_words,
                                  words.puzzle,
                                  words.contents,
                                  words.solutions,
                                  words.book_count.other})
      EXPECT_FALSE(text.empty()) << language.code;
    EXPECT_NE(words.read.find("{ways}"), std::string_view::npos) << language.code;
    EXPECT_NE(words.solution.find("{title}"), std::string_view::npos) << language.code;
    if (language.code != "en") {
      EXPECT_NE(words.name_line, PageWordsFor("en").name_line) << language.code;
      EXPECT_NE(words.find_the_word, PageWordsFor("en").find_the_word) << language.code;
    }
  }
  // Without a language, and for a code the table lacks, the pages speak English as before.
  EXPECT_EQ(PageWordsFor("").name_line, std::string_view(render::kNameLine));
  EXPECT_EQ(PageWordsFor("xx").language, "en");
}

struct CountCase {
  const char* language;
  int n;
  std::string secret_line;
};

// The counts take the forms the language's grammar gives them.
TEST(PageTexts, CountsTakeTheLanguagesPluralForms) {
  const std::vector<CountCase> cases = {
      {"", 1, "and 1 secret word"},    {"", 2, "and 2 secret words"},      {"fr", 1, "et 1 mot secret"},
      {"fr", 3, "et 3 mots secrets"},  {"ru", 1, "и 1 секретное слово"},   {"ru", 3, "и 3 секретных слова"},
      {"ru", 5, "и 5 секретных слов"}, {"ru", 21, "и 21 секретное слово"}, {"ru", 22, "и 22 секретных слова"},
      {"pl", 2, "i 2 tajne słowa"},    {"pl", 12, "i 12 tajnych słów"},    {"pl", 22, "i 22 tajne słowa"},
      {"cs", 4, "a 4 tajná slova"},    {"cs", 5, "a 5 tajných slov"},      {"uk", 11, "і 11 таємних слів"},
      {"tr", 3, "ve 3 gizli kelime"},
  };
  for (const CountCase& c : cases)
    EXPECT_EQ(SecretCountLine(c.language, c.n), c.secret_line) << c.language << " " << c.n;
  EXPECT_EQ(Counted(PageWordsFor("ru").find_the_words, 25, "ru"), "Найди 25 слов.");
  EXPECT_EQ(Counted(PageWordsFor("pl").find_the_words, 4, "pl"), "Znajdź 4 słowa.");
}

struct SentenceCase {
  const char* language;
  std::string sentence;  // for the garden birds, which read every way
  std::string key_title;
};

TEST(PageTexts, TheInstructionsAndTheKeyTitleAreInThePuzzlesLanguage) {
  const std::vector<SentenceCase> cases = {
      {"", "Find the 16 words. They read across, down and diagonally, forwards and backwards.",
       "SOLUTION: BIRDS"},
      {"fr",
       "Trouve les 16 mots. Ils se lisent horizontalement, verticalement et en diagonale, à l’endroit et à "
       "l’envers.",
       "SOLUTION : BIRDS"},
      {"de", "Finde die 16 Wörter. Sie stehen waagerecht, senkrecht und diagonal, vorwärts und rückwärts.",
       "LÖSUNG: BIRDS"},
      {"es",
       "Encuentra las 16 palabras. Se leen en horizontal, en vertical y en diagonal, hacia delante y hacia "
       "atrás.",
       "SOLUCIÓN: BIRDS"},
      {"tr", "16 kelimeyi bul. Kelimeler yatay, dikey ve çapraz, düz ve ters yönde okunur.", "ÇÖZÜM: BIRDS"},
      {"ru",
       "Найди 16 слов. Слова читаются по горизонтали, по вертикали и по диагонали, в прямом и обратном "
       "направлении.",
       "ОТВЕТ: BIRDS"},
      {"el", "Βρες τις 16 λέξεις. Διαβάζονται οριζόντια, κάθετα και διαγώνια, από την αρχή και από το τέλος.",
       "ΛΥΣΗ: BIRDS"},
  };
  auto made = test::MakeFrom("BIRDS", test::GardenBirds(), 2024);
  PuzzleState& st = made->st();
  ASSERT_EQ(st.PuzzlePresent, 1);
  for (const SentenceCase& c : cases) {
    st.Language = c.language;
    EXPECT_EQ(render::Instructions(st), c.sentence) << c.language;
    std::string error;
    const render::PagePlan plan = render::PlanPages(st, {.solution = true, .header = true}, error);
    ASSERT_EQ(error, "");
    ASSERT_GE(plan.pages.size(), 2u);
    EXPECT_EQ(plan.pages.front().header.front(), PageWordsFor(c.language).name_line) << c.language;
    EXPECT_EQ(plan.pages.back().title, c.key_title) << c.language;
  }
}

struct SortCase {
  const char* language;
  std::string words;  // a word file
  std::vector<std::string> sorted;
};

// The list of a puzzle beyond ASCII in its language's alphabetical order.
TEST(WordListOrder, FollowsTheLanguagesDictionaries) {
  const std::vector<SortCase> cases = {
      {"fr",
       "trousse\nélève\nœuf\ncahier\nzèbre\neau\n",
       {"CAHIER", "EAU", "ÉLÈVE", "ŒUF", "TROUSSE", "ZÈBRE"}},
      {"es", "ñandú\nárbol\nnube\nzorro\nnoche\n", {"ÁRBOL", "NOCHE", "NUBE", "ÑANDÚ", "ZORRO"}},
      {"de", "straße\nstraw\nstrand\nöl\nofen\n", {"OFEN", "ÖL", "STRAND", "STRAßE", "STRAW"}},
      {"sv", "ödla\nåsna\nälg\nzebra\n", {"ZEBRA", "ÅSNA", "ÄLG", "ÖDLA"}},
      {"", "ήλιος\nβιβλίο\nάλφα\n", {"ΆΛΦΑ", "ΒΙΒΛΊΟ", "ΉΛΙΟΣ"}},
      // Ё is an Е with marks to a Russian dictionary.
      {"ru", "ёж\nяблоко\nелка\nарбуз\n", {"АРБУЗ", "ЁЖ", "ЕЛКА", "ЯБЛОКО"}},
      {"uk", "їжак\nіграшка\nкіт\nґава\nгора\n", {"ГОРА", "ҐАВА", "ІГРАШКА", "ЇЖАК", "КІТ"}},
      {"pl", "łódź\nlas\nmama\nźrebak\nzupa\n", {"LAS", "ŁÓDŹ", "MAMA", "ZUPA", "ŹREBAK"}},
      // An all-ASCII list keeps the order of the character codes: blank, hyphen, digits, letters.
      {"fr", "ab-c\nabc\nab c\n4x4\nzoo\n", {"4X4", "AB C", "AB-C", "ABC", "ZOO"}},
  };
  for (const SortCase& c : cases) {
    test::TestApp t;
    PuzzleState& st = t.app.st;
    st.Language = c.language;
    ASSERT_TRUE(cli::ReadWordFile(c.words, st, RuleFor(LanguageOf(c.language), false)).empty()) << c.words;
    st.WordCount -= 1;  // the reader counts as word entry does, one past the last word
    SortWordList(t.app);
    std::vector<std::string> sorted;
    for (int i = 1; i <= st.WordCount; ++i)
      sorted.push_back(st.Letters.Decode(st.WordList[static_cast<size_t>(i)]));
    EXPECT_EQ(sorted, c.sorted) << "language '" << c.language << "'";
  }
}

}  // namespace
}  // namespace gq
