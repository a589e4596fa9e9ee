/*
 * Loads a table's pictures into the texture cache behind a loading label, then replaces itself
 * with the screen for the current game mode. Entering builds the list of names and starts two
 * chains, each stepping two places at a time through its own callbacks. The step for place 0 also
 * signs in to the face-down game or marks the ad as requested. Once both chains have ended, the
 * frame update waits out the minimum stay and, in the face-down mode, the sign-in.
 */
#include "scenes/lobby/ThemeLoadingScene.h"

#include "bridge/PluginHelper.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "kit/HardKeyLayer.h"
#include "scenes/lobby/FollowingScene.h"
#include "scenes/lobby/LeaderboardScene.h"
#include "scenes/lobby/PrivateRoomScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/watch/SelectRoomScene.h"

namespace {

constexpr const char* kTablePictures[] = {
    "ok_circle_btn.png",  "puzzle_frame.png", "undo_rect_btn.png",      "left_wood_btn.png",
    "right_wood_btn.png", "single_check.png", "current_mark.png",       "eye_btn.png",
    "on_btn.png",         "off_btn.png",      "chat_disable_emoji.png", "start_circle_btn.png",
    "add_friend_btn.png", "check_box.png",    "uncheck_box.png"};
constexpr const char* kPieceStems[] = {"bo_do_",   "bo_xanh_",   "empty_do_", "empty_xanh_",
                                       "ma_do_",   "ma_xanh_",   "tot_do_",   "tot_xanh_",
                                       "phao_do_", "phao_xanh_", "tuong_do_", "tuong_xanh_",
                                       "xe_do_",   "xe_xanh_",   "xi_do_",    "xi_xanh_"};
constexpr int kEffectFrames = 12;
constexpr int kFirstTheme = 1;
constexpr int kLastTheme = 8;
// Two chains: one loads the even places of the list, the other the odd ones.
constexpr int kChainCount = 2;

}  // namespace

engine::Scene* ThemeLoadingScene::createScene(const std::string& targetRoom) {
  auto* layer = finishCreate(new ThemeLoadingScene);
  // The room is kept until onFinishLoadingImage hands it to one of the two tables; the other areas
  // do not get it.
  if (layer) layer->setTargetRoom(targetRoom);
  return createScreenScene(layer);
}

void ThemeLoadingScene::onDoubleKey() { engine::director().endApplication(); }

ThemeLoadingScene::~ThemeLoadingScene() {
  stopActions();
  if (label_) label_->stopActions();
}

void ThemeLoadingScene::onEnter() { loadImages(); }

// Pending skip timers hold a reference to this screen, so they are stopped when it leaves.
void ThemeLoadingScene::onExit() { stopUpdatesAndTimers(); }

void ThemeLoadingScene::update(float seconds) {
  elapsedTime_ += seconds;
  // The clock runs while the pictures load: a load that takes 2 s has used up the 1.25 s stay, one
  // that takes 0.5 s may still have to wait.
  if (!isAllLoaded_ || elapsedTime_ < minimumStay_) return;
  if (model_->getGameMode() == MODE_BLIND_CHESS && !model_->isBlindSignedIn()) return;
  // Stopped first, so that the next screen is opened once and not again on the following frame.
  stopUpdates();
  onFinishLoadingImage();
}

bool ThemeLoadingScene::init() {
  setFill({156, 204, 201});
  model_ = UserModel::getInstance();
  startUpdates();
  loadLayer();
  return true;
}

void ThemeLoadingScene::loadLayer() {
  attach(HardKeyLayer::create(this));
  label_ = LoadingLabel::addTo(*this);
}

void ThemeLoadingScene::loadImages() {
  pictures_.assign(std::begin(kTablePictures), std::end(kTablePictures));
  const int theme = model_->getBoardType();
  // Themes 1 to 8 give 15 + 1 + 16 + 12 = 44 pictures. Any other number is logged and leaves out
  // the board and the pieces, which makes 27.
  if (theme >= kFirstTheme && theme <= kLastTheme) {
    const std::string number = cuti::doubleToString(theme);
    pictures_.push_back("chess_board_" + number + ".png");
    for (const char* stem : kPieceStems) pictures_.push_back(stem + number + ".png");
  } else {
    PluginHelper::getInstance()->logFireBaseEvent("loading_invalid_theme");
  }
  for (int frame = 0; frame < kEffectFrames; ++frame) {
    pictures_.push_back("king_fx_5_" + cuti::doubleToString(frame) + ".png");
  }
  // The flags of the players' countries are needed at once on the table.
  engine::spriteFrames().addSheet("country.plist");

  // The 15 fixed names come first, so places 0 and 1 exist whatever the theme.
  for (int index = 0; index < kChainCount; ++index) continueChain(index);
}

void ThemeLoadingScene::continueChain(int index) {
  // Bound to the screen's life: once it has died, the chain stops.
  engine::textures().loadLater(pictures_[index], life_.watch(),
                               [this, index](const auto&) { imageLoadedConcurrently(index); });
}

// Runs when the picture at this place is loaded or was found in the cache. It starts at most one
// further picture and returns; that picture's callback or timer goes on from there. With 27 names
// the even chain ends after place 26 and the odd one after place 25.
void ThemeLoadingScene::imageLoadedConcurrently(int index) {
  if (index == 0) {
    if (model_->getGameMode() == MODE_BLIND_CHESS) {
      PluginHelper::getInstance()->blindChessSignIn(2, model_->getIsFirstOpen() ? 1 : 0, 0);
    } else if (!model_->getAdRequested()) {
      model_->setAdRequested(true);
    }
  }

  // A picture already in the cache waits for a later step rather than nesting the calls.
  for (int next = index + kChainCount; next < static_cast<int>(pictures_.size());
       next += kChainCount) {
    const std::string& name = pictures_[next];
    if (name.empty()) continue;
    if (engine::textures().holds(name)) {
      // The picture's name in the key keeps the timers of the two chains apart.
      startTimer(kSkipLoadedTimer + name, 0,
                 [self = engine::Retained<ThemeLoadingScene>(this), next] {
                   self->imageLoadedConcurrently(next);
                 });
    } else {
      continueChain(next);
    }
    return;
  }

  bool& isDone = index % 2 == 0 ? isEvenChainDone_ : isOddChainDone_;
  isDone = true;
  if (isEvenChainDone_ && isOddChainDone_) {
    // With the ad flag set the rest of the stay is dropped, so the next update may leave at once.
    if (model_->getAdRequested()) minimumStay_ = 0;
    isAllLoaded_ = true;
  }
}

void ThemeLoadingScene::onFinishLoadingImage() {
  engine::SceneStack& scenes = engine::scenes();
  switch (model_->getGameMode()) {
    case MODE_CHESS:
      scenes.replace(
          OnlineScene::createScene(getTargetRoom(), model_->getIsPrivate(), false, false));
      break;
    case MODE_BLIND_CHESS:
      scenes.replace(
          BlindChessScene::createScene(getTargetRoom(), model_->getIsPrivate(), false, false));
      break;
    case MODE_WATCH:
      scenes.replace(SelectRoomScene::createScene());
      break;
    case MODE_FOLLOWING:
      scenes.replace(FollowingScene::createScene());
      break;
    case MODE_PRIVATE_ROOM:
      scenes.replace(PrivateRoomScene::createScene());
      break;
    case MODE_LEADERBOARD:
      scenes.replace(LeaderboardScene::createScene());
      break;
    default:
      break;
  }
}
