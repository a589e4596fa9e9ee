#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

// Keeps the lines the engine logs, as "tag: text", whichever thread logs them. It must outlive
// the engine whose sink it is.
class LogRecorder {
 public:
  LogRecorder() = default;
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  engine::LogSink sink() {
    return [this](const std::string& tag, const std::string& text) {
      const std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(tag + ": " + text);
    };
  }
  std::vector<std::string> lines() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
};
