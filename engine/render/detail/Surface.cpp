#include "engine/render/detail/Surface.h"

#include <cstddef>

namespace engine::detail {
namespace {

// The pixman formats whose bytes lie in memory as red, green, blue, alpha: those of an Image.
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr pixman_format_code_t kRgbaBytes = PIXMAN_a8b8g8r8;
constexpr pixman_format_code_t kRgbxBytes = PIXMAN_x8b8g8r8;
#else
constexpr pixman_format_code_t kRgbaBytes = PIXMAN_r8g8b8a8;
constexpr pixman_format_code_t kRgbxBytes = PIXMAN_r8g8b8x8;
#endif
// Cairo's ARGB32 is a native-endian word with alpha on top, as pixman's a8r8g8b8.
constexpr pixman_format_code_t kDrawingFormat = PIXMAN_a8r8g8b8;

constexpr int kBytesPerPixel = 4;

using PixmanImage = std::unique_ptr<pixman_image_t, void (*)(pixman_image_t*)>;

void unref(pixman_image_t* image) { pixman_image_unref(image); }

// A view of the image's bytes in the given format. Pixman only reads it here.
PixmanImage viewOf(const Image& image, pixman_format_code_t format) {
  auto* bits = reinterpret_cast<std::uint32_t*>(const_cast<std::uint8_t*>(image.pixels.data()));
  return {pixman_image_create_bits(format, image.width, image.height, bits,
                                   image.width * kBytesPerPixel),
          unref};
}

std::uint16_t wide(std::uint8_t channel) { return static_cast<std::uint16_t>(channel * 257); }

}  // namespace

Surface::Surface(int width, int height)
    : width_(width),
      height_(height),
      pixels_(new std::uint32_t[static_cast<std::size_t>(width) * height]),
      pixman_(pixman_image_create_bits(kDrawingFormat, width, height, pixels_.get(),
                                       width * kBytesPerPixel)),
      cairo_(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels_.get()),
                                                 CAIRO_FORMAT_ARGB32, width, height,
                                                 width * kBytesPerPixel)) {}

Surface Surface::fromImage(const Image& image) {
  Surface surface(image.width, image.height);
  // The colours, taken as opaque, masked by the alpha: premultiplied with pixman's rounding.
  const PixmanImage colours = viewOf(image, kRgbxBytes);
  const PixmanImage alpha = viewOf(image, kRgbaBytes);
  pixman_image_composite32(PIXMAN_OP_SRC, colours.get(), alpha.get(), surface.pixman_.get(), 0, 0,
                           0, 0, 0, 0, image.width, image.height);
  cairo_surface_mark_dirty(surface.cairo());
  return surface;
}

Surface Surface::tinted(Color tint) const {
  Surface surface(width_, height_);
  // A mask with component alpha multiplies channel by channel; its full alpha keeps the alpha.
  const pixman_color_t color{wide(tint.red), wide(tint.green), wide(tint.blue), 0xFFFF};
  const PixmanImage mask(pixman_image_create_solid_fill(&color), unref);
  pixman_image_set_component_alpha(mask.get(), 1);
  cairo_surface_flush(cairo());
  pixman_image_composite32(PIXMAN_OP_SRC, pixman_.get(), mask.get(), surface.pixman_.get(), 0, 0, 0,
                           0, 0, 0, width_, height_);
  cairo_surface_mark_dirty(surface.cairo());
  return surface;
}

Image Surface::opaqueToImage() const {
  Image image{
      width_, height_,
      std::vector<std::uint8_t>(static_cast<std::size_t>(width_) * height_ * kBytesPerPixel)};
  cairo_surface_flush(cairo());
  const PixmanImage target = viewOf(image, kRgbaBytes);
  pixman_image_composite32(PIXMAN_OP_SRC, pixman_.get(), nullptr, target.get(), 0, 0, 0, 0, 0, 0,
                           width_, height_);
  return image;
}

}  // namespace engine::detail
