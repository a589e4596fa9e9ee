#pragma once

#include <cstdint>

#include <cairo.h>

#include "engine/base/Color.h"

namespace engine::detail {

// A channel multiplied by another, as a fraction of full.
inline double shade(std::uint8_t own, std::uint8_t modulation) {
  return own * modulation / (255.0 * 255.0);
}

// The colour as a node shows it: multiplied by its tint, its alpha by its opacity.
inline void setShadedSource(cairo_t* cairo, Color color, Color tint, std::uint8_t opacity) {
  cairo_set_source_rgba(cairo, shade(color.red, tint.red), shade(color.green, tint.green),
                        shade(color.blue, tint.blue), shade(color.alpha, opacity));
}

}  // namespace engine::detail
