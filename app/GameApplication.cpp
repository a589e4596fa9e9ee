/*
 * Launches the game and passes the app's trips to the background and back on to the engine and the
 * running screen. The launch readies the view, the tablet flag, the design resolution and the
 * asset folders before it puts up the first scene. Later pauses and resumes act on the engine's
 * frames and sound first, then on the main layer if it is of a class that handles the event.
 */
#include "app/GameApplication.h"

#include <memory>

#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "scenes/lobby/LoadingScene.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/ShoppingScene.h"
#include "scenes/match/TableScene.h"
#include "scenes/watch/SpectatorScene.h"

namespace {

constexpr engine::Size kDesignResolution{1440, 2560};
// A screen squarer than 16:9 is a tablet's.
constexpr float kPhoneAspect = 1.7777778f;

// Owns the application: creating another destroys the one before, so a pointer from `current()`
// must not be kept across that.
std::unique_ptr<GameApplication> processApplication;

}  // namespace

GameApplication& GameApplication::createForProcess() {
  engine::log("main", "creating the application");
  processApplication = std::make_unique<GameApplication>();
  return *processApplication;
}

GameApplication* GameApplication::current() { return processApplication.get(); }

GameApplication::~GameApplication() {
  // Static storage can outlive the engine, so the audio is touched only while the engine is
  // started.
  if (engine::isStarted()) engine::audio().shutDown();
}

bool GameApplication::onLaunch() {
  engine::Director& director = engine::director();
  if (!director.viewName()) director.openView("Korvessa");
  director.showStatistics(false);
  director.setFrameInterval(1.0f / 60);

  // Still in pixels: the design resolution would round the height.
  const engine::Size screen = director.visibleSize();
  // A 1536x2048 screen gives 1.33 and counts as a tablet; 1080x2400 gives 2.22 and does not, nor
  // does exactly 16:9, since the comparison is strict.
  UserModel::getInstance()->setIsTablet(screen.height / screen.width < kPhoneAspect);
  director.fitDesignToWidth(kDesignResolution);

  // Must precede the scene, so that assets loaded during its creation are found by bare name.
  addMyCustomeSearchPath();
  engine::scenes().replace(LoadingScene::createScene());
  return true;
}

void GameApplication::onBackground() {
  engine::director().pauseFrames();
  engine::audio().pauseMusic();
  engine::audio().pauseEffects();

  if (auto* table = findMainLayer<TableScene>()) {
    table->onAppEnterBackground();
  } else if (auto* spectator = findMainLayer<SpectatorScene>()) {
    spectator->onAppEnterBackground();
  } else if (auto* loading = findMainLayer<LoadingScene>()) {
    loading->onAppEnterBackground();
  }
}

void GameApplication::onForeground() {
  engine::director().resumeFrames();
  engine::audio().resumeMusic();
  engine::audio().resumeEffects();

  // The menu and the shop are told only of the return, the loading screen only of the leaving.
  if (auto* table = findMainLayer<TableScene>()) {
    table->onAppEnterForeground();
  } else if (auto* spectator = findMainLayer<SpectatorScene>()) {
    spectator->onAppEnterForeground();
  } else if (auto* menu = findMainLayer<MenuScene>()) {
    menu->onAppEnterForeground();
  } else if (auto* shopping = findMainLayer<ShoppingScene>()) {
    shopping->onAppEnterForeground();
  }
}

void GameApplication::chooseContextAttributes() {
  engine::director().setContextAttributes({8, 8, 8, 8, 24, 8, 0});
}

void GameApplication::addMyCustomeSearchPath() {
  engine::files().setSearchFolders(
      {"sounds", "image", "image/chess_boards", "image/demo_img", "image/effect", "image/piece_1",
       "image/piece_3", "image/piece_2", "image/piece_4", "image/piece_5", "image/piece_6",
       "image/piece_7", "image/piece_8", "image/ui", "image/emoji", "fonts", "books"});
}
