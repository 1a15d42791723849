// A grid shape from a picture: the dark pixels of a PNG image are the cells.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/grid_mask.h"

namespace gq::render {

// Pictures wider or higher than this are refused from their header, before any decoding.
inline constexpr int kMaxMaskPixels = 4096;

// Whether `bytes` begin as a PNG file does.
bool LooksLikePng(std::string_view bytes);

// The picture as a mask at its own size: a pixel is a cell when it is dark (less than half
// bright) and not mostly transparent. Sets `problem` (and gives nothing) for a file that is
// not a PNG image, one larger than kMaxMaskPixels either way, or one with no dark pixel.
std::optional<GridMask> ReadPngMask(std::string_view bytes, std::string& problem);

}  // namespace gq::render
