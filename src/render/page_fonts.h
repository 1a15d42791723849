// The three faces the pages are set in, found through fontconfig.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

namespace gq::render {

struct PageFonts {
  cairo_font_face_t* grid = nullptr;   // DejaVu Sans Mono: the letters of the grid
  cairo_font_face_t* text = nullptr;   // DejaVu Sans: the word list
  cairo_font_face_t* title = nullptr;  // DejaVu Sans Bold: the titles
  std::string error;                   // what is missing, when a face was not found
};

// The first character of `text` that one of the three faces has no glyph for, or 0: a page
// must not print a box where a letter belongs.
char32_t MissingGlyph(std::u32string_view text);

// Looked up once per process and kept: the faces are shared by every page drawn.
const PageFonts& Fonts();

// Sets `face` at `size` with hinting off, so that every surface measures and
// draws text the same.
void UseFace(cairo_t* cr, cairo_font_face_t* face, double size);

}  // namespace gq::render
