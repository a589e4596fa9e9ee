#include "host/HeadlessSession.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "app/GameApplication.h"
#include "bridge/PluginHelper.h"
#include "core/SQLiteHelper.h"
#include "core/SpriteDownloader.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "engine/Engine.h"

namespace {

std::string makeTemporaryFolder() {
  std::error_code ignored;
  std::string folder = std::filesystem::temp_directory_path(ignored) / "korvessa-XXXXXX";
  if (!mkdtemp(folder.data())) {
    std::perror("cannot make a writable folder");
    std::exit(EXIT_FAILURE);
  }
  return folder;
}

}  // namespace

HeadlessSession::HeadlessSession(engine::EngineSetup setup)
    : setup_(std::move(setup)), folder_(makeTemporaryFolder()) {
  setup_.assetRoot = ASSET_ROOT;
  setup_.writableFolder = folder_;
  start();
}

HeadlessSession::~HeadlessSession() {
  stop();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void HeadlessSession::restart() {
  stop();
  start();
}

void HeadlessSession::start() {
  engine::start(setup_);
  GameApplication::addMyCustomeSearchPath();
}

void HeadlessSession::stop() {
  engine::stop();
  PluginHelper::resetInstance();
  SpriteDownloader::resetInstance();
  SQLiteHelper::resetInstance();
  UserDataController::resetInstance();
  UserModel::resetInstance();
}
