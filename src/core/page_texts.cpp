// The table of page texts, each row written as that language's own puzzle pages say it;
// the counts take their plural forms from ICU's rules for the language.
#include "core/page_texts.h"

#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>

namespace gq {
namespace {

// clang-format off
constexpr std::array<PageWords, 17> kPageWords = {{
    {"en", "Name: ____________  Date: ________",
     "Find the word.", {"", "", "", "Find the {n} words."},
     "They read {ways}{dir}.", "across", "down", "diagonally", " and ",
     ", forwards and backwards", ", backwards",
     {"and {n} secret word", "", "", "and {n} secret words"},
     "SOLUTION: {title}", "{title} (continued)", "(continued)",
     "Hidden message: {message}", "Secret words:",
     "Puzzle {n}: {title}", "Contents", "Solutions",
     {"{n} word search, solutions at the back", "", "", "{n} word searches, solutions at the back"}},
    {"fr", "Nom : ____________  Date : ________",
     "Trouve le mot.", {"", "", "", "Trouve les {n} mots."},
     "Ils se lisent {ways}{dir}.", "horizontalement", "verticalement", "en diagonale", " et ",
     ", à l’endroit et à l’envers", ", à l’envers",
     {"et {n} mot secret", "", "", "et {n} mots secrets"},
     "SOLUTION : {title}", "{title} (suite)", "(suite)",
     "Message caché : {message}", "Mots secrets :",
     "Grille {n} : {title}", "Sommaire", "Solutions",
     {"{n} grille de mots mêlés, solution à la fin", "", "", "{n} grilles de mots mêlés, solutions à la fin"}},
    {"de", "Name: ____________  Datum: ________",
     "Finde das Wort.", {"", "", "", "Finde die {n} Wörter."},
     "Sie stehen {ways}{dir}.", "waagerecht", "senkrecht", "diagonal", " und ",
     ", vorwärts und rückwärts", ", rückwärts",
     {"und {n} geheimes Wort", "", "", "und {n} geheime Wörter"},
     "LÖSUNG: {title}", "{title} (Fortsetzung)", "(Fortsetzung)",
     "Versteckte Botschaft: {message}", "Geheime Wörter:",
     "Rätsel {n}: {title}", "Inhalt", "Lösungen",
     {"{n} Suchrätsel, Lösung am Ende des Buches", "", "", "{n} Suchrätsel, Lösungen am Ende des Buches"}},
    {"es", "Nombre: ____________  Fecha: ________",
     "Encuentra la palabra.", {"", "", "", "Encuentra las {n} palabras."},
     "Se leen {ways}{dir}.", "en horizontal", "en vertical", "en diagonal", " y ",
     ", hacia delante y hacia atrás", ", hacia atrás",
     {"y {n} palabra secreta", "", "", "y {n} palabras secretas"},
     "SOLUCIÓN: {title}", "{title} (continuación)", "(continuación)",
     "Mensaje oculto: {message}", "Palabras secretas:",
     "Sopa de letras {n}: {title}", "Índice", "Soluciones",
     {"{n} sopa de letras, solución al final", "", "", "{n} sopas de letras, soluciones al final"}},
    {"it", "Nome: ____________  Data: ________",
     "Trova la parola.", {"", "", "", "Trova le {n} parole."},
     "Si leggono {ways}{dir}.", "in orizzontale", "in verticale", "in diagonale", " e ",
     ", in avanti e all’indietro", ", all’indietro",
     {"e {n} parola segreta", "", "", "e {n} parole segrete"},
     "SOLUZIONE: {title}", "{title} (continua)", "(continua)",
     "Messaggio nascosto: {message}", "Parole segrete:",
     "Gioco {n}: {title}", "Indice", "Soluzioni",
     {"{n} crucipuzzle, soluzione in fondo", "", "", "{n} crucipuzzle, soluzioni in fondo"}},
    {"pt", "Nome: ____________  Data: ________",
     "Encontre a palavra.", {"", "", "", "Encontre as {n} palavras."},
     "As palavras estão {ways}{dir}.", "na horizontal", "na vertical", "na diagonal", " e ",
     ", nos dois sentidos", ", de trás para a frente",
     {"e {n} palavra secreta", "", "", "e {n} palavras secretas"},
     "SOLUÇÃO: {title}", "{title} (continuação)", "(continuação)",
     "Mensagem escondida: {message}", "Palavras secretas:",
     "Passatempo {n}: {title}", "Índice", "Soluções",
     {"{n} sopa de letras, solução no fim", "", "", "{n} sopas de letras, soluções no fim"}},
    {"nl", "Naam: ____________  Datum: ________",
     "Zoek het woord.", {"", "", "", "Zoek de {n} woorden."},
     "Ze staan {ways}{dir}.", "horizontaal", "verticaal", "diagonaal", " en ",
     ", vooruit en achteruit", ", achteruit",
     {"en {n} geheim woord", "", "", "en {n} geheime woorden"},
     "OPLOSSING: {title}", "{title} (vervolg)", "(vervolg)",
     "Verborgen boodschap: {message}", "Geheime woorden:",
     "Puzzel {n}: {title}", "Inhoud", "Oplossingen",
     {"{n} woordzoeker, oplossing achterin", "", "", "{n} woordzoekers, oplossingen achterin"}},
    {"pl", "Imię: ____________  Data: ________",
     "Znajdź słowo.", {"Znajdź {n} słowo.", "Znajdź {n} słowa.", "Znajdź {n} słów.", "Znajdź {n} słowa."},
     "Można je czytać {ways}{dir}.", "poziomo", "pionowo", "po skosie", " i ",
     ", w przód i wspak", ", wspak",
     {"i {n} tajne słowo", "i {n} tajne słowa", "i {n} tajnych słów", "i {n} tajnego słowa"},
     "ROZWIĄZANIE: {title}", "{title} (ciąg dalszy)", "(ciąg dalszy)",
     "Ukryte hasło: {message}", "Tajne słowa:",
     "Zadanie {n}: {title}", "Spis treści", "Rozwiązania",
     {"{n} wykreślanka, rozwiązanie na końcu", "{n} wykreślanki, rozwiązania na końcu",
      "{n} wykreślanek, rozwiązania na końcu", "{n} wykreślanki, rozwiązania na końcu"}},
    {"cs", "Jméno: ____________  Datum: ________",
     "Najdi slovo.", {"Najdi {n} slovo.", "Najdi {n} slova.", "Najdi {n} slova.", "Najdi {n} slov."},
     "Čtou se {ways}{dir}.", "vodorovně", "svisle", "úhlopříčně", " a ",
     ", zepředu i pozpátku", ", pozpátku",
     {"a {n} tajné slovo", "a {n} tajná slova", "a {n} tajného slova", "a {n} tajných slov"},
     "ŘEŠENÍ: {title}", "{title} (pokračování)", "(pokračování)",
     "Skrytá zpráva: {message}", "Tajná slova:",
     "Úloha {n}: {title}", "Obsah", "Řešení",
     {"{n} osmisměrka, řešení na konci", "{n} osmisměrky, řešení na konci",
      "{n} osmisměrky, řešení na konci", "{n} osmisměrek, řešení na konci"}},
    {"tr", "Ad Soyad: ____________  Tarih: ________",
     "Kelimeyi bul.", {"", "", "", "{n} kelimeyi bul."},
     "Kelimeler {ways}{dir} okunur.", "yatay", "dikey", "çapraz", " ve ",
     ", düz ve ters yönde", ", ters yönde",
     {"", "", "", "ve {n} gizli kelime"},
     "ÇÖZÜM: {title}", "{title} (devamı)", "(devamı)",
     "Gizli mesaj: {message}", "Gizli kelimeler:",
     "Bulmaca {n}: {title}", "İçindekiler", "Çözümler",
     {"", "", "", "{n} kelime bulmacası, çözümler kitabın sonunda"}},
    {"sv", "Namn: ____________  Datum: ________",
     "Hitta ordet.", {"", "", "", "Hitta de {n} orden."},
     "De står {ways}{dir}.", "vågrätt", "lodrätt", "diagonalt", " och ",
     ", framlänges och baklänges", ", baklänges",
     {"och {n} hemligt ord", "", "", "och {n} hemliga ord"},
     "LÖSNING: {title}", "{title} (forts.)", "(forts.)",
     "Dolt meddelande: {message}", "Hemliga ord:",
     "Pussel {n}: {title}", "Innehåll", "Lösningar",
     {"{n} ordjakt, lösning längst bak", "", "", "{n} ordjakter, lösningar längst bak"}},
    {"da", "Navn: ____________  Dato: ________",
     "Find ordet.", {"", "", "", "Find de {n} ord."},
     "De står {ways}{dir}.", "vandret", "lodret", "diagonalt", " og ",
     ", forlæns og baglæns", ", baglæns",
     {"og {n} hemmeligt ord", "", "", "og {n} hemmelige ord"},
     "LØSNING: {title}", "{title} (fortsat)", "(fortsat)",
     "Skjult besked: {message}", "Hemmelige ord:",
     "Opgave {n}: {title}", "Indhold", "Løsninger",
     {"{n} ordjagt, løsning bagest", "", "", "{n} ordjagter, løsninger bagest"}},
    {"no", "Navn: ____________  Dato: ________",
     "Finn ordet.", {"", "", "", "Finn de {n} ordene."},
     "De står {ways}{dir}.", "vannrett", "loddrett", "diagonalt", " og ",
     ", forlengs og baklengs", ", baklengs",
     {"og {n} hemmelig ord", "", "", "og {n} hemmelige ord"},
     "LØSNING: {title}", "{title} (fortsatt)", "(fortsatt)",
     "Skjult melding: {message}", "Hemmelige ord:",
     "Oppgave {n}: {title}", "Innhold", "Løsninger",
     {"{n} ordjakt, løsning bakerst", "", "", "{n} ordjakter, løsninger bakerst"}},
    {"fi", "Nimi: ____________  Päivämäärä: ________",
     "Etsi sana.", {"", "", "", "Etsi {n} sanaa."},
     "Sanat kulkevat {ways}{dir}.", "vaakasuoraan", "pystysuoraan", "vinottain", " ja ",
     ", etu- ja takaperin", ", takaperin",
     {"ja {n} salainen sana", "", "", "ja {n} salaista sanaa"},
     "RATKAISU: {title}", "{title} (jatkuu)", "(jatkuu)",
     "Piiloviesti: {message}", "Salaiset sanat:",
     "Tehtävä {n}: {title}", "Sisällys", "Ratkaisut",
     {"{n} sananetsintä, ratkaisu lopussa", "", "", "{n} sananetsintää, ratkaisut lopussa"}},
    {"el", "Όνομα: ____________  Ημερομηνία: ________",
     "Βρες τη λέξη.", {"", "", "", "Βρες τις {n} λέξεις."},
     "Διαβάζονται {ways}{dir}.", "οριζόντια", "κάθετα", "διαγώνια", " και ",
     ", από την αρχή και από το τέλος", ", από το τέλος",
     {"και {n} μυστική λέξη", "", "", "και {n} μυστικές λέξεις"},
     "ΛΥΣΗ: {title}", "{title} (συνέχεια)", "(συνέχεια)",
     "Κρυμμένο μήνυμα: {message}", "Μυστικές λέξεις:",
     "Κρυπτόλεξο {n}: {title}", "Περιεχόμενα", "Λύσεις",
     {"{n} κρυπτόλεξο, η λύση στο τέλος", "", "", "{n} κρυπτόλεξα, οι λύσεις στο τέλος"}},
    {"ru", "Имя: ____________  Дата: ________",
     "Найди слово.", {"Найди {n} слово.", "Найди {n} слова.", "Найди {n} слов.", "Найди {n} слова."},
     "Слова читаются {ways}{dir}.", "по горизонтали", "по вертикали", "по диагонали", " и ",
     ", в прямом и обратном направлении", ", в обратном направлении",
     {"и {n} секретное слово", "и {n} секретных слова", "и {n} секретных слов", "и {n} секретного слова"},
     "ОТВЕТ: {title}", "{title} (продолжение)", "(продолжение)",
     "Скрытое послание: {message}", "Секретные слова:",
     "Задание {n}: {title}", "Содержание", "Ответы",
     {"{n} филворд, ответы в конце", "{n} филворда, ответы в конце", "{n} филвордов, ответы в конце",
      "{n} филворда, ответы в конце"}},
    {"uk", "Ім’я: ____________  Дата: ________",
     "Знайди слово.", {"Знайди {n} слово.", "Знайди {n} слова.", "Знайди {n} слів.", "Знайди {n} слова."},
     "Слова читаються {ways}{dir}.", "по горизонталі", "по вертикалі", "по діагоналі", " і ",
     ", у прямому й зворотному напрямку", ", у зворотному напрямку",
     {"і {n} таємне слово", "і {n} таємні слова", "і {n} таємних слів", "і {n} таємного слова"},
     "ВІДПОВІДЬ: {title}", "{title} (продовження)", "(продовження)",
     "Приховане повідомлення: {message}", "Таємні слова:",
     "Завдання {n}: {title}", "Зміст", "Відповіді",
     {"{n} філворд, відповіді в кінці", "{n} філворди, відповіді в кінці", "{n} філвордів, відповіді в кінці",
      "{n} філворда, відповіді в кінці"}},
}};
// clang-format on

// The plural form ICU's rules give `n` in `language`: "one", "few", "many" or "other".
std::string PluralForm(long n, std::string_view language) {
  static std::mutex guard;
  // The rules for a language are built on its first use and kept until the program ends, so later
  // counts in that language cost a lookup. std::less<> lets find compare the string_view directly,
  // without building a std::string for each call. A null pointer is a valid entry here: it records
  // that ICU gave no rules for that language.
  static std::map<std::string, std::unique_ptr<icu::PluralRules>, std::less<>> made;
  // The lock is held to the end of the function, over the lookup, the insertion and the use of the
  // rules, because every caller shares the one map. Releasing it before the insertion would let
  // two threads change the map at once.
  std::lock_guard<std::mutex> lock(guard);
  auto it = made.find(language);
  if (it == made.end()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> rules(
        icu::PluralRules::forLocale(icu::Locale(std::string(language).c_str()), status));
    // A failure leaves a null pointer, which is stored like any other result. The language is then
    // not asked for again on the next call, and the test after this block picks the simple
    // fallback.
    if (U_FAILURE(status)) rules.reset();
    it = made.emplace(std::string(language), std::move(rules)).first;
  }
  // Without rules only 1 is singular. For German this gives the same answer as the real rules: 1
  // takes "und {n} geheimes Wort" and 4 takes "und {n} geheime Wörter". Languages with a "few" or
  // "many" form do not get those forms on this path.
  if (it->second == nullptr) return n == 1 ? "one" : "other";
  std::string form;
  // The cast picks the whole-number overload of select, so no fraction rule can match.
  // toUTF8String appends to its argument, which is why the string must start empty.
  it->second->select(static_cast<int32_t>(n)).toUTF8String(form);
  return form;
}

}  // namespace

// Looks the code up row by row and hands back a reference into the constant table, so callers may
// keep it, and the string_views in it, for as long as the program runs. The comparison is exact:
// "fr" finds the French row, while "FR" or "fr-CA" matches none and gets English.
const PageWords& PageWordsFor(std::string_view language) {
  for (const PageWords& words : kPageWords)
    if (words.language == language) return words;
  // The fallback is whichever row stands first, so the English row has to stay at the top of the
  // table. An empty code ends here too, as does a code with no row.
  return kPageWords.front();
}

// Replaces every occurrence of one mark and leaves other marks alone, so a text with two marks is
// filled by two calls. Filled("Puzzle {n}: {title}", "n", "3") finds the mark at index 7, puts "3"
// in place of its three characters and gives "Puzzle 3: {title}". A text without the mark comes
// back unchanged.
std::string Filled(std::string_view text, std::string_view name, std::string_view value) {
  const std::string mark = "{" + std::string(name) + "}";
  std::string out(text);
  // The search goes on behind the inserted value, not at its start. A title that itself contains
  // "{title}" is therefore put in once and left as it is; searching from its start again would
  // find the same mark each time and never end.
  for (std::size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at + value.size()))
    out.replace(at, mark.size(), value);
  return out;
}

// Asks ICU's rules which form the number takes, then fills the number into that form. A Polish
// secret count of 22 is "few" and gives "i 22 tajne słowa", while 25 is "many" and gives "i 25
// tajnych słów". In Russian 21 is "one", so a singular form needs its "{n}" as well: "и 21
// секретное слово".
std::string Counted(const CountedText& text, long n, std::string_view language) {
  // The code is taken from the row found, not from the caller. A language without a row gets the
  // English texts, and must then be counted by English rules too, or the form chosen would not
  // belong to the text.
  const std::string form = PluralForm(n, PageWordsFor(language).language);
  // Starting from `other` covers each case the tests below pass over: a form left empty in the
  // table, and a form with no field of its own, such as ICU's "zero" or "two". Turkish leaves
  // `one` empty, so 1 gives "ve 1 gizli kelime". This means `other` must be filled in every row.
  std::string_view chosen = text.other;
  if (form == "one" && !text.one.empty()) chosen = text.one;
  // In the table `few` is filled only for Polish, Czech, Russian and Ukrainian. Czech 3 comes here
  // and gives "a 3 tajná slova", but Czech 5 is "other" and gives "a 5 tajných slov"; the Czech
  // `many` form belongs to fractions, which a whole number never reaches.
  if (form == "few" && !text.few.empty()) chosen = text.few;
  if (form == "many" && !text.many.empty()) chosen = text.many;
  return Filled(chosen, "n", std::to_string(n));
}

// The title goes in as typed, whatever its language; only the words around it come from the row.
// "Pets" gives "SOLUTION: Pets" in English and "LÖSUNG: Pets" in German.
std::string KeyTitle(std::string_view language, const std::string& title) {
  return Filled(PageWordsFor(language).solution, "title", title);
}

std::string ContinuedTitle(std::string_view language, const std::string& title) {
  const PageWords& words = PageWordsFor(language);
  // With no title, the longer text would start with the blank that stands behind its "{title}"
  // mark, so the row's separate wording is used: "(suite)" in French, against "Animaux (suite)"
  // for a page titled "Animaux".
  return title.empty() ? std::string(words.continued_alone) : Filled(words.continued, "title", title);
}

std::string SecretCountLine(std::string_view language, int secrets) {
  // Zero has no special case: in English it gives "and 0 secret words", so a caller that wants no
  // line for a puzzle without secret words has to test for that itself.
  return Counted(PageWordsFor(language).secret_count, secrets, language);
}

std::string BookPuzzleHeading(std::string_view language, int number, const std::string& title) {
  // The number is filled in before the title, and the order matters. Number 3 with the title "Room
  // {n}" gives "Puzzle 3: Room {n}", the title kept as typed; the other way round, the "{n}" in
  // the title would be replaced as well.
  return Filled(Filled(PageWordsFor(language).puzzle, "n", std::to_string(number)), "title", title);
}

}  // namespace gq
