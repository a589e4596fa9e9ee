#include <cstddef>
#include <memory>

#include <benchmark/benchmark.h>

#include "core/ChessUser.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "host/HeadlessSession.h"
#include "scenes/lobby/MenuScene.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

// Whether anything but the background's colour was drawn.
bool showsMoreThanBackground(const engine::Image& picture, engine::Color background) {
  const auto& pixels = picture.pixels;
  for (std::size_t pixel = 0; pixel + 3 < pixels.size(); pixel += 4) {
    const engine::Color color{pixels[pixel], pixels[pixel + 1], pixels[pixel + 2],
                              pixels[pixel + 3]};
    if (!(color == background)) return true;
  }
  return false;
}

// Times drawing the signed-in menu on a 1440 x 2560 screen, after it has settled. A menu that is
// only its white background is refused, so that drawing nothing cannot pass for speed.
void DrawMenu(benchmark::State& state) {
  const HeadlessSession session;
  auto user = std::make_unique<ChessUser>();
  user->setName("Kỳ Thủ");
  UserModel::getInstance()->setUser(std::move(user));
  engine::scenes().replace(MenuScene::createScene());
  for (int frame = 0; frame < 30; ++frame) engine::runFrame(kFrameSeconds);
  if (!showsMoreThanBackground(engine::renderer().drawRunningScene(), engine::kWhite)) {
    state.SkipWithError("the menu was not drawn");
    return;
  }

  for ([[maybe_unused]] auto iteration : state) {
    const engine::Image picture = engine::renderer().drawRunningScene();
    benchmark::DoNotOptimize(picture.pixels.data());
    if (picture.width == 1440 && picture.height == 2560) continue;
    state.SkipWithError("the picture is not the screen's size");
    return;
  }
}
BENCHMARK(DrawMenu)->Unit(benchmark::kMillisecond);

}  // namespace
