#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A decoded picture: rows from the top, four bytes a pixel (red, green, blue, alpha).
struct Image {
  enum class Channels { Rgb, Rgba };

  // A few downloaded bytes can claim any size; nothing larger than a texture may be is decoded.
  static constexpr int kMaxSide = 4096;

  // PNG or JPEG; nothing when the bytes are neither, are damaged or are too large a picture.
  static std::optional<Image> decode(std::string_view bytes);

  bool saveAsPng(const std::string& path, Channels channels) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

}  // namespace engine
