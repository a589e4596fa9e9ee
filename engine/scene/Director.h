#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

// Bits of each channel and buffer of the drawing context.
struct ContextAttributes {
  int redBits = 5;
  int greenBits = 6;
  int blueBits = 5;
  int alphaBits = 0;
  int depthBits = 16;
  int stencilBits = 0;
  int multisamples = 0;
};

// The view onto the screen and the state of the frame loop.
class Director {
 public:
  explicit Director(Size screenPixels);

  // The view
  void openView(std::string name);
  const std::optional<std::string>& viewName() const { return viewName_; }
  void setContextAttributes(const ContextAttributes& attributes) { context_ = attributes; }
  const ContextAttributes& contextAttributes() const { return context_; }

  // Design units
  // The design's width fills the screen; the visible height follows the screen's proportions.
  void fitDesignToWidth(Size design);
  // The screen's size in pixels until a design is fitted.
  Size visibleSize() const { return visibleSize_; }
  float pixelsPerUnit() const { return screenPixels_.width / visibleSize_.width; }
  Rect safeArea() const { return safeArea_.value_or(Rect{{}, visibleSize_}); }
  void setSafeArea(const Rect& area) { safeArea_ = area; }

  // The frame loop
  float frameInterval() const { return frameInterval_; }
  void setFrameInterval(float seconds) { frameInterval_ = seconds; }
  bool areStatisticsShown() const { return areStatisticsShown_; }
  void showStatistics(bool shown) { areStatisticsShown_ = shown; }
  bool areFramesPaused() const { return areFramesPaused_; }
  void pauseFrames() { areFramesPaused_ = true; }
  void resumeFrames() { areFramesPaused_ = false; }
  // No frame runs after the current one; the host closes the app when it sees this.
  void endApplication() { hasEnded_ = true; }
  bool hasEnded() const { return hasEnded_; }

 private:
  Size screenPixels_;
  Size visibleSize_;
  std::optional<Rect> safeArea_;
  std::optional<std::string> viewName_;
  ContextAttributes context_;
  float frameInterval_ = 1.0f / 30;
  bool areStatisticsShown_ = true;
  bool areFramesPaused_ = false;
  bool hasEnded_ = false;
};

}  // namespace engine
