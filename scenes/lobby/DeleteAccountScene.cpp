/*
 * Runs an account deletion through the life of one screen. init() builds a waiting view and wipes
 * the user in memory, onEnter() sends the request, and the host's report arrives in
 * onAccountDataDeleted(), which clears the stored data and puts two buttons in place of the
 * spinner. One button resets the model and goes to the loading screen, the other ends the app.
 * Until the report comes, the frame holds just the status line and the spinner.
 */
#include "scenes/lobby/DeleteAccountScene.h"

#include <functional>
#include <string>
#include <utility>

#include "bridge/PluginHelper.h"
#include "core/ChessUser.h"
#include "core/Fonts.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "kit/Buttons.h"
#include "kit/HardKeyLayer.h"
#include "kit/Pictures.h"
#include "scenes/lobby/LoadingScene.h"

engine::Scene* DeleteAccountScene::createScene() {
  return createScreenScene(finishCreate(new DeleteAccountScene));
}

void DeleteAccountScene::onAccountDataDeleted() {
  UserDataController::getInstance()->clearUserData();
  // The spinner is not kept in a member; it is found by the name loadLayer() attached it under, so
  // both places must use the same constant.
  deleteFrame_->detachAllNamed(kLoadingSpinner);
  statusLabel_->setText(userModel_->getLanguage() == LANGUAGE_VIETNAMESE
                            ? "Tài Khoản Đã Được Xoá!"
                            : "Account is totally deleted!");
  addChoiceButtons();
  PluginHelper::getInstance()->logFireBaseEvent("account_deleted");
}

void DeleteAccountScene::onDoubleKey() { engine::director().endApplication(); }

void DeleteAccountScene::onEnter() {
  engine::ColorLayer::onEnter();
  // Asked for here and not in init(), because the host's report is delivered to this screen only
  // once it is running.
  PluginHelper::getInstance()->deleteAccount();
}

bool DeleteAccountScene::init() {
  setFill(engine::kWhite);
  visibleSize_ = size();
  // Set before loadLayer(), which reads the language through it and ends by wiping the user
  // through it.
  userModel_ = UserModel::getInstance();
  userModel_->setIsGameSceneWaiting(false);
  userModel_->applySetting();
  loadLayer();
  return true;
}

void DeleteAccountScene::loadLayer() {
  attach(HardKeyLayer::create(this));

  deleteFrame_ = pictureOrBlank("menu_frame_tall.png");
  deleteFrame_->setPosition(visibleSize_.center());
  attach(deleteFrame_.get(), 2);
  const engine::Size frame = deleteFrame_->size();

  engine::Sprite* bamboo = pictureOrBlank("top_bamboo.png");
  bamboo->setAnchor({0.5f, 1});
  bamboo->setPosition({0.5f * visibleSize_.width, 1.05f * visibleSize_.height});
  attach(bamboo);

  statusLabel_ = engine::Label::create(userModel_->getLanguage() == LANGUAGE_VIETNAMESE
                                           ? "Đang xoá tài khoản"
                                           : "Deleting your account",
                                       kPlainFont, 80);
  statusLabel_->setTextColor(engine::kBlack);
  statusLabel_->setAnchor({0.5f, 1});
  statusLabel_->setPosition({0.45f * frame.width, 0.9f * frame.height});
  deleteFrame_->attach(statusLabel_.get());

  engine::Sprite* spinner = createSpinner(0.35f);
  spinner->setPosition({0.45f * frame.width, 0.7f * frame.height});
  deleteFrame_->attachNamed(spinner, kLoadingSpinner);

  wipeLocalAccount();
}

// Only what identifies the user goes now; the stored settings wait for the host's report, so that
// an account the host never deleted keeps them.
void DeleteAccountScene::wipeLocalAccount() {
  UserDataController::getInstance()->removeAvatar();
  // The record is reset in place, so the model keeps the same ChessUser object; there may be none,
  // hence the test.
  if (ChessUser* user = userModel_->getUser()) user->reset();
  // The picture and its flag are cleared together, so that the model does not claim an avatar it
  // no longer holds.
  if (userModel_->getMyAvatar()) {
    userModel_->setMyAvatar(nullptr);
    userModel_->setHasAvatar(false);
  }
}

void DeleteAccountScene::addChoiceButtons() {
  const bool isVietnamese = userModel_->getLanguage() == LANGUAGE_VIETNAMESE;
  // Play is held by its right edge at 0.4 of the frame's width and Exit by its left edge at 0.5,
  // which leaves a tenth of the frame between them, however wide the buttons are.
  addChoiceButton(isVietnamese ? "Chơi\nTiếp" : "Play", {1, 0}, 0.4f, [this] { playAgain(); });
  addChoiceButton(isVietnamese ? "Thoát" : "Exit", {0, 0}, 0.5f,
                  [] { engine::director().endApplication(); });
}

void DeleteAccountScene::addChoiceButton(const std::string& title, engine::Point anchor, float x,
                                         std::function<void()> action) {
  const engine::Size frame = deleteFrame_->size();
  engine::Button* button = engine::Button::create("new_game_frame.png");
  button->setZoomsWhenPressed(true);
  button->setAnchor(anchor);
  button->setPosition({x * frame.width, 0.35f * frame.height});
  setButtonTitle(*button, {title, kTitleFont, 65, engine::kBlack, 0.9f});
  onRelease(*button, std::move(action));
  deleteFrame_->attach(button);
}

// Starts over as a fresh install: the model reloads the empty settings, and the loading screen
// signs in again with no user id.
void DeleteAccountScene::playAgain() {
  // Loading only adds followed players, so the deleted account's must go first.
  userModel_->setFollowing({});
  // Emptied together with the followed list, before the settings are loaded again, so that no name
  // from the deleted account stays in the model.
  userModel_->setFriendNames({});
  userModel_->loadSetting();
  // Comes last: the loading screen signs in from the model, which must have been emptied and
  // reloaded by then.
  engine::scenes().replace(LoadingScene::createScene());
}
