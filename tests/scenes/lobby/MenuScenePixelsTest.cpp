/*
 * Draws the menu once and compares single pixels in and around the avatar, which tests its place
 * and the white around it as they reach the screen.
 */
#include <memory>

#include "core/ChessUser.h"
#include "core/UserModel.h"
#include "engine/render/Renderer.h"
#include "scenes/lobby/MenuScene.h"
#include "tests/support/EngineTest.h"

namespace {

using MenuPixels = EngineTest;

// Rows follow one another with four bytes a pixel: in a picture 10 wide, column 3 of row 2 starts
// at byte (2 * 10 + 3) * 4 = 92.
engine::Color pixelOf(const engine::Image& image, int column, int row) {
  const std::uint8_t* pixel = &image.pixels[(row * image.width + column) * 4];
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST_F(MenuPixels, AvatarHangsFromTheTopLeftOnWhite) {
  auto user = std::make_unique<ChessUser>();
  user->setName("Ann");
  UserModel::getInstance()->setUser(std::move(user));
  show(MenuScene::createScene());
  const engine::Image shot = engine::renderer().drawRunningScene();

  const auto avatar = engine::textures().load("human_icon.png");
  ASSERT_TRUE(avatar);
  const engine::Image& picture = avatar->image;
  // Picture rows count from the top, screen points from the bottom. In a picture 200 high, the
  // probe 100.5 above its bottom falls in row 99, hence the minus one.
  const engine::Color middle = pixelOf(picture, picture.width / 2, picture.height / 2 - 1);
  ASSERT_FALSE(middle == engine::kWhite) << "the probe must tell the avatar from the background";
  const float left = 0.025f * 1440;
  const float bottom = 2560.0f - picture.height;
  const struct {
    const char* where;
    engine::Point point;
    engine::Color color;
  } probes[] = {{"the avatar's middle",
                 {left + picture.width / 2 + 0.5f, bottom + picture.height / 2 + 0.5f},
                 middle},
                {"left of the avatar", {left - 4, 2550}, engine::kWhite},
                {"below the avatar", {left + picture.width / 2, bottom - 4}, engine::kWhite},
                {"under the frame", {720, 100}, engine::kWhite}};
  for (const auto& probe : probes) {
    SCOPED_TRACE(probe.where);
    EXPECT_EQ(engine::colorAt(shot, probe.point), probe.color);
  }
}

}  // namespace
