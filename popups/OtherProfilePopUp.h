#pragma once

#include <memory>
#include <string>

#include "core/GameDelegate.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "popups/PopUpDelegate.h"
#include "popups/ProfileButtonRow.h"

class ChessUser;

// The card that shows another player over the screen that opened it: picture, name, ratings, a
// follow button and a row of close, start and next-table buttons, or the challenge a spectator
// sent or received. The opener adds it under kNodeName, where the host's answers find it. Each
// button reports POPUP_TYPE_PROFILE to the delegate, when one is set, and then removes the card.
class OtherProfilePopUp : public engine::Layer, public GameDelegate {
 public:
  static constexpr char kNodeName[] = "OPPONENT_PROFILE_POPUP";
  static constexpr char kLoadingSpinner[] = "USER_INFO_LOADING";
  static constexpr char kStatsElement[] = "STATS_ELEMENT";
  static constexpr char kSendChallengeElement[] = "SEND_CHALLENGE_ELEMENT";
  static constexpr char kChallengeTitle[] = "CHALLENGE_TITLE";
  static constexpr int kFrameTag = 1235;
  static constexpr int kCloseTag = ProfileButtonRow::kCloseTag;
  static constexpr int kStartTag = ProfileButtonRow::kStartTag;
  static constexpr int kNextTag = ProfileButtonRow::kNextTag;
  static constexpr int kFollowTag = 1237;
  // A follow is accepted while fewer players than this are followed.
  static constexpr int kMaxFollowing = 30;
  // The game of a challenge.
  static constexpr int kNormalGame = 0;
  static constexpr int kBlindGame = 1;

  // Set the shown player's uid before loadLayer().
  static OtherProfilePopUp* create();
  ~OtherProfilePopUp() override;

  // Building. The card keeps its own copy of the record, so the opener's may live only for the
  // call; without an avatar the card shows the placeholder picture.
  void loadLayer(ChessUser* user, engine::Sprite* avatar);
  void layerAutoShow();
  void hideNextBtn();
  void startLoading();
  void startAvatarLoading();
  void syncAvatar(engine::Sprite* sprite);
  void enableFollowing();
  void updateAvatar();

  // The host's profile answers. An answer for another player than the card's is ignored.
  void syncShortInfo(const std::string& uid, const std::string& name, int elo, int wins,
                     int losses);
  void syncFullInfo(const std::string& uid, const std::string& name, int elo, int wins, int losses,
                    int blindElo, int blindWins, int blindLosses);

  // Challenges: the sender's buttons and titles, and the receiver's answer.
  void addChallengeBtns();
  void removeChallengeBtns();
  void addReplyWaitingTitle();
  void addRejectTitle();
  void addChallengeTitle(int gameType);
  void addChallengeConfirm(const std::string& uid, int gameType);

  // The back key. A second press within the window ends the application, answering a received
  // challenge first as its Back does.
  void onFirstKeyClick() override {}
  void onDoubleKey() override;

  // Fields
  virtual ChessUser* getUser() const { return user_.get(); }
  virtual void setUser(ChessUser* value);
  virtual engine::Sprite* getAvatar() const { return avatar_.get(); }
  virtual void setAvatar(engine::Sprite* value) { avatar_ = value; }
  virtual PopUpDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(PopUpDelegate* value) { delegate_ = value; }
  virtual std::string getOtherUid() const { return otherUid_; }
  virtual void setOtherUid(std::string value) { otherUid_ = std::move(value); }
  virtual std::string getOtherName() const { return otherName_; }
  virtual void setOtherName(std::string value) { otherName_ = std::move(value); }
  virtual bool getIsAutoShow() const { return isAutoShow_; }
  virtual void setIsAutoShow(bool value) { isAutoShow_ = value; }
  virtual std::string getChallengerID() const { return challengerID_; }
  virtual void setChallengerID(std::string value) { challengerID_ = std::move(value); }
  virtual int getChallengGameType() const { return challengGameType_; }
  virtual void setChallengGameType(int value) { challengGameType_ = value; }

  OtherProfilePopUp(const OtherProfilePopUp&) = delete;
  OtherProfilePopUp& operator=(const OtherProfilePopUp&) = delete;

 protected:
  OtherProfilePopUp() = default;

  bool init() override;

 private:
  bool addAvatarAndFollow();
  void addNameAndStats(const ChessUser& user);
  bool addButtonRow();
  struct StatsColumn {
    // Of the frame's width.
    float left;
    const char* redIcon;
    const char* greenIcon;
    float iconScale;
  };
  // One game's column of the full profile, headed by its two icons.
  void addStatsColumn(const StatsColumn& column, int elo, int wins, int losses,
                      engine::Retained<engine::Sprite>& redIcon,
                      engine::Retained<engine::Sprite>& greenIcon);
  void onFollow();
  void addFollowedTick();
  void showFollowLimit();
  // Reports the button, when there is a delegate, and leaves.
  void close(POPUP_BUTTON_TYPE button);
  void sendChallenge(int gameType);
  void answerChallenge(POPUP_BUTTON_TYPE button);
  // A title bar standing on the frame's top edge, with its label; both get the name.
  engine::Label* addTitleBar(const std::string& text, const std::string& name = "");
  void stepWaitingDots(engine::Label& label);
  engine::Node* frameChildTagged(int tag) const;
  engine::Size frameSize() const;

  std::unique_ptr<ChessUser> user_;
  engine::Retained<engine::Sprite> avatar_;
  PopUpDelegate* delegate_ = nullptr;
  std::string otherUid_;
  std::string otherName_;
  bool isAutoShow_ = false;
  std::string challengerID_;
  int challengGameType_ = 0;
  // The card answers a received challenge: Play or Back, and no close.
  bool isChallengeReceived_ = false;
  engine::Size visibleSize_;
  engine::Retained<engine::Label> nameLabel_;
  engine::Retained<engine::Sprite> cardFrame_;
  engine::Retained<engine::ColorLayer> dimLayer_;
  engine::Retained<engine::Sprite> chessRedIcon_;
  engine::Retained<engine::Sprite> blindRedIcon_;
  engine::Retained<engine::Sprite> chessGreenIcon_;
  engine::Retained<engine::Sprite> blindGreenIcon_;
  int waitingDots_ = 0;
  std::string waitingText_;
};
