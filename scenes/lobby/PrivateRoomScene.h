#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameDelegate.h"
#include "core/GameModes.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "scenes/lobby/DigitKeypad.h"

class UserModel;

// Private rooms. The upper half creates a room under a new six-digit number (variant, four random
// digits, the creator's clock); the lower half joins one by its number, typed or pasted, and reads
// the variant and the clock back from its digits. The host's answers open the game scene directly.
// One request at a time: while a creation or a join is pending the variant buttons, OK and paste
// do nothing, so the one answer opens the room that was asked for.
class PrivateRoomScene : public engine::ColorLayer, public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Name;
  static engine::Scene* createScene();

  void loadLayer() {}
  void loadLayer2();
  void onOkBtn();

  // The host's answers
  void onRoomCreated();
  // A text longer than 2 bytes is the room's key; anything shorter means no room.
  void onPrivateRoomResult(const std::string& text);

  // The back key does nothing here.
  void onFirstKeyClick() override {}
  void onDoubleKey() override {}

 protected:
  PrivateRoomScene() = default;

  bool init() override;

 private:
  enum class Request { None, Creation, Join };

  void addHomeButton();
  void addTitles();
  void addCreateHalf(float subtitleBottom, float subtitleHeight);
  void addJoinHalf();
  void addPasteButton();
  void chooseClock(PRIVATE_TIME_MODE clock);
  void createRoom(GAME_MODE variant);
  void pasteRoomNumber();

  engine::Size visibleSize_;
  engine::Retained<engine::Sprite> roomBackground_;
  UserModel* model_ = nullptr;
  engine::Retained<engine::Layer> buttonLayer_;
  // The keypad holds the typed digits, the input label and the join spinner.
  std::unique_ptr<DigitKeypad> keypad_;
  // Each private mode's code and the label of its button.
  std::vector<std::pair<int, engine::Retained<engine::Label>>> timeModeLabels_;
  engine::Retained<engine::Sprite> createSpinner_;
  // The request whose answer the screen waits for.
  Request pending_ = Request::None;
};
