/*
 * Shows a label and a turning picture while update() adds up the frame times. When the sum reaches
 * kShownSeconds it asks for the advertisement and replaces this screen with the menu. init()
 * builds the widgets first and then starts the updates.
 */
#include "scenes/lobby/AdLoadScene.h"

#include "bridge/PluginHelper.h"
#include "core/Fonts.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/Sprite.h"
#include "kit/HardKeyLayer.h"
#include "scenes/lobby/LoadingLabel.h"
#include "scenes/lobby/MenuScene.h"

namespace {

constexpr float kShownSeconds = 1;
constexpr float kSecondsPerTurn = 4;

}  // namespace

engine::Scene* AdLoadScene::createScene() {
  return createScreenScene(finishCreate(new AdLoadScene));
}

void AdLoadScene::update(float seconds) {
  elapsedTime_ += seconds;
  if (elapsedTime_ < kShownSeconds) return;
  // Stopped first, so that a further frame cannot ask for a second advertisement or build a second
  // menu.
  stopUpdates();
  PluginHelper::getInstance()->showAdmobInterstitial();
  engine::scenes().replace(MenuScene::createScene());
}

bool AdLoadScene::init() {
  setFill({156, 204, 201});
  visibleSize_ = size();
  loadLayer();
  startUpdates();
  return true;
}

void AdLoadScene::loadLayer() {
  attach(HardKeyLayer::create(this));
  const engine::Point underCrane = LoadingLabel::addCrane(*this);

  loadingLabel_ =
      engine::Label::create(UserModel::getInstance()->getText("Loading Ad..."), kPlainFont, 120);
  loadingLabel_->setAnchor({0.5f, 1});
  loadingLabel_->setPosition({0.5f * visibleSize_.width, underCrane.y});
  attach(loadingLabel_.get());

  if (auto* spinner = engine::Sprite::create("player_thinking_3.png")) {
    // The label hangs from its top edge, so 2.5 label heights down leaves 1.5 heights between its
    // lower edge and the spinner's position.
    spinner->setPosition({0.5f * visibleSize_.width,
                          loadingLabel_->position().y - 2.5f * loadingLabel_->size().height});
    spinner->setScale(0.5f);
    // At 4 seconds a turn, the picture gets through about 90 degrees in the second it is shown.
    spinner->play(engine::actions::forever(engine::actions::rotateBy(360, kSecondsPerTurn)));
    attach(spinner);
  }
}
