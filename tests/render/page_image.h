// A PNG page decoded through cairo, for tests that look at its dots.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

namespace gq::test {

// A decoded PNG page, read back through cairo.
class Image {
 public:
  explicit Image(const std::string& png) : bytes_(png) {
    surface_ = cairo_image_surface_create_from_png_stream(Read, this);
  }
  ~Image() { cairo_surface_destroy(surface_); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }
  // Red, green and blue 0..255 of the dot that covers point (x, y) of the page.
  std::array<int, 3> At(double x_pt, double y_pt) const {
    const double scale = 150.0 / 72;
    const int x = static_cast<int>(x_pt * scale), y = static_cast<int>(y_pt * scale);
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(surface_));
    const std::uint32_t p = row[x];
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
  }
  // Whether any dot of the square of side `side` around (x, y) is darker than mid grey.
  bool AnyDark(double x_pt, double y_pt, double side) const {
    for (double dy = -side / 2; dy <= side / 2; dy += 0.25)
      for (double dx = -side / 2; dx <= side / 2; dx += 0.25) {
        const auto [r, g, b] = At(x_pt + dx, y_pt + dy);
        if (r + g + b < 3 * 128) return true;
      }
    return false;
  }
  // An outline's colour, not black letters or white paper or the grey of their edges.
  bool Coloured(double x, double y) const {
    const auto [r, g, b] = At(x, y);
    return std::max({r, g, b}) - std::min({r, g, b}) > 60;
  }

 private:
  static cairo_status_t Read(void* closure, unsigned char* data, unsigned int length) {
    auto* self = static_cast<Image*>(closure);
    if (self->at_ + length > self->bytes_.size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, self->bytes_.data() + self->at_, length);
    self->at_ += length;
    return CAIRO_STATUS_SUCCESS;
  }
  std::string bytes_;
  size_t at_ = 0;
  cairo_surface_t* surface_;
};

}  // namespace gq::test
