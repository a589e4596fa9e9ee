/*
 * Saves small images as PNG and decodes them again, then feeds the decoder damaged and oversized
 * input. Failure shows as a false result when saving and as an empty result when decoding.
 */
#include "engine/platform/Image.h"

#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Images = HeadlessEngineTest;

TEST_F(Images, SavedPngKeepsItsPixelsAndDropsAlphaOnlyWhenAsked) {
  // The second pixel has alpha 0 but keeps its colour, which would be lost if colours were
  // multiplied by alpha. Saved without alpha, both pixels come back with 255.
  const Image image{2, 1, {10, 20, 30, 40, 50, 60, 70, 0}};
  const std::string path = files().writableFolder() + "image.png";
  ASSERT_TRUE(image.saveAsPng(path, Image::Channels::Rgba));
  EXPECT_EQ(Image::decode(files().read(path).value())->pixels, image.pixels);
  ASSERT_TRUE(image.saveAsPng(path, Image::Channels::Rgb));
  EXPECT_THAT(Image::decode(files().read(path).value())->pixels,
              ElementsAre(10, 20, 30, 255, 50, 60, 70, 255));
  // Saving does not create the missing folder.
  EXPECT_FALSE(image.saveAsPng(files().writableFolder() + "no/folder.png", Image::Channels::Rgb));
}

TEST_F(Images, GarbageCutAndOversizedPicturesFailCleanly) {
  for (const char* file : {"human_icon.png", "style_board_1.jpg"}) {
    SCOPED_TRACE(file);
    const std::string bytes = files().read(file).value();
    EXPECT_TRUE(Image::decode(bytes));
    // Half a file still has a valid header, so the decoder must notice that pixel data is missing;
    // twelve bytes end inside the header.
    EXPECT_FALSE(Image::decode(bytes.substr(0, bytes.size() / 2)));
    EXPECT_FALSE(Image::decode(bytes.substr(0, 12)));
  }
  EXPECT_FALSE(Image::decode(""));
  EXPECT_FALSE(Image::decode("<html>not found</html>"));

  // One pixel over the limit can be saved but is refused on decoding, so the limit applies to
  // reading.
  const int width = Image::kMaxSide + 1;
  const std::string path = files().writableFolder() + "wide.png";
  ASSERT_TRUE((Image{width, 1, std::vector<std::uint8_t>(width * 4)}.saveAsPng(path, {})));
  EXPECT_FALSE(Image::decode(files().read(path).value()));
}

}  // namespace
}  // namespace engine
