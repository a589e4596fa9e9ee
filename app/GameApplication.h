#pragma once

#include "engine/Application.h"

// The one object through which the engine drives the game: the launch, and the app leaving the
// screen and coming back.
class GameApplication : public engine::Application {
 public:
  // The engine's start hook: makes the process's application, in place of an earlier one.
  static GameApplication& createForProcess();
  // Null before the start hook.
  static GameApplication* current();

  ~GameApplication() override;

  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;
  void chooseContextAttributes() override;

  // From here on every asset is found by its bare file name.
  static void addMyCustomeSearchPath();
};
