/*
 * Flies one emoji picture upward from a place on the parent, then fades it and takes it off, all
 * in a single sequence of actions.
 */
#include "kit/EmojiFlight.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Sprite.h"

namespace actions = engine::actions;

void showEmojiFlight(const std::string& code, engine::Node& parent, engine::Point position,
                     float screenHeight, const EmojiFlightLook& look) {
  // Only one leading space is dropped, and the empty check keeps code[0] from being read on an
  // empty code.
  const std::string picture = !code.empty() && code[0] == ' ' ? code.substr(1) : code;
  engine::Sprite* emoji = engine::Sprite::create(picture);
  if (!emoji) return;
  emoji->setAnchor({0.5f, 1});
  emoji->setPosition({position.x, position.y + look.raise});
  parent.attach(emoji);
  if (look.lift) look.lift(*emoji, look.globalZ);
  emoji->play(actions::sequence(
      {actions::moveBy({0, 0.31f * screenHeight}, 2), actions::fadeOut(0.5f), actions::detach()}));
}
