/*
 * Holds the engine's services in one heap object and hands out references to them. start() builds
 * that object, runFrame() drives its services in a fixed order, and stop() empties them before
 * deleting it. The accessors go through root(), so they work only between start() and stop().
 */
#include "engine/Engine.h"

#include <cassert>
#include <mutex>
#include <utility>

#include "engine/Application.h"

namespace engine {
namespace {

constexpr char kStoreFile[] = "key_value_store.db";

// Members are built in this order and destroyed in reverse, so each must stand below what its
// initializer uses: the setup comes before the director and files, files before the store, and the
// scheduler before the work queue and HTTP client.
struct Root {
  explicit Root(EngineSetup given) : setup(std::move(given)) {}

  EngineSetup setup;
  std::mutex logMutex;
  ReleasePool releasePool;
  Scheduler scheduler;
  ActionRunner actionRunner;
  Director director{setup.screenPixels};
  SceneStack scenes;
  InputRouter input;
  EventBus events;
  FileSystem files{setup.assetRoot, setup.writableFolder};
  KeyValueStore store{files.writableFolder() + kStoreFile};
  TextureCache textures;
  SpriteFrameCache spriteFrames;
  AnimationCache animations;
  FontCache fonts;
  Renderer renderer;
  AudioPlayer audio;
  Device device;
  HostBridge host{setup.host};
  WorkQueue workQueue{scheduler};
  HttpClient http{scheduler, setup.httpRoute};  // Last, so that its worker is the first to go.
};

Root* instance = nullptr;

Root& root() {
  assert(instance && "the engine is not started");
  return *instance;
}

}  // namespace

void start(EngineSetup setup) {
  assert(!instance);
  // The pointer is set only after the constructor has returned, so a service's constructor cannot
  // reach another one through the accessors.
  instance = new Root(std::move(setup));
}

bool isStarted() { return instance != nullptr; }

// A false answer undoes nothing: the engine stays started until stop() is called.
bool launch(Application& application) {
  application.chooseContextAttributes();
  return application.onLaunch();
}

void stop() {
  if (!instance) return;
  // Nodes unhook themselves from the services as they die, so they all go first.
  http().abandonAll();
  // Everything is emptied while the accessors still work. Functions still posted to the scheduler
  // are dropped without being run.
  workQueue().abandonAll();
  scenes().clear();
  input().forgetTouches();
  scheduler().clear();
  actionRunner().clear();
  releasePool().drain();
  // The pointer becomes null before the destructors run, so isStarted() is already false for them
  // and root() would assert.
  delete std::exchange(instance, nullptr);
}

void runFrame(float seconds) {
  // Tested once per frame: a pause made during the frame lets its remaining steps run. While
  // paused, posted functions are not lost but wait for the next frame that runs.
  if (director().areFramesPaused() || director().hasEnded()) return;
  scenes().applyPendingChange();
  scheduler().runPosted();
  scheduler().advance(seconds);
  actionRunner().advance(seconds);
  releasePool().drain();
}

bool screenshot(const std::string& path) {
  return renderer().drawRunningScene().saveAsPng(path, Image::Channels::Rgb);
}

ActionRunner& actionRunner() { return root().actionRunner; }
AnimationCache& animations() { return root().animations; }
AudioPlayer& audio() { return root().audio; }
Clock& clock() { return *root().setup.clock; }
Device& device() { return root().device; }
Director& director() { return root().director; }
EventBus& events() { return root().events; }
FileSystem& files() { return root().files; }
FontCache& fonts() { return root().fonts; }
HostBridge& host() { return root().host; }
HttpClient& http() { return root().http; }
InputRouter& input() { return root().input; }
KeyValueStore& store() { return root().store; }
RandomDevice& randomDevice() { return *root().setup.random; }
ReleasePool& releasePool() { return root().releasePool; }
Renderer& renderer() { return root().renderer; }
SceneStack& scenes() { return root().scenes; }
Scheduler& scheduler() { return root().scheduler; }
SpriteFrameCache& spriteFrames() { return root().spriteFrames; }
TextureCache& textures() { return root().textures; }
WorkQueue& workQueue() { return root().workQueue; }

void writeToLogSink(const std::string& tag, const std::string& text) {
  Root& engine = root();
  // The lock is held while the sink runs, so a sink must not log through this function itself.
  const std::lock_guard<std::mutex> lock(engine.logMutex);
  engine.setup.logSink(tag, text);
}

}  // namespace engine
