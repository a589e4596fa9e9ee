#pragma once

// What a screen or popup does about the back key.
class GameDelegate {
 public:
  virtual ~GameDelegate() = default;

  virtual void onFirstKeyClick() = 0;
  // Every further press within a second of the first.
  virtual void onDoubleKey() = 0;
};
