/*
 * Lays out a profile in one pass from a player record and a picture that are set beforehand. The
 * two-argument createScene() stores both on the screen and then calls loadLayer(), which hangs the
 * texts one below another inside a tall frame. The picture, the name and the first of the three
 * result lines stay in fields, because updateAvatar() later changes them in place.
 */
#include "scenes/lobby/OtherProfileScene.h"

#include <string>

#include "core/ChessUser.h"
#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"

namespace {

engine::Label* blackLabel(const std::string& text, float size) {
  engine::Label* label = engine::Label::create(text, kTitleFont, size);
  label->setTextColor(engine::kBlack);
  label->setAnchor({0.5f, 1});
  return label;
}

}  // namespace

engine::Scene* OtherProfileScene::createScene() {
  return createScreenScene(finishCreate(new OtherProfileScene));
}

engine::Scene* OtherProfileScene::createScene(ChessUser* user, engine::Sprite* avatar) {
  engine::Scene* scene = createScene();
  if (auto* screen = scene->childTagged<OtherProfileScene>(kMainLayerTag)) {
    screen->setUser(user);
    screen->setAvatar(avatar);
    screen->loadLayer();
  }
  return scene;
}

void OtherProfileScene::loadLayer() {
  attach(HardKeyLayer::create(this));

  engine::Sprite* frame = pictureOrBlank("menu_frame_tall.png");
  frame->setPosition(visibleSize_.center());
  attach(frame);
  const engine::Size frameSize = frame->size();

  engine::Sprite* bamboo = pictureOrBlank("top_bamboo.png");
  bamboo->setAnchor({0.5f, 1});
  bamboo->setPosition({0.5f * visibleSize_.width, 1.05f * visibleSize_.height});
  attach(bamboo);

  engine::Sprite* crane = pictureOrBlank("crane_1.png");
  crane->setPosition({0.35f * frameSize.width, 0.99f * frameSize.height});
  frame->attach(crane);

  // A new sprite is made from the picture's frame, so the sprite handed in is not itself attached
  // here.
  avatarSprite_ =
      avatar_ ? engine::Sprite::create(avatar_->frame()) : pictureOrBlank("human_icon.png");
  avatarSprite_->setAnchor({0.5f, 1});
  avatarSprite_->setPosition({0.45f * frameSize.width, 0.92f * frameSize.height});
  frame->attach(avatarSprite_.get());

  // With no record a default ChessUser supplies the texts; it lives until the function ends, as
  // long as the reference to it is needed.
  const ChessUser blank;
  const ChessUser& shown = user_ ? *user_ : blank;
  const engine::Point avatar = avatarSprite_->position();
  nameLabel_ = blackLabel(shown.getName(), 80);
  nameLabel_->setPosition({avatar.x, avatar.y - 1.2f * avatarSprite_->size().height});
  frame->attach(nameLabel_.get());

  const std::string lines[] = {"Elo: " + cuti::doubleToString(shown.getElo()),
                               "Win: " + cuti::doubleToString(shown.getWin()),
                               "Lose: " + cuti::doubleToString(shown.getLoose())};
  // Labels are anchored at their top edge, so a line starts 1.1 heights below the top of the one
  // above: a label 100 high at y 1000 puts the next at 890.
  const engine::Label* above = nameLabel_.get();
  for (const std::string& line : lines) {
    engine::Label* label = blackLabel(line, 70);
    label->setPosition({avatar.x, above->position().y - 1.1f * above->size().height});
    frame->attach(label);
    // The null test keeps the field on the first line, Elo, while Win and Lose pass by.
    if (!eloLabel_) eloLabel_ = label;
    above = label;
  }

  engine::Button* back = engine::Button::create("ok_circle_btn.png");
  back->setZoomsWhenPressed(true);
  back->setAnchor({0.5f, 0});
  back->setPosition({nameLabel_->position().x, 0.3f * frameSize.height});
  onRelease(*back, [] { engine::scenes().pop(); });
  frame->attach(back);
}

void OtherProfileScene::updateAvatar() {
  const UserModel* model = UserModel::getInstance();
  // The null tests let this run before loadLayer() has built anything; without an own picture the
  // shown one stays.
  if (avatarSprite_ && model->getMyAvatar()) avatarSprite_->setFrame(model->getMyAvatar()->frame());
  if (nameLabel_) nameLabel_->setText(model->getUser()->getName());
  if (eloLabel_) eloLabel_->setVisible(false);
}

void OtherProfileScene::onDoubleKey() { engine::director().endApplication(); }

bool OtherProfileScene::init() {
  setFill(engine::kWhite);
  visibleSize_ = size();
  return true;
}
