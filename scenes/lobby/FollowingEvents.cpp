/*
 * Hands the host's answers about other players to the screen that shows them. Most handlers look
 * for the running main layer by type and do nothing if it is another screen; a failed join instead
 * builds a new list screen and switches to it. A player's full record may go to any of several
 * screens, which are tried in turn.
 */
#include "scenes/lobby/FollowingEvents.h"

#include "core/GameModes.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "popups/AudiencePopUp.h"
#include "scenes/lobby/FollowingScene.h"
#include "scenes/lobby/LeaderboardScene.h"
#include "scenes/lobby/UserProfileScene.h"
#include "scenes/match/TimeControl.h"
#include "scenes/watch/SelectRoomScene.h"
#include "scenes/watch/SpectatorScene.h"

void FollowingEvents::onFollowingUserGot(const std::string& uid, const std::string& name) {
  if (auto* list = findMainLayer<FollowingScene>()) list->addUser(uid, name);
}

void FollowingEvents::onFollowRoomFound(int row, const std::string& roomId, int isBlind,
                                        int timeMode, const std::string& seat) {
  // Comes before the cast to TIME_MODE below, so that the list is handed only modes known for
  // public tables.
  if (!TimeControl::findMode(/*isPrivate=*/false, timeMode)) {
    engine::log("lobby", "onFollowRoomFound: time mode " + std::to_string(timeMode) +
                             " is no public table's; answer dropped");
    return;
  }
  if (auto* list = findMainLayer<FollowingScene>()) {
    list->syncPlayStatus(row, roomId, isBlind, static_cast<TIME_MODE>(timeMode), seat);
  }
}

void FollowingEvents::onFailToJoinFollowingRoom() {
  engine::Scene* scene = nullptr;
  // The model's flag, not the running screen, decides which list the user returns to.
  if (UserModel::getInstance()->getIsFollowingScene()) {
    scene = FollowingScene::createScene();
    // The new scene is not running yet, so its layer is looked up in the scene itself. The list is
    // told of the failure before it replaces the current screen.
    if (auto* list = scene->childTagged<FollowingScene>(kMainLayerTag)) list->onFailToJoin();
  } else {
    scene = SelectRoomScene::createScene();
    if (auto* list = scene->childTagged<SelectRoomScene>(kMainLayerTag)) list->onFailToJoin();
  }
  engine::scenes().replace(scene);
}

void FollowingEvents::syncFullUserInfo(const std::string& uid, const std::string& name,
                                       const std::string& photoUrl, int elo, int wins, int losses,
                                       int blindElo, int blindWins, int blindLosses, bool flag) {
  // The following list, the profile and the leaderboard end the search when found, and they are
  // not given the photo address or the flag.
  if (auto* list = findMainLayer<FollowingScene>()) {
    list->syncFullUserInfo(uid, name, elo, wins, losses, blindElo, blindWins, blindLosses);
    return;
  }
  if (auto* profile = findMainLayer<UserProfileScene>()) {
    profile->syncFullUserInfo(uid, name, elo, wins, losses, blindElo, blindWins, blindLosses);
    return;
  }
  if (auto* leaderboard = findMainLayer<LeaderboardScene>()) {
    leaderboard->syncFullUserInfo(uid, name, elo, wins, losses, blindElo, blindWins, blindLosses);
    return;
  }
  const engine::Scene* running = engine::scenes().running();
  // Null when no scene is running or it has no child of that name; there is then nobody to tell.
  engine::Node* mainLayer = running ? running->childNamed(kMainLayerName) : nullptr;
  if (!mainLayer) return;
  // The popup hangs on the main layer, which may itself be the spectator screen, so there is no
  // return here: with both present, both get the record. The flag goes to the popup alone.
  if (auto* audience = mainLayer->childNamed<AudiencePopUp>(AudiencePopUp::kNodeName)) {
    audience->syncFullUserInfo(uid, name, photoUrl, elo, wins, losses, blindElo, blindWins,
                               blindLosses, flag);
  }
  if (auto* spectator = dynamic_cast<SpectatorScene*>(mainLayer)) {
    spectator->syncFullUserInfo(uid, name, photoUrl, elo, wins, losses, blindElo, blindWins,
                                blindLosses);
  }
}
