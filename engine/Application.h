#pragma once

namespace engine {

// What the engine asks of the program it runs. All calls come on the engine thread.
class Application {
 public:
  virtual ~Application() = default;

  // Sets the screen up and runs the first scene; false when the program cannot start.
  virtual bool onLaunch() = 0;
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
  // Called before the launch, to choose the attributes of the drawing context.
  virtual void chooseContextAttributes() = 0;
};

}  // namespace engine
