// The size comes from the header's first chunk, which a PNG file must begin with; only a
// picture of a sane size is handed to cairo to decode.
#include "render/png_mask.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace gq::render {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(bytes[at + k]);
  return v;
}

struct Reading {
  std::string_view bytes;
  std::size_t at = 0;
};

cairo_status_t ReadBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* r = static_cast<Reading*>(closure);
  if (r->bytes.size() - r->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, r->bytes.data() + r->at, length);
  r->at += length;
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool LooksLikePng(std::string_view bytes) { return bytes.starts_with(kSignature); }

std::optional<GridMask> ReadPngMask(std::string_view bytes, std::string& problem) {
  // Signature, then the IHDR chunk: length, type, width, height.
  if (!LooksLikePng(bytes) || bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
    problem = "not a PNG image";
    return std::nullopt;
  }
  const std::uint32_t width = BigEndian(bytes, 16);
  const std::uint32_t height = BigEndian(bytes, 20);
  if (width == 0 || height == 0) {
    problem = "not a PNG image";
    return std::nullopt;
  }
  if (width > kMaxMaskPixels || height > kMaxMaskPixels) {
    problem = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
              " pixels; a shape picture takes at most " + std::to_string(kMaxMaskPixels) + " x " +
              std::to_string(kMaxMaskPixels);
    return std::nullopt;
  }
  Reading reading{bytes, 0};
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadBytes, &reading);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    problem = "not a PNG image that can be read";
    return std::nullopt;
  }
  // Drawn onto white, so that transparent pixels count as light.
  const int w = cairo_image_surface_get_width(image);
  const int h = cairo_image_surface_get_height(image);
  cairo_surface_t* flat = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(flat);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(flat);
  const unsigned char* data = cairo_image_surface_get_data(flat);
  const int stride = cairo_image_surface_get_stride(flat);
  GridMask mask{w, h,
                std::vector<unsigned char>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0)};
  bool any = false;
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = row[x];
      const int r = static_cast<int>(p >> 16 & 0xFF), g = static_cast<int>(p >> 8 & 0xFF),
                b = static_cast<int>(p & 0xFF);
      // Integer luminance weights (0.299, 0.587, 0.114) in thousandths.
      const bool dark = 299 * r + 587 * g + 114 * b < 1000 * 128;
      mask.cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
          dark ? 1 : 0;
      any = any || dark;
    }
  }
  cairo_surface_destroy(flat);
  cairo_surface_destroy(image);
  if (!any) {
    problem = "the picture has no dark pixel to make a cell of";
    return std::nullopt;
  }
  return mask;
}

}  // namespace gq::render
