#pragma once

#include <vector>

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Sprite.h"

// The board theme screen, pushed over the settings screen: the eight themes as thumbnails in a
// scroll view, the current one marked. A tap makes the theme current and shows it large for a
// moment; leaving stores the settings and pops the screen.
class BoardSettingScene : public engine::ColorLayer, public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::None;
  static constexpr char kSelectionMark[] = "BOARD_SELECTION_MARK";
  static constexpr int kThemeCount = 8;

  static engine::Scene* createScene();

  void loadLayer();
  // The thumbnail's tag is its theme.
  void onBoardSelected(engine::Sprite& thumbnail, bool withPreview);
  void showBoardPreview(int theme, float seconds);

  // The back key
  void onFirstKeyClick() override;
  void onDoubleKey() override {}

 protected:
  BoardSettingScene() = default;

  bool init() override;

 private:
  void addThumbnails(engine::Node& content, float panelWidth);
  void scaleForTablet(engine::Sprite& topBar, engine::Sprite& panel);

  engine::Size visibleSize_;
  // Index k holds theme k + 1.
  std::vector<engine::Retained<engine::Sprite>> boardThumbs_;
  int selectedTheme_ = -1;
};
