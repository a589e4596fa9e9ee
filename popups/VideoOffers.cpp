/*
 * Puts the rewarded-video questions on a parent node in the user's language and passes the request
 * itself to the host bridge. A question only asks: its answer goes to the delegate given, which
 * then calls watchOrWait() to start the video or show how long to wait.
 */
#include "popups/VideoOffers.h"

#include "bridge/PluginHelper.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/scene/Node.h"
#include "popups/ConfirmPopUp.h"

namespace {

// The choice is between two wordings, so every language other than English gets the Vietnamese
// one.
bool isEnglish() { return UserModel::getInstance()->getLanguage() == LANGUAGE_ENGLISH; }

void addVideoQuestion(engine::Node& parent, PopUpDelegate* delegate, bool isRose,
                      const std::string& title, const std::string& message, int zOrder = 0) {
  ConfirmPopUp* offer = ConfirmPopUp::create();
  // Without a popup no question appears, and the delegate gets no answer to wait for.
  if (!offer) return;
  offer->setIsRoseItem(isRose);
  offer->setYesType(CONFIRM_WATCH_VIDEO);
  offer->addInfo(title, message, false);
  offer->setPopUpDelegate(delegate);
  parent.attach(offer, zOrder);
}

}  // namespace

void VideoOffers::addCoinOffer(engine::Node& parent, PopUpDelegate* delegate, int coins,
                               int zOrder) {
  const std::string n = cuti::doubleToString(coins);
  if (isEnglish()) {
    addVideoQuestion(parent, delegate, false, "More Coin", "Watch a video to get\n" + n + " coins",
                     zOrder);
  } else {
    addVideoQuestion(parent, delegate, false, "Nhận Xu", "Xem video nhận " + n + " xu", zOrder);
  }
}

void VideoOffers::addRoseOffer(engine::Node& parent, PopUpDelegate* delegate) {
  const std::string n = cuti::doubleToString(kRosesPerVideo);
  if (isEnglish()) {
    addVideoQuestion(parent, delegate, true, "Free rose",
                     "Watch a video to get\n" + n + " roses to remove ad");
  } else {
    addVideoQuestion(parent, delegate, true, "Hoa hồng",
                     "Xem video nhận " + n + " bông hồng để tắt quảng cáo");
  }
}

bool VideoOffers::watchOrWait(engine::Node& parent) {
  const float minutes = PluginHelper::getInstance()->showRewardedVideoAd();
  // A negative result means the request went through; zero or more is the wait in minutes. So -1
  // returns true with no message, while 2.5 shows a wait of 2 minutes and 30 seconds.
  if (minutes < 0) return true;
  ConfirmPopUp* message = ConfirmPopUp::create();
  // Still false, since no video was asked for; the caller's answer does not depend on whether the
  // message could be shown.
  if (!message) return false;
  message->setYesType(CONFIRM_INFO);
  message->addMessage(waitMessage(minutes, UserModel::getInstance()->getLanguage()), "", -1);
  parent.attach(message);
  return false;
}

std::string VideoOffers::waitMessage(float minutes, GAME_LANGUAGE language) {
  const int m = static_cast<int>(minutes);
  // The fraction left after the whole minutes, turned into seconds: 2.75 gives 2 and 0.75 * 60 =
  // 45. Cutting keeps the seconds below 60 for a wait that is not negative, so 1.995 reads 1 min,
  // 59 sec.
  const int s = static_cast<int>((minutes - m) * 60);
  const std::string mm = cuti::doubleToString(m);
  const std::string ss = cuti::doubleToString(s);
  if (language == LANGUAGE_ENGLISH) return "Please watch after \n " + mm + " min, " + ss + " sec!";
  return "Bạn vui lòng xem tiếp \n sau " + mm + " phút, " + ss + " giây!";
}
