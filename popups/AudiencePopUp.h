#pragma once

#include <string>
#include <vector>

#include "core/DownloadDelegate.h"
#include "core/GameDelegate.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"

class ChessUser;

// The spectators of the room, one row each, that the host reports after the opener asked for
// them; a row opens that spectator's card, which the host's full profile then fills. The opener
// adds the list under kNodeName, where the host's answers find it. It reports to nobody.
class AudiencePopUp : public engine::Layer, public GameDelegate, public DownloadDelegate {
 public:
  static constexpr char kNodeName[] = "AUDIENCE_LAYER";
  static constexpr float kGlobalZOrder = 999;
  static constexpr char kLoadingSpinner[] = "USER_INFO_LOADING";
  static constexpr int kFrameTag = 1235;
  static constexpr float kRowHeight = 120;
  // The host's count is not trusted further: no room has more spectators worth a row each.
  static constexpr int kMostRows = 500;

  static AudiencePopUp* create();
  // Builds one and adds it to the screen as every opener does; null when it cannot be built.
  static AudiencePopUp* openOn(engine::Node& screen);

  // False when a picture is missing.
  bool loadLayer();

  // The host's batch of spectators: a uid of 2 bytes or fewer ends it.
  void addAnAudience(const std::string& uid, const std::string& name);
  // Draws the rows afresh: the count rows, at most kMostRows, named from the list given.
  void showAudiences(int count, const std::vector<std::string>& names);
  // The host's full profile, for the card opened from a row.
  void syncFullUserInfo(const std::string& uid, const std::string& name,
                        const std::string& photoUrl, int elo, int wins, int losses, int blindElo,
                        int blindWins, int blindLosses, bool flag);
  void onSpriteDownloaded(engine::Sprite* sprite) override;

  // The back key. A second press within the window ends the application.
  void onFirstKeyClick() override {}
  void onDoubleKey() override;

  // Nothing calls these; the list asks the user model about refusals.
  void layerAutoShow();
  void startAvatarLoading();
  void copyRejectedPlayers(const std::vector<std::string>& uids) { rejectedPlayers_ = uids; }
  bool didPlayerRejected(const std::string& uid) const;

  // Fields; the list itself reads only the number of rows.
  virtual ChessUser* getUser() const { return user_; }
  virtual void setUser(ChessUser* value) { user_ = value; }
  virtual engine::Sprite* getAvatar() const { return avatar_.get(); }
  virtual void setAvatar(engine::Sprite* value) { avatar_ = value; }
  virtual PopUpDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(PopUpDelegate* value) { delegate_ = value; }
  virtual std::string getOtherUid() const { return otherUid_; }
  virtual void setOtherUid(std::string value) { otherUid_ = std::move(value); }
  virtual bool getIsAutoShow() const { return isAutoShow_; }
  virtual void setIsAutoShow(bool value) { isAutoShow_ = value; }
  virtual int getAudienceNum() const { return audienceNum_; }
  virtual void setAudienceNum(int value) { audienceNum_ = value; }

  AudiencePopUp(const AudiencePopUp&) = delete;
  AudiencePopUp& operator=(const AudiencePopUp&) = delete;

 protected:
  AudiencePopUp();

  bool init() override;

 private:
  bool addFrame();
  void addScrollView();
  void startLoading();
  void addRow(int index, const std::string& uid, const std::string& name);
  void openProfile(const std::string& uid, const std::string& name);
  engine::Size frameSize() const { return cardFrame_->size(); }

  ChessUser* user_ = nullptr;
  engine::Retained<engine::Sprite> avatar_;
  PopUpDelegate* delegate_ = nullptr;
  std::string otherUid_;
  bool isAutoShow_ = false;
  int audienceNum_ = 0;
  engine::Size visibleSize_;
  engine::Retained<engine::Sprite> cardFrame_;
  engine::Retained<engine::ColorLayer> dimLayer_;
  engine::Retained<engine::ScrollView> scrollView_;
  std::vector<std::string> pendingNames_;
  std::vector<std::string> pendingUids_;
  std::vector<std::string> rejectedPlayers_;
};
