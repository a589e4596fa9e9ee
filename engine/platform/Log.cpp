/*
 * Picks the target anew for each line: writeToLogSink while isStarted() holds, otherwise stderr,
 * where tag "render" prints as "[render] text".
 */
#include "engine/platform/Log.h"

#include <cstdio>

#include "engine/Engine.h"

namespace engine {

void log(const std::string& tag, const std::string& text) {
  if (isStarted()) {
    writeToLogSink(tag, text);
  } else {
    writeToStandardError(tag, text);
  }
}

void writeToStandardError(const std::string& tag, const std::string& text) {
  std::fprintf(stderr, "[%s] %s\n", tag.c_str(), text.c_str());
}

}  // namespace engine
