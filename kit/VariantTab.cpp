/*
 * Builds a two-picture tab whose touch area, pictures and label are siblings under one parent, all
 * placed from the same top point. The area's handler drives the pictures' swelling and then the
 * caller's action.
 */
#include "kit/VariantTab.h"

#include <utility>

#include "core/Fonts.h"
#include "core/UserModel.h"
#include "engine/actions/Actions.h"
#include "kit/Pictures.h"
#include "kit/ScreenLook.h"

namespace {

constexpr float kSwell = 1.1f;
constexpr float kSwellSeconds = 0.05f;

}  // namespace

VariantTab VariantTab::add(engine::Node& parent, engine::Point top, bool isBlind,
                           std::function<void()> action) {
  VariantTab tab;
  tab.area = engine::Button::create("empty_btn.png");
  tab.area->setZoomsWhenPressed(true);
  tab.area->setAnchor({0.5f, 1});
  tab.area->setPosition(top);
  // The scale multiplies the picture's own size, so the touch area follows that picture and not
  // the two generals.
  tab.area->setScale(60, 35);
  parent.attach(tab.area);

  tab.redPicture = pictureOrBlank(isBlind ? "blind_do_1.png" : "tuong_do_1.png");
  tab.greenPicture = pictureOrBlank(isBlind ? "blind_xanh_1.png" : "tuong_xanh_1.png");
  const engine::Size red = tab.redPicture->size();
  // With a red picture 100 by 120 and the top at {300, 800}, red goes to {250, 740}; green goes
  // half its own width to the right.
  const float picturesY = top.y - 0.5f * red.height;
  tab.redPicture->setPosition({top.x - 0.5f * red.width, picturesY});
  tab.greenPicture->setPosition({top.x + 0.5f * tab.greenPicture->size().width, picturesY});
  parent.attach(tab.redPicture);
  parent.attach(tab.greenPicture);

  tab.label = engine::Label::create(
      UserModel::getInstance()->getMenuText(isBlind ? "Blind Chess" : "Chess"), kPlainFont, 60);
  tab.label->setTextColor(kBrown);
  tab.label->setAnchor({0.5f, 1});
  tab.label->setPosition({top.x, top.y - 1.1f * red.height});
  parent.attach(tab.label);

  // The handler captures these handles rather than the tab, which is a local returned by value.
  const engine::Retained<engine::Sprite> pictures[] = {tab.redPicture, tab.greenPicture};
  tab.area->setHandler([pictures, act = std::move(action)](engine::Button::Phase phase,
                                                           const engine::Touch&) {
    if (phase == engine::Button::Phase::Began) {
      for (const auto& picture : pictures) {
        picture->play(engine::actions::scaleTo(kSwell, kSwellSeconds));
      }
    } else if (phase == engine::Button::Phase::Ended || phase == engine::Button::Phase::Canceled) {
      for (const auto& picture : pictures) {
        // A short tap can end inside the 0.05 second swell, which would go on changing the scale
        // after the reset if it were not stopped first.
        picture->stopActions();
        picture->setScale(1);
      }
      act();
    }
  });
  return tab;
}
