/*
 * Applies a sign-in answer to the user model, then refreshes the table or, failing that, the menu.
 * post() hands the work to the engine's scheduler instead of doing it in the host's call.
 */
#include "bridge/SignInAnswer.h"

#include <cstddef>

#include "bridge/PluginHelper.h"
#include "core/BuildSettings.h"
#include "core/MainLayer.h"
#include "core/SpriteDownloader.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/match/OnlineScene.h"

namespace {

// The server sends a short filler for a user without a photo.
constexpr std::size_t kLongestFillerAddress = 10;

void apply(const SignInAnswer& answer) {
  UserModel* model = UserModel::getInstance();
  ChessUser* user = model->getUser();
  // Without a user nothing is applied, not even the user id.
  if (!user) return;
  user->setName(answer.name);
  user->setWin(answer.wins);
  user->setLoose(answer.losses);
  user->setElo(answer.elo);

  // Set before commitSetting() and loadLanguage(), so that both work with the new language.
  if (model->getJustInstall() && answer.languageFlag == 1) model->setLanguage(LANGUAGE_VIETNAMESE);
  model->setUserID(answer.userId);
  model->commitSetting();
  model->loadLanguage();
  model->setAvaDownloading(false);

  if (answer.photoUrl.size() > kLongestFillerAddress && !model->fileExist()) {
    SpriteDownloader::getInstance()->setDelegate(model);
    SpriteDownloader::getInstance()->loadImage(
        SpriteDownloader::avatarAddress(answer.photoUrl, buildSettings::kAvatarAccessToken));
  }
  // A code shorter than two characters counts as not yet known.
  if (model->getCountryCode().size() < 2) PluginHelper::getInstance()->getAndSaveCountryCode();

  if (auto* table = findMainLayer<OnlineScene>()) {
    table->displayMyInfo();
  } else if (auto* menu = findMainLayer<MenuScene>()) {
    menu->updateMyName();
  }
}

}  // namespace

void SignInAnswer::post() const {
  // The task holds its own copy, since the answer posted by the entry point is a temporary.
  engine::scheduler().post([answer = *this] { apply(answer); });
}
