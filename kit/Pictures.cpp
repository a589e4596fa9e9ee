/*
 * Makes sprites that are there even when their picture is not: pictureOrBlank falls back to an
 * empty frame, and createSpinner builds on it to turn without end.
 */
#include "kit/Pictures.h"

#include "engine/actions/Actions.h"

namespace {

constexpr float kSecondsPerTurn = 4;

}  // namespace

engine::Sprite* pictureOrBlank(const std::string& picture) {
  engine::Sprite* sprite = engine::Sprite::create(picture);
  return sprite ? sprite : engine::Sprite::create(engine::SpriteFrame{});
}

engine::Sprite* createSpinner(float scale) {
  engine::Sprite* spinner = pictureOrBlank("player_thinking_3.png");
  spinner->setScale(scale);
  spinner->play(engine::actions::forever(engine::actions::rotateBy(360, kSecondsPerTurn)));
  return spinner;
}
