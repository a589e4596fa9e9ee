/*
 * Shows one chat line at a time on a label that is made once and reused, with a new bar stretched
 * behind it for each line. Label and bar run equal waits and fades, but only the bar then leaves
 * the layer; the label stays, transparent, for the next line.
 */
#include "kit/ChatLine.h"

#include <algorithm>

#include "core/Fonts.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Sprite.h"

namespace actions = engine::actions;

std::function<void(engine::Node&, float)> chatLift(bool isOnTop) {
  return [isOnTop](engine::Node& node, float globalZ) {
    if (isOnTop) node.setGlobalZOrder(globalZ);
  };
}

void showChatLine(engine::Retained<engine::Label>& label, engine::Node& layer,
                  const std::string& text, engine::Point anchor, engine::Point position,
                  float screenWidth, const ChatLineLook& look) {
  if (label) {
    // A fade still running from the last line would go on hiding the new text.
    label->stopActions();
    label->setOpacity(255);
    label->setText(text);
    layer.detachAllNamed(look.barName);
  } else {
    label = engine::Label::create(text, kPlainFont, 70);
    label->setTextColor(engine::kWhite);
    layer.attach(label.get(), look.labelZ);
    look.lift(*label, static_cast<float>(look.labelZ));
  }
  label->setAnchor(anchor);
  label->setPosition(position);

  engine::Sprite* bar = engine::Sprite::create("input_bar.png");
  const engine::Size line = label->size();
  // On a screen 1000 wide, a line of 400 waits 2 s, 600 waits 3 s and 750 already waits 4 s.
  const float seconds = std::max(look.shortestWait, line.width < 0.5f * screenWidth    ? 2.0f
                                                    : line.width < 0.75f * screenWidth ? 3.0f
                                                                                       : 4.0f);
  label->play(actions::sequence({actions::wait(seconds), actions::fadeOut(0.5f)}));
  if (!bar) return;
  const engine::Size barSize = bar->size();
  bar->setAnchor({0.5f, 0.5f});
  bar->setScale(line.width * 1.02f / barSize.width, line.height * 1.02f / barSize.height);
  // Read after the anchor and position are set, so the bar is centred on the label whatever anchor
  // the caller chose.
  const engine::Rect bounds = label->boundsInParent();
  bar->setPosition(bounds.origin + bounds.size.center());
  layer.attachNamed(bar, look.barName, look.barZ);
  look.lift(*bar, static_cast<float>(look.barZ));
  bar->play(actions::sequence({actions::wait(seconds), actions::fadeOut(0.5f), actions::detach()}));
}
