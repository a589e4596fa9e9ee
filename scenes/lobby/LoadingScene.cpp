/*
 * Runs four picture chains side by side, then the sounds, and polls the result once per frame. A
 * chain's callback starts its next picture or, at its end, sets the chain's bit in
 * finishedChains_. The update that finds all the bits set preloads the sounds; a later one opens
 * the menu once the user model no longer reports an avatar download. The sign-in request leaves
 * from within a picture callback, so it depends on the chains running.
 */
#include "scenes/lobby/LoadingScene.h"

#include <iterator>

#include "bridge/PluginHelper.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "kit/HardKeyLayer.h"
#include "scenes/lobby/LoadingLabel.h"
#include "scenes/lobby/MenuScene.h"

namespace {

// clang-format off
constexpr const char* kPictures[] = {
    "attack_btn_25.png", "back_btn.png", "button_frame_1.png", "clear_level_btn.png",
    "short_button.png", "Coin_1.png", "Coin_2.png", "Coin_3.png",
    "Coin_4.png", "computer_icon.png", "empty_btn.png", "follow_arrow_btn.png",
    "win_star.png", "long_button.png", "glass.png", "video_ad_btn.png",
    "watch_tv.png", "green_x0_mark.png", "human_icon.png", "menu_btn.png",
    "start_fight.png", "pen.png", "quit_btn.png", "friend_list_btn.png",
    "new_game_frame.png", "ok_btn.png", "player_thinking_3.png", "popup_bg_50.png",
    "setting_bg.png", "sound_off.png", "blind_chess_sign.png", "blind_green_sign.png",
    "sound_on.png", "ok_btn_empty.png", "ok_btn_small.png", "style_board_1.jpg",
    "style_board_2.jpg", "style_board_3.jpg", "style_board_4.jpg", "style_board_5.jpg",
    "style_board_6.jpg", "menu_frame_tall.png", "uk_flag.png", "vn_flag.png",
    "flash.png", "puzzle_frame.png", "setting_icon.png", "blind_do_menu.png",
    "blind_xanh_menu.png", "tuong_do_menu.png", "tuong_xanh_menu.png", "appleid_button@2x.png",
    "friend.png", "game_record.png", "setting_circle_btn.png", "review_btn.png",
    "next_track_btn.png", "previous_track_btn.png", "style_board_7.jpg", "style_board_8.jpg",
    "rose.png", "sound_on_small.png", "sound_off_small.png", "leaderboard_btn.png"};
// clang-format on
constexpr int kPictureCount = std::size(kPictures);
// The sign-in goes out early, so that the server works while the rest loads.
constexpr int kSignInPicture = 2;

constexpr const char* kSounds[] = {"BambooStickClash01.mp3", "Button_2.mp3",  "door_close.mp3",
                                   "clock_sound_7.mp3",      "event3.mp3",    "event7.mp3",
                                   "Stinger11.mp3",          "door_bell.mp3", "ruby_sound.mp3"};

}  // namespace

engine::Scene* LoadingScene::createScene() {
  return createScreenScene(finishCreate(new LoadingScene));
}

void LoadingScene::onDoubleKey() { engine::director().endApplication(); }

bool LoadingScene::init() {
  setFill({156, 204, 201});
  // The daily coins of an earlier sign-in in this run were granted then; wait for this one's.
  UserModel::getInstance()->setDailyCoin(-1);
  loadLayer();
  startUpdates();
  loadImages();
  return true;
}

void LoadingScene::onExit() {
  stopUpdates();
  stopActions();
  // The dots' endless action holds a reference to the label, which would otherwise keep it alive
  // after the screen has gone.
  label_->stopActions();
}

void LoadingScene::update(float) {
  if (finishedChains_.all()) {
    // Clearing the bits makes this branch run once; left set, they would preload the sounds again
    // on the next frame and never let the second branch be reached.
    finishedChains_.reset();
    loadSound();
  } else if (areSoundsReady_ && !UserModel::getInstance()->getAvaDownloading()) {
    // Stopped first, so that no further update can report the end of loading or replace the scene
    // a second time.
    stopUpdates();
    PluginHelper::getInstance()->finishLoading();
    engine::scenes().replace(MenuScene::createScene());
  }
}

void LoadingScene::loadLayer() {
  attach(HardKeyLayer::create(this));
  label_ = LoadingLabel::addTo(*this);
}

void LoadingScene::loadImages() {
  for (int chain = 0; chain < kChainCount; ++chain) loadImage(chain);
}

void LoadingScene::loadImage(int index) {
  // Bound to the screen's life: once it has died, the chain stops.
  engine::textures().loadLater(kPictures[index], life_.watch(),
                               [this, index](const auto&) { imageLoadedConcurrently(index); });
}

void LoadingScene::imageLoadedConcurrently(int index) {
  // Picture 2 is the first of chain 2, so the request goes out as soon as that one callback
  // arrives, whatever the other chains have done.
  if (index == kSignInPicture) {
    const UserModel* model = UserModel::getInstance();
    PluginHelper::getInstance()->startLoginIn(model->getUserID(), model->getIsDailyGift());
  }
  if (index + kChainCount < kPictureCount) {
    // With 64 pictures, chain 1 goes 1, 5, 9 and so on to 61; 61 + 4 is past the end, and 61 % 4
    // sets bit 1. The chains may end in any order.
    loadImage(index + kChainCount);
  } else {
    finishedChains_.set(index % kChainCount);
  }
}

void LoadingScene::loadSound() {
  for (const char* sound : kSounds) engine::audio().preload(sound);
  areSoundsReady_ = true;
}
