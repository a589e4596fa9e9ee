/*
 * Runs the engine on a temporary folder that is made at construction and removed at destruction.
 * start() and stop() pair the engine's calls with the hooks, and restart() runs both, so the next
 * run reads the current setup but keeps the folder.
 */
#include "host/HeadlessEngine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace {

namespace fs = std::filesystem;

std::string makeTemporaryFolder() {
  std::error_code ignored;
  std::string folder = fs::temp_directory_path(ignored) / "korvessa-XXXXXX";
  // mkdtemp() replaces the X's in place, so the string then holds the real path.
  if (!mkdtemp(folder.data())) {
    std::perror("cannot make a writable folder");
    std::exit(EXIT_FAILURE);
  }
  return folder;
}

// Every folder of the asset tree, so that an asset is found by its bare name.
std::vector<std::string> assetFolders() {
  std::vector<std::string> folders;
  std::error_code error;
  // An error ends the walk and keeps the folders found so far.
  for (fs::recursive_directory_iterator entry(ASSET_ROOT, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_directory()) folders.push_back(fs::relative(entry->path(), ASSET_ROOT).string());
  }
  // Directory order is unspecified; sorting makes the search order repeatable.
  std::sort(folders.begin(), folders.end());
  return folders;
}

}  // namespace

HeadlessEngine::HeadlessEngine(engine::EngineSetup setup, Hooks hooks)
    : setup_(std::move(setup)), hooks_(std::move(hooks)), folder_(makeTemporaryFolder()) {
  // These two replace whatever the caller's setup held.
  setup_.assetRoot = ASSET_ROOT;
  setup_.writableFolder = folder_;
  start();
}

HeadlessEngine::~HeadlessEngine() {
  stop();
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void HeadlessEngine::restart() {
  stop();
  start();
}

void HeadlessEngine::start() {
  engine::start(setup_);
  engine::files().setSearchFolders(assetFolders());
  if (hooks_.afterStart) hooks_.afterStart();
}

void HeadlessEngine::stop() {
  engine::stop();
  if (hooks_.afterStop) hooks_.afterStop();
}
