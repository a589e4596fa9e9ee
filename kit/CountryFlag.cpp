/*
 * Turns a country code into a flag picture and builds a flag button that shows the country's name
 * when tapped. countryFlag checks the code and looks the frame up; createCountryFlagButton stops
 * there when it gets nothing. The tap is taken by a larger, separate button laid over the flag,
 * and the name label, once made, stays on the flag under its tag and is faded again on later taps.
 */
#include "kit/CountryFlag.h"

#include "bridge/PluginHelper.h"
#include "core/CountryCode.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "kit/ScreenLook.h"

namespace {

namespace actions = engine::actions;

constexpr float kNameSeconds = 2.5f;

// The name as it stands under the flag.
engine::Label* countryNameLabel(const engine::Button& flag, const std::string& country,
                                bool wrapsOnTablets) {
  engine::Label* label = engine::Label::create(country, kPlainFont, 50);
  label->setAnchor({0.5f, 1});
  // The label hangs from its top edge, 20 below the flag's bottom edge, in the flag's own
  // coordinates.
  label->setPosition({0.5f * flag.size().width, -20});
  label->setTextColor(kBrown);
  label->setBold(true);
  if (wrapsOnTablets || !UserModel::getInstance()->getIsTablet()) {
    label->wrapAt(0.3f * engine::director().visibleSize().width);
    label->align(engine::Label::Horizontal::Center);
  }
  return label;
}

// From full opacity again, whatever is left of its earlier fade.
void showAgain(engine::Node& name) {
  // Without the stop, an earlier fade still under way would run against the new one.
  name.stopActions();
  name.setOpacity(255);
  name.play(actions::fadeOut(kNameSeconds));
}

}  // namespace

std::optional<engine::SpriteFrame> countryFlag(const std::string& code) {
  const auto parsed = parseCountryCode(code);
  if (!parsed) {
    engine::log("flags", "country code \"" + code + "\" is not two letters; no flag shown");
    return std::nullopt;
  }
  std::string picture;
  // The shift expects capital letters: V and N give "vn.png", the form in which the sheet is
  // searched.
  for (const char letter : *parsed) picture += static_cast<char>(letter - 'A' + 'a');
  picture += ".png";
  const engine::SpriteFrame* frame = engine::spriteFrames().find(picture);
  if (!frame) {
    engine::log("flags", "no flag " + picture + " in the sheet; no flag shown");
    return std::nullopt;
  }
  return *frame;
}

engine::Button* createCountryFlagButton(const std::string& code, const char* event,
                                        bool wrapsOnTablets) {
  const auto picture = countryFlag(code);
  if (!picture) return nullptr;
  // The same frame serves all three of the button's pictures; the zoom is what shows a press.
  engine::Button* flag = engine::Button::create({*picture, *picture, *picture});
  flag->setZoomsWhenPressed(true);
  flag->setScale(1.1f);

  engine::Button* area = engine::Button::create("empty_btn.png");
  const engine::Size areaSize = area->size();
  // An area picture without size would mean dividing by zero, so its scale is then left alone.
  if (areaSize.width > 0 && areaSize.height > 0) {
    // For a flag of 100 by 60 and an area picture of 50 by 50 the scales are 2.6 and 1.8, which
    // cover 130 by 90.
    area->setScale(1.3f * flag->size().width / areaSize.width,
                   1.5f * flag->size().height / areaSize.height);
  }
  area->setPosition(flag->size().center());
  flag->attach(area);
  // The area is the flag's child, so the flag outlives every touch on it.
  area->setHandler([flag, country = UserModel::getInstance()->getCountryName(code),
                    event = std::string(event),
                    wrapsOnTablets](engine::Button::Phase phase, const engine::Touch&) {
    if (phase != engine::Button::Phase::Ended) return;
    // The name is still attached after its fade, only transparent. Finding it here means that one
    // label is made per flag and that the watch event is logged on the first tap only.
    if (engine::Node* shown = flag->childTagged(kCountryNameTag)) {
      showAgain(*shown);
      return;
    }
    engine::Label* name = countryNameLabel(*flag, country, wrapsOnTablets);
    flag->attachTagged(name, kCountryNameTag);
    name->play(actions::fadeOut(kNameSeconds));
    PluginHelper::getInstance()->logWatchEvent(event, country);
  });
  return flag;
}
