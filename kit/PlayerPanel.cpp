/*
 * Builds a player's panel at the top of the screen: avatar button, name frame, and below it an
 * info frame with the rating and score badge. attachPlayerPanel places these in order, since each
 * position is worked out from the one before, starting at the avatar. Left and right panels share
 * the code through one edge value that serves as both anchor and place. The returned PlayerPanel
 * points at the nodes so that the caller can update them later.
 */
#include "kit/PlayerPanel.h"

#include <utility>

#include "core/ChessUser.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ClipBox.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "kit/Buttons.h"
#include "kit/Pictures.h"
#include "kit/ScreenLook.h"

namespace {

constexpr float kFontSize = 60;

// A rating shows once known; 0 means none yet.
std::string ratingText(const ChessUser& user) {
  return user.getElo() != 0 ? cuti::doubleToString(user.getElo()) : "";
}

void addNameTapArea(engine::Sprite& frame, std::function<void()> onName) {
  const engine::Size frameSize = frame.size();
  auto* area = engine::Button::create("empty_btn.png");
  // Stretches the touch picture over the whole frame; one without size is left unscaled, as the
  // division would be by zero.
  if (area->size().width > 0 && area->size().height > 0) {
    area->setScale(frameSize.width / area->size().width, frameSize.height / area->size().height);
  }
  area->setAnchor({0.5f, 0.5f});
  area->setPosition(frameSize.center());
  area->setHandler([onName = std::move(onName)](engine::Button::Phase phase, const engine::Touch&) {
    // Acts only when the touch ends on the area, whereas the avatar, wired through onRelease, also
    // acts on a cancelled touch.
    if (phase == engine::Button::Phase::Ended) onName();
  });
  frame.attach(area);
}

void addScoreBadge(PlayerPanel& panel, const std::string& scoreText, const PlayerPanelLook& look) {
  engine::Sprite& frame = *panel.infoFrame;
  panel.scoreBadge = pictureOrBlank(look.badgePicture);
  panel.scoreBadge->setAnchor(look.badgeAnchor);
  // The place is a share of the info frame, so {0.5, 0.5} is its centre whatever the picture's
  // size.
  panel.scoreBadge->setPosition(
      {look.badgePlace.x * frame.size().width, look.badgePlace.y * frame.size().height});
  frame.attach(panel.scoreBadge);
  panel.scoreLabel = engine::Label::create(scoreText, kPlainFont, kFontSize);
  panel.scoreLabel->setBold(true);
  panel.scoreLabel->setTextColor(engine::kBlack);
  panel.scoreLabel->setPosition(panel.scoreBadge->size().center());
  panel.scoreBadge->attach(panel.scoreLabel);
  // A badge that is not shown is hidden rather than left out, so scoreBadge and scoreLabel are set
  // in every panel.
  panel.scoreBadge->setVisible(look.isBadgeShown);
}

}  // namespace

PlayerPanel attachPlayerPanel(engine::Node& layer, engine::Size visible, const ChessUser& user,
                              const std::string& scoreText, const PlayerPanelLook& look,
                              std::function<void()> onAvatar, std::function<void()> onName) {
  PlayerPanel panel;
  // Anchors and places mirror on the right.
  const float edge = look.isLeft ? 0 : 1;
  const float top = screenTop(visible.height);

  panel.avatar = engine::Button::create("human_icon.png");
  panel.avatar->setAnchor({edge, 0.5f});
  const engine::Size avatar = panel.avatar->size();
  // The avatar is anchored at mid-height, so a fifth of it stands above the top line.
  panel.avatar->setPosition({edge * visible.width, top - 0.3f * avatar.height});
  panel.avatar->setZoomsWhenPressed(true);
  // onAvatar must hold a function: onRelease calls it unchecked, and calling an empty
  // std::function throws. onName may be empty, and the name then gets no touch area.
  onRelease(*panel.avatar, std::move(onAvatar));
  layer.attach(panel.avatar, 1);

  panel.nameFrame = pictureOrBlank("long_button.png");
  panel.nameFrame->setAnchor({edge, 0});
  const float avatarX = panel.avatar->position().x;
  // With an avatar 100 wide on a screen of 1000, the left frame starts at x 120 and the right one
  // ends at x 880.
  panel.nameFrame->setPosition(
      {look.isLeft ? avatarX + avatar.width + 20 : avatarX - avatar.width - 20,
       panel.avatar->position().y + 8});
  layer.attach(panel.nameFrame);
  const engine::Size nameFrame = panel.nameFrame->size();
  if (look.isLeft && UserModel::getInstance()->getIsTablet()) {
    // Room left above the name frame, less 3: on a screen 2000 high, a frame 120 high at y 1800
    // gives 77. The whole layer moves up by that, taking along everything else attached to it;
    // with no room to spare it stays put.
    const float lift = visible.height - (panel.nameFrame->position().y + nameFrame.height) - 3;
    if (lift > 0) layer.setPosition({layer.position().x, lift});
  }
  panel.nameWidth = 0.98f * nameFrame.width;
  // A name wider than the box is cut off at its edges instead of running over the frame.
  engine::ClipBox* clip = engine::ClipBox::create({panel.nameWidth, nameFrame.height});
  clip->setAnchor({0.5f, 0.5f});
  clip->setPosition(nameFrame.center());
  panel.nameFrame->attach(clip);
  panel.nameLabel = engine::Label::create(user.getName(), kPlainFont, kFontSize);
  panel.nameLabel->setPosition(clip->size().center());
  clip->attach(panel.nameLabel);
  if (onName) addNameTapArea(*panel.nameFrame, std::move(onName));

  panel.infoFrame = pictureOrBlank("short_button.png");
  panel.infoFrame->setAnchor({edge, 1});
  // The info frame hangs by its top edge 16 below the name frame's bottom, which leaves it 8 below
  // the avatar's middle.
  panel.infoFrame->setPosition({panel.nameFrame->position().x, panel.nameFrame->position().y - 16});
  layer.attach(panel.infoFrame);
  // Badge and rating are siblings in the info frame, and the one attached later is drawn on top.
  // That is why the badge is added either before the rating or after it.
  if (look.isRatingOverBadge) addScoreBadge(panel, scoreText, look);
  panel.ratingLabel = engine::Label::create(ratingText(user), kPlainFont, kFontSize);
  panel.ratingLabel->setPosition(panel.infoFrame->size().center());
  panel.ratingLabel->setTag(look.ratingTag);
  panel.infoFrame->attach(panel.ratingLabel);
  if (!look.isRatingOverBadge) addScoreBadge(panel, scoreText, look);
  return panel;
}
