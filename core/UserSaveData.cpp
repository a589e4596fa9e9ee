/*
 * Turns the player's settings into a flat JSON object and back, with one set of key constants
 * shared by the three public functions. freshInstall() builds the starting document, write() saves
 * a model under the same keys, and read() loads such text into a model, replacing a theme or
 * language it does not accept. The day stamp links the last two: write() takes it from the clock,
 * and read() compares it with the clock again to decide whether the daily gift is due.
 */
#include "core/UserSaveData.h"

#include <algorithm>
#include <cstddef>

#include "core/BoardTypes.h"
#include "core/DateUtils.h"
#include "core/JsonReader.h"
#include "core/JsonWriter.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/platform/Log.h"

namespace {

// These strings are the stored format itself, spelling included. Renaming one makes read() miss
// the value in documents already saved and treat it as absent.
constexpr char kSoundFx[] = "isSoundFx";
constexpr char kMusic[] = "isMusic";
constexpr char kVibrate[] = "isVabrate";
constexpr char kSkin[] = "skin";
constexpr char kLanguage[] = "LANGUAGE_KEY";
constexpr char kUserId[] = "USER_ID";
constexpr char kCoin[] = "COIN_KEY";
constexpr char kShowCount[] = "SHOW_COUNT_KEY";
constexpr char kAppCheck[] = "APP_CHECK_KEY";
constexpr char kLastDay[] = "lastDay";
constexpr char kLastMonth[] = "lastMonth";
constexpr char kLastYear[] = "lastYear";
constexpr char kFollowing[] = "FOLLOWING_KEY";
constexpr char kFollowingNames[] = "NAME_FOLLOWING_KEY";
constexpr char kDragDrop[] = "DRAG_DROP_KEY";
constexpr char kChangeNameReward[] = "CHANGE_NAME_REWARD_KEY";
constexpr char kSocialAvatarReward[] = "SOCIAL_AVATAR_REWARD_KEY";
constexpr char kCountryCode[] = "COUNTRY_CODE_KEY";
constexpr char kSocialLogin[] = "SOCIAL_LOGIN_KEY";
constexpr char kChat[] = "CHAT_KEY";

constexpr int kDefaultTheme = 1;
constexpr int kFreshInstallCoins = 8;
// Given by read() when the coin key is absent. freshInstall() writes its own 8 under that key, so
// a new document never ends up with this 5.
constexpr int kCoinsWithoutKey = 5;

// A number that is no theme costs the player only the theme: it is logged and replaced by 1, and
// the rest of the document still loads.
int readTheme(const JsonReader& json) {
  const int theme = json.unsignedNumber(kSkin);
  if (isBoardTheme(theme)) return theme;
  engine::log("settings", "no board theme " + cuti::doubleToString(theme) + "; using the first");
  return kDefaultTheme;
}

// The number is cast to the enum only after it has matched one of the two languages. A further
// language has to be added to this test too, or its saved choice reads back as English.
GAME_LANGUAGE readLanguage(const JsonReader& json) {
  const int language = json.number(kLanguage);
  if (language == LANGUAGE_ENGLISH || language == LANGUAGE_VIETNAMESE) {
    return static_cast<GAME_LANGUAGE>(language);
  }
  engine::log("settings", "no language " + cuti::doubleToString(language) + "; using English");
  return LANGUAGE_ENGLISH;
}

// Compares the stamp as text, part by part, so it relies on write() using the same three DateUtils
// calls. A difference in either direction counts: a clock set back by a day also makes the gift
// due.
bool isWrittenToday(const JsonReader& json) {
  return json.text(kLastDay) == DateUtils::getToDayDay() &&
         json.text(kLastMonth) == DateUtils::getToDayMonth() &&
         json.text(kLastYear) == DateUtils::getToDayYear();
}

void readFollowing(const JsonReader& json, UserModel& model) {
  const auto uids = json.texts(kFollowing);
  const auto names = json.texts(kFollowingNames);
  // The lists pair up by index and the shorter one sets the count: 3 ids with 2 names add 2
  // entries. An element without a value becomes empty text instead of being skipped, which keeps
  // the later pairs aligned.
  for (std::size_t i = 0; i < std::min(uids.size(), names.size()); ++i) {
    model.addFollowing(uids[i].value_or(""), names[i].value_or(""));
  }
}

}  // namespace

std::string UserSaveData::freshInstall() {
  JsonWriter json;
  json.flag(kSoundFx, true);
  json.flag(kMusic, false);
  json.flag(kVibrate, true);
  json.number(kSkin, kDefaultTheme);
  json.number(kLanguage, LANGUAGE_ENGLISH);
  json.text(kUserId, "");
  json.number(kCoin, kFreshInstallCoins);
  json.number(kShowCount, 0);
  json.flag(kAppCheck, true);
  // On a clock past the year 2000 this stamp cannot be today's, so the first read() of the
  // document reports the gift as due.
  json.text(kLastDay, "1");
  json.text(kLastMonth, "1");
  json.text(kLastYear, "2000");
  json.texts(kFollowing, {});
  json.texts(kFollowingNames, {});
  // Written as false on purpose of the format: read() turns dragging on when this key is absent.
  json.flag(kDragDrop, false);
  json.flag(kChangeNameReward, false);
  json.flag(kSocialAvatarReward, false);
  json.text(kCountryCode, "");
  json.flag(kSocialLogin, false);
  json.flag(kChat, true);
  return json.finish();
}

std::string UserSaveData::write(const UserModel& model) {
  JsonWriter json;
  json.flag(kSoundFx, model.getIsSoundFx());
  json.flag(kMusic, model.getIsMusic());
  json.flag(kVibrate, model.getIsVibrate());
  json.number(kSkin, model.getBoardType());
  json.number(kCoin, model.getCoin());
  json.number(kShowCount, model.getShowCount());
  json.number(kLanguage, model.getLanguage());
  json.text(kUserId, model.getUserID());
  json.flag(kAppCheck, model.getIsAppCheck());
  json.flag(kDragDrop, model.getIsDrag());
  json.flag(kChangeNameReward, model.getChangeNameRewarded());
  json.flag(kSocialAvatarReward, model.getSocialAvatarRewarded());
  json.text(kCountryCode, model.getCountryCode());
  json.flag(kSocialLogin, model.getSocialLogin());
  json.flag(kChat, model.getIsChatEnabled());
  // Any save stamps the current day, so a read() later on that day reports no gift.
  json.text(kLastDay, DateUtils::getToDayDay());
  json.text(kLastMonth, DateUtils::getToDayMonth());
  json.text(kLastYear, DateUtils::getToDayYear());
  json.texts(kFollowing, model.getFollowing());
  json.texts(kFollowingNames, model.getFriendNames());
  return json.finish();
}

void UserSaveData::read(const std::string& document, UserModel& model) {
  const JsonReader json(document);
  // A key counts as never written only when its name is nowhere in the text, parsed or not.
  const auto lacks = [&](const char* key) { return document.find(key) == std::string::npos; };

  model.setIsSoundFx(json.flag(kSoundFx));
  model.setIsMusic(json.flag(kMusic));
  model.setIsVibrate(json.flag(kVibrate));
  model.setBoardType(readTheme(json));
  model.setUserID(json.text(kUserId));
  model.setLanguage(readLanguage(json));
  // An absent key gives 5 coins, while a stored 0 stays 0.
  model.setCoin(lacks(kCoin) ? kCoinsWithoutKey : json.number(kCoin));
  // For this flag and the next two, absent means true and a stored false survives. The other flags
  // take whatever flag() answers for an absent key.
  model.setIsAppCheck(lacks(kAppCheck) || json.flag(kAppCheck));
  model.setIsDrag(lacks(kDragDrop) || json.flag(kDragDrop));
  model.setIsChatEnabled(lacks(kChat) || json.flag(kChat));
  model.setChangeNameRewarded(json.flag(kChangeNameReward));
  model.setSocialAvatarRewarded(json.flag(kSocialAvatarReward));
  model.setCountryCode(json.text(kCountryCode));
  model.setSocialLogin(json.flag(kSocialLogin));
  model.setShowCount(json.unsignedNumber(kShowCount));
  model.setIsDailyGift(!isWrittenToday(json));
  readFollowing(json, model);
}
