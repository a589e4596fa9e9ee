/*
 * Adds the game's search path after each engine start and resets its shared instances after each
 * stop.
 */
#include "host/HeadlessSession.h"

#include "app/GameApplication.h"
#include "bridge/PluginHelper.h"
#include "core/SQLiteHelper.h"
#include "core/SpriteDownloader.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"

// Static, because the base constructor needs the hooks before the session exists.
HeadlessEngine::Hooks HeadlessSession::gameHooks() {
  Hooks hooks;
  hooks.afterStart = [] { GameApplication::addMyCustomeSearchPath(); };
  hooks.afterStop = [] {
    PluginHelper::resetInstance();
    SpriteDownloader::resetInstance();
    SQLiteHelper::resetInstance();
    UserDataController::resetInstance();
    UserModel::resetInstance();
  };
  return hooks;
}
