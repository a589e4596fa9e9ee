/*
 * Puts the crane and the label on a screen and starts an endless action that rewrites the text and
 * holds its label, so whoever shows the label must stop its actions to let it go.
 */
#include "scenes/lobby/LoadingLabel.h"

#include <string>

#include "core/Fonts.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Sprite.h"

namespace {

namespace actions = engine::actions;

constexpr char kLoadingText[] = "Loading";
constexpr float kSecondsPerDot = 0.2f;

}  // namespace

LoadingLabel* LoadingLabel::addTo(engine::Node& screen) {
  const engine::Point underCrane = addCrane(screen);
  LoadingLabel* label = finishCreate(new LoadingLabel);
  label->setAnchor({0, 1});
  label->setPosition(underCrane - engine::Point{label->size().width / 2, 0});
  screen.attach(label);
  return label;
}

engine::Point LoadingLabel::addCrane(engine::Node& screen) {
  const engine::Point position{0.5f * screen.size().width, 0.6f * screen.size().height};
  // Stays 0 without the picture, so that the texts then hang from the crane's own position.
  float height = 0;
  if (auto* crane = engine::Sprite::create("crane_2.png")) {
    crane->setPosition(position);
    screen.attach(crane);
    height = crane->size().height;
  }
  return position - engine::Point{0, 0.65f * height};
}

LoadingLabel::LoadingLabel() : Label(kLoadingText, kBrushFont, 120) {}

bool LoadingLabel::init() {
  align(Horizontal::Left);
  play(actions::forever(
      actions::sequence({actions::wait(kSecondsPerDot),
                         actions::call([self = engine::Retained(this)] { self->addDot(); })})));
  return true;
}

void LoadingLabel::addDot() {
  // Runs 1, 2, 3, 0: the fourth step takes 3 back to 0 and leaves the bare word.
  dotCount_ = (dotCount_ + 1) % 4;
  setText(kLoadingText + std::string(dotCount_, '.'));
}
