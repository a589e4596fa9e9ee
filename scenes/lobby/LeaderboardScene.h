#pragma once

#include <string>

#include "core/DownloadDelegate.h"
#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"

// The daily Elo list of either variant, its top 10 or the user's league, as the host sends it one
// row at a time. Each load keeps no more rows than its first one announces.
class LeaderboardScene : public engine::ColorLayer,
                         public GameDelegate,
                         public PopUpDelegate,
                         public DownloadDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static constexpr char kLoadingSpinner[] = "NAME_LOADING";

  // Also makes a failed join reported later come back to a list.
  static engine::Scene* createScene();

  void loadLayer();
  void reloadPages();
  void addEntry(const std::string& uid, const std::string& name, int elo, int total);
  void syncFullUserInfo(const std::string& uid, const std::string& name, int elo, int wins,
                        int losses, int blindElo, int blindWins, int blindLosses);
  void startAvatarLoading();

  // Reports
  void onPopUpClose(POPUP_TYPE /*type*/, POPUP_BUTTON_TYPE /*button*/) override {}
  void onSpriteDownloaded(engine::Sprite* sprite) override;

  // The back key
  void onFirstKeyClick() override;
  void onDoubleKey() override {}

 protected:
  LeaderboardScene() = default;

  bool init() override;
  void onEnter() override;

 private:
  void addHomeAndReload();
  void addVariantTabs(float homeY);
  void addRangeButtons();
  void addStar(engine::Node& row, int rank, const std::string& uid);
  void openProfile(const std::string& uid, const std::string& name, int rank);
  // The first row of a load sets the total; a row past it is dropped with a log line.
  bool isWithinAnnouncedTotal(int total);

  engine::Size visibleSize_;
  int rowCount_ = 0;
  engine::Retained<engine::Sprite> listBackground_;
  engine::Retained<engine::ScrollView> rowList_;
  engine::Retained<engine::Layer> buttonLayer_;
  // What the first row of this load announced.
  int announcedTotal_ = 0;
};
