/*
 * Decodes PNG and JPEG bytes into RGBA pixels, and encodes pixels as PNG. The leading bytes choose
 * the decoder. Each decoder reads the header first, has blankImage() check the size and allocate,
 * and only then unpacks into that buffer. Saving encodes in memory and leaves the disk to the file
 * system's write().
 */
#include "engine/platform/Image.h"

#include <cstddef>
#include <memory>

#include <png.h>
#include <turbojpeg.h>

#include "engine/Engine.h"

namespace engine {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

std::optional<Image> blankImage(std::int64_t width, std::int64_t height) {
  // Sides come in as 64-bit numbers, so a huge unsigned PNG width is compared before it is
  // narrowed to int. At 4096 by 4096 the buffer takes 67,108,864 bytes.
  const auto fits = [](std::int64_t side) { return side > 0 && side <= Image::kMaxSide; };
  if (!fits(width) || !fits(height)) return std::nullopt;
  return Image{static_cast<int>(width), static_cast<int>(height),
               std::vector<std::uint8_t>(width * height * kBytesPerPixel)};
}

std::optional<Image> decodePng(std::string_view bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  // Releases libpng's state on every return, including the one after a refused size.
  const std::unique_ptr<png_image, void (*)(png_image*)> owner(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // Set between the two reads: the first fills in the file's own format, and the second converts
  // to the one asked for here.
  png.format = PNG_FORMAT_RGBA;
  auto image = blankImage(png.width, png.height);
  if (!image || !png_image_finish_read(&png, nullptr, image->pixels.data(), 0, nullptr)) {
    return std::nullopt;
  }
  return image;
}

std::optional<Image> decodeJpeg(std::string_view bytes) {
  const std::unique_ptr<void, int (*)(tjhandle)> jpeg(tjInitDecompress(), tjDestroy);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  int width = 0, height = 0, subsampling = 0, colorSpace = 0;
  if (tjDecompressHeader3(jpeg.get(), data, bytes.size(), &width, &height, &subsampling,
                          &colorSpace) != 0) {
    return std::nullopt;
  }
  auto image = blankImage(width, height);
  // A pitch of 0 means rows without padding, as blankImage() sized them. The flag makes a
  // progressive file with an excessive number of scans fail instead of taking very long.
  if (!image || tjDecompress2(jpeg.get(), data, bytes.size(), image->pixels.data(), width, 0,
                              height, TJPF_RGBA, TJFLAG_LIMITSCANS) != 0) {
    return std::nullopt;
  }
  return image;
}

std::vector<std::uint8_t> withoutAlpha(const std::vector<std::uint8_t>& rgba) {
  std::vector<std::uint8_t> rgb;
  for (auto pixel = rgba.begin(); pixel != rgba.end(); pixel += kBytesPerPixel) {
    // Drops every fourth byte: two pixels shrink from 8 bytes to 6.
    rgb.insert(rgb.end(), pixel, pixel + 3);
  }
  return rgb;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
  // Input shorter than a signature gives a shorter piece, which matches neither.
  if (bytes.substr(0, 4) == "\x89PNG") return decodePng(bytes);
  if (bytes.substr(0, 2) == "\xFF\xD8") return decodeJpeg(bytes);
  return std::nullopt;
}

bool Image::saveAsPng(const std::string& path, Channels channels) const {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = width;
  png.height = height;
  png.format = channels == Channels::Rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  const auto source = channels == Channels::Rgb ? withoutAlpha(pixels) : pixels;

  // This is an upper bound; the encoder lowers size to the real length, and the buffer is cut to
  // it below.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, source.data(), 0, nullptr)) {
    log("image", "cannot encode " + path + ": " + png.message);
    return false;
  }
  bytes.resize(size);
  return files().write(path, bytes);
}

}  // namespace engine
