#pragma once

#include <cstdint>
#include <memory>

#include <cairo.h>
#include <pixman.h>

#include "engine/base/Color.h"
#include "engine/platform/Image.h"

namespace engine::detail {

// A picture in the drawing format: premultiplied alpha, one 32-bit word a pixel. Its one buffer is
// seen by cairo, which draws into it, and by pixman, which converts it to and from pictures.
class Surface {
 public:
  // Its pixels are undefined until something is drawn over all of them.
  Surface(int width, int height);
  // The picture's straight alpha premultiplied.
  static Surface fromImage(const Image& image);

  Surface(Surface&&) = default;
  Surface& operator=(Surface&&) = default;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_surface_t* cairo() const { return cairo_.get(); }

  // The same picture with each colour channel multiplied by the tint's.
  Surface tinted(Color tint) const;
  // For an opaque surface, whose premultiplied and straight colours are the same.
  Image opaqueToImage() const;

 private:
  struct PixmanRelease {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
  };
  struct CairoRelease {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
  };

  int width_;
  int height_;
  std::unique_ptr<std::uint32_t[]> pixels_;
  std::unique_ptr<pixman_image_t, PixmanRelease> pixman_;
  std::unique_ptr<cairo_surface_t, CairoRelease> cairo_;
};

}  // namespace engine::detail
