#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/Clock.h"
#include "engine/platform/HostTransport.h"
#include "engine/platform/HttpRoute.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomDevice.h"

namespace engine {

// The device the engine starts on. The defaults are the real services.
struct EngineSetup {
  Size screenPixels{1440, 2560};
  std::string assetRoot;
  std::string writableFolder;

  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  std::shared_ptr<RandomDevice> random = std::make_shared<RandomDevice>();
  std::shared_ptr<HttpRoute> httpRoute = std::make_shared<HttpRoute>();
  std::shared_ptr<HostTransport> host;  // Without one, every host call is a miss.
  LogSink logSink = writeToStandardError;
};

}  // namespace engine
