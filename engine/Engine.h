#pragma once

#include <string>

#include "engine/EngineSetup.h"
#include "engine/actions/ActionRunner.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/ReleasePool.h"
#include "engine/cache/AnimationCache.h"
#include "engine/cache/FontCache.h"
#include "engine/cache/SpriteFrameCache.h"
#include "engine/cache/TextureCache.h"
#include "engine/input/EventBus.h"
#include "engine/input/InputRouter.h"
#include "engine/platform/AudioPlayer.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/WorkQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneStack.h"

// The engine's root: one engine runs in a process, between start() and stop(). Only log() and
// Scheduler::post() may be used from another thread than the one that runs the frames.
namespace engine {

class Application;

// Starting
void start(EngineSetup setup);
bool isStarted();
bool launch(Application& application);
// Destroys every scene and service. A phone never stops its engine; tests and tools do.
void stop();

// One frame, unless the director has paused the frames or ended the application. The order of its
// work is fixed and game code relies on it:
//   1. the pending scene change,
//   2. the posted functions, in the order posted,
//   3. per-frame updates, in the order started,
//   4. timers, likewise,
//   5. actions, likewise,
//   6. the release pool is drained.
// Work added for a later step is done in this frame; for the same or an earlier one, in the next.
void runFrame(float seconds);

// Drawing, only on request. Saves the running scene as an opaque PNG; false, logged, on failure.
bool screenshot(const std::string& path);

// Services
ActionRunner& actionRunner();
AnimationCache& animations();
AudioPlayer& audio();
Clock& clock();
Device& device();
Director& director();
EventBus& events();
FileSystem& files();
FontCache& fonts();
HostBridge& host();
HttpClient& http();
InputRouter& input();
KeyValueStore& store();
RandomDevice& randomDevice();
ReleasePool& releasePool();
Renderer& renderer();
SceneStack& scenes();
Scheduler& scheduler();
SpriteFrameCache& spriteFrames();
TextureCache& textures();
WorkQueue& workQueue();

// Hands one line to the setup's sink. Lines from several threads reach it one at a time.
void writeToLogSink(const std::string& tag, const std::string& text);

}  // namespace engine
