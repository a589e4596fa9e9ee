/*
 * Places a text and a bar on a picture's centre and gives each its own timed exit. The text is
 * created first because its measured width sets the bar's.
 */
#include "kit/BoardNotice.h"

#include "core/Fonts.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace actions = engine::actions;

namespace {

void leaveAfter(engine::Node& part, std::optional<float> seconds) {
  if (!seconds) return;
  // With a wait of 2 seconds the part is detached after 2.5.
  part.play(
      actions::sequence({actions::wait(*seconds), actions::fadeOut(0.5f), actions::detach()}));
}

}  // namespace

BoardNotice attachBoardNotice(engine::Node& picture, const std::string& text,
                              const BoardNoticeLook& look) {
  const engine::Point centre = picture.size().center();
  BoardNotice notice;
  notice.text = engine::Label::create(text, kPlainFont, look.fontSize);
  notice.text->setPosition(centre);
  // The bar is stretched by its size, so a missing picture leaves the text alone.
  notice.bar = engine::Sprite::create("input_bar.png");
  if (engine::Sprite* bar = notice.bar) {
    bar->setPosition(centre);
    // Scale is relative to the bar's own width: a text 300 wide, a factor of 1.1 and a bar of 110
    // give a scale of 3.
    bar->setScale(notice.text->size().width * look.barWidthFactor / bar->size().width,
                  look.barHeight);
    if (look.globalZOrder) bar->setGlobalZOrder(*look.globalZOrder);
    picture.attachNamed(bar, look.name, look.barZOrder);
    leaveAfter(*bar, look.barSeconds);
  }
  if (look.globalZOrder) notice.text->setGlobalZOrder(*look.globalZOrder);
  picture.attachNamed(notice.text, look.name, look.textZOrder);
  leaveAfter(*notice.text, look.textSeconds);
  // The pointers do not own the parts, so do not rely on one after its part has left.
  return notice;
}
