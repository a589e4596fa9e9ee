#include "popups/CardCover.h"

#include <cstdint>

#include "engine/widgets/Button.h"

namespace {

constexpr std::uint8_t kDimAlpha = 63;
constexpr float kCoveredHeight = 0.8f;

}  // namespace

engine::ColorLayer* addCardCover(engine::Node& card, engine::Size visibleSize) {
  engine::ColorLayer* dim = engine::ColorLayer::create({0, 0, 0, kDimAlpha});
  card.attach(dim);
  engine::Button* cover = engine::Button::create("empty_btn.png");
  if (!cover || cover->size().width <= 0 || cover->size().height <= 0) return dim;
  cover->setScale(visibleSize.width / cover->size().width,
                  kCoveredHeight * visibleSize.height / cover->size().height);
  cover->setAnchor({0, 0});
  cover->setPosition({0, 0});
  cover->setZoomsWhenPressed(true);
  cover->setSwallowsTouches(true);
  card.attach(cover);
  return dim;
}
