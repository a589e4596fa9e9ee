#pragma once

#include <vector>

#include "core/GameDelegate.h"
#include "core/GameModes.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

class UserModel;

// The settings screen: the board theme's preview and the way to the theme screen, sound, drag
// input, the language and two web pages. Sound and drag act at once and are stored when the screen
// is left; a language change is stored at once and relabels the screen's four registered labels.
// The menu replaces itself by this screen, and leaving returns to a new menu.
class SettingScene : public engine::ColorLayer, public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::None;
  // The theme preview, refreshed whenever the screen shows again.
  static constexpr char kDemoBoard[] = "DEMO_BOARD";
  static constexpr char kPrivacyPolicyAddress[] = "https://korvessa.app/privacy-policy";
  static constexpr char kFanpageAddress[] = "https://korvessa.app/fanpage";

  static engine::Scene* createScene();

  void loadLayer();
  // Places the mark on the language's flag and, unless initial, switches to it.
  void languageSet(GAME_LANGUAGE language, bool initial);
  void onSoundTouch(engine::Button& button);
  void onDragTouch(engine::Button& button);
  void finishSetting();

  // The back key
  void onFirstKeyClick() override { finishSetting(); }
  void onDoubleKey() override {}

 protected:
  SettingScene() = default;

  bool init() override;
  void onEnter() override;

 private:
  engine::Label* addLabel(const std::string& text, engine::Point position);
  engine::Button* addButton(const std::string& picture, engine::Point anchor,
                            engine::Point position);
  void addTopBar();
  // Each returns the lowest widget it placed, which the next group stands under.
  const engine::Node& addThemeRow();
  const engine::Node& addSoundRow(const engine::Node& preview);
  void addDragRow(const engine::Node& soundSwitch);
  void addLanguageFlags();
  void addLinks();
  void scaleForTablet();

  engine::Size visibleSize_;
  bool isSoundOn_ = true;
  bool isDragOn_ = true;
  engine::Retained<engine::Sprite> settingPanel_;
  UserModel* model_ = nullptr;
  engine::Retained<engine::Button> englishFlag_;
  engine::Retained<engine::Button> vietnameseFlag_;
  engine::Retained<engine::Sprite> languageMark_;
  // The labels a language change rewrites, in order: the title, Skin, Sound, Drag & Drop.
  std::vector<engine::Retained<engine::Label>> languageLabels_;
  engine::Retained<engine::Sprite> topBar_;
};
