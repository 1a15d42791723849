// Finding the DejaVu faces with fontconfig and handing them to cairo.
#include "render/page_fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace gq::render {
namespace {

// The face fontconfig gives for `name` ("Family" or "Family:style"), but only when it is
// that family: fontconfig always answers with something, and a stand-in font would change
// every measure of the page.
// The characters of each face found, for the coverage check.
std::vector<FcCharSet*> charsets;

cairo_font_face_t* Find(const char* name, const char* family, std::string& error) {
  FcPattern* want = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (want == nullptr) return nullptr;
  FcConfigSubstitute(nullptr, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, want, &result);
  FcPatternDestroy(want);
  cairo_font_face_t* face = nullptr;
  FcChar8* got = nullptr;
  if (found != nullptr && FcPatternGetString(found, FC_FAMILY, 0, &got) == FcResultMatch &&
      std::strcmp(reinterpret_cast<const char*>(got), family) == 0) {
    face = cairo_ft_font_face_create_for_pattern(found);
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch)
      charsets.push_back(FcCharSetCopy(chars));
  }
  if (found != nullptr) FcPatternDestroy(found);
  if (face == nullptr && error.empty()) {
    error = std::string("font ") + family + " not found (install the Debian package fonts-dejavu-core)";
  }
  return face;
}

PageFonts loaded;

// Gives back the faces, cairo's font caches and fontconfig's own start-up allocations
// when the program ends, so that a leak checker sees a clean exit.
void Release() {
  for (cairo_font_face_t* face : {loaded.grid, loaded.text, loaded.title}) {
    if (face != nullptr) cairo_font_face_destroy(face);
  }
  loaded = PageFonts{};
  for (FcCharSet* chars : charsets) FcCharSetDestroy(chars);
  charsets.clear();
  cairo_debug_reset_static_data();
  FcFini();
}

PageFonts& Load() {
  PageFonts& f = loaded;
  if (!FcInit()) {
    f.error = "fontconfig could not be started";
    return f;
  }
  std::atexit(Release);
  f.grid = Find("DejaVu Sans Mono", "DejaVu Sans Mono", f.error);
  f.text = Find("DejaVu Sans", "DejaVu Sans", f.error);
  f.title = Find("DejaVu Sans:bold", "DejaVu Sans", f.error);
  return f;
}

}  // namespace

void UseFace(cairo_t* cr, cairo_font_face_t* face, double size) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, size);
}

const PageFonts& Fonts() {
  static const PageFonts& fonts = Load();
  return fonts;
}

char32_t MissingGlyph(std::u32string_view text) {
  if (!Fonts().error.empty()) return 0;  // reported as the missing face
  for (char32_t cp : text) {
    if (cp < 0x80) continue;  // every face has ASCII
    for (FcCharSet* chars : charsets)
      if (!FcCharSetHasChar(chars, static_cast<FcChar32>(cp))) return cp;
  }
  return 0;
}

}  // namespace gq::render
