#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/DownloadDelegate.h"
#include "core/GameDelegate.h"
#include "core/GameModes.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"

// The list of followed players. Each row asks the host where its player is and then shows a dot
// and, for a player in a room, a button to watch it or to take its free seat; once every row has
// its answer the players in a room move to the top. Each request carries a number that no earlier
// load of the run used, so an answer to a request of an earlier load cannot land on a row of this
// one.
class FollowingScene : public engine::ColorLayer,
                       public GameDelegate,
                       public PopUpDelegate,
                       public DownloadDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;
  static constexpr char kLoadingSpinner[] = "NAME_LOADING";
  static constexpr char kStatusDot[] = "STATUS_DOT";
  static constexpr int kEmptyListTag = 43707;

  // Also makes a failed join reported later come back to this list.
  static engine::Scene* createScene();

  void loadLayer();
  void reloadPages();
  void addUser(const std::string& uid, const std::string& name);
  // The host's answer to the row's request number; a room id of 3 bytes or more is a room.
  void syncPlayStatus(int row, const std::string& roomId, int isBlind, TIME_MODE timeMode,
                      const std::string& seat);
  void syncFullUserInfo(const std::string& uid, const std::string& name, int elo, int wins,
                        int losses, int blindElo, int blindWins, int blindLosses);
  void onFailToJoin();
  void startAvatarLoading();
  // Swaps the places and tags of the rows tagged a and b.
  void swapCellPos(int a, int b);

  // Reports
  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override;
  void onSpriteDownloaded(engine::Sprite* sprite) override;

  // The back key
  void onFirstKeyClick() override;
  void onDoubleKey() override {}

 protected:
  FollowingScene() = default;

  bool init() override;
  void onEnter() override;

 private:
  struct RoomStatus {
    std::string roomId;
    int isBlind;
    TIME_MODE timeMode;
    std::string seat;
  };

  void addHeader(engine::Sprite& topBar);
  void addEmptyLabel();
  void addStatusButton(engine::Button& row, const RoomStatus& status);
  void sortRowsInRoomFirst();
  void openProfile(const std::string& uid, const std::string& name);
  void askToUnfollow(const std::string& uid, const std::string& name, engine::Button& row);
  void onStatusButton(const RoomStatus& status);
  void leave();
  bool hasProfileOpen() const;
  engine::Button* rowTagged(int tag) const;

  engine::Size visibleSize_;
  int rowCount_ = 0;
  engine::Retained<engine::Sprite> listBackground_;
  engine::Retained<engine::ScrollView> rowList_;
  std::vector<bool> inRoomFlags_;
  int pendingStatusCount_ = 0;
  std::string unfollowUid_;
  engine::Retained<engine::Button> unfollowRow_;
  int playCount_ = 0;
  // The rows of this load still awaiting the answer to their request number.
  std::map<int, engine::Retained<engine::Button>> awaitedRows_;
};
