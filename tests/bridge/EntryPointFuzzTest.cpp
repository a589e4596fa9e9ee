// Random and hostile calls of the plain handlers behind every native entry point, on every kind of
// running screen, before any screen and between a screen's replacement and its first frame. A run
// passes when nothing crashes (the sanitizer build turns any fault into one) and every stored
// document still loads afterwards.
//
// Forty seeds of 25,000 calls each make a million, in ctest cases small enough to spread over the
// cores. ENTRY_POINT_FUZZ_CALLS sets the calls of each seed instead.

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "app/GameApplication.h"
#include "bridge/AccountEvents.h"
#include "bridge/SignInAnswer.h"
#include "core/JsonReader.h"
#include "core/MainLayer.h"
#include "core/UserModel.h"
#include "core/UserSaveData.h"
#include "engine/Engine.h"
#include "engine/base/Retained.h"
#include "engine/input/InputRouter.h"
#include "popups/AudiencePopUp.h"
#include "popups/ChangeNamePopUp.h"
#include "popups/OnlinePopUp.h"
#include "scenes/RewardedVideoEvents.h"
#include "scenes/lobby/AccountScreenEvents.h"
#include "scenes/lobby/AdLoadScene.h"
#include "scenes/lobby/BoardSettingScene.h"
#include "scenes/lobby/DeleteAccountScene.h"
#include "scenes/lobby/FollowingEvents.h"
#include "scenes/lobby/FollowingScene.h"
#include "scenes/lobby/LeaderboardEvents.h"
#include "scenes/lobby/LeaderboardScene.h"
#include "scenes/lobby/LoadingScene.h"
#include "scenes/lobby/LoginScene.h"
#include "scenes/lobby/MenuEvents.h"
#include "scenes/lobby/MenuScene.h"
#include "scenes/lobby/OtherProfileScene.h"
#include "scenes/lobby/PrivateRoomEvents.h"
#include "scenes/lobby/PrivateRoomScene.h"
#include "scenes/lobby/SelectTableScene.h"
#include "scenes/lobby/SettingScene.h"
#include "scenes/lobby/ShoppingScene.h"
#include "scenes/lobby/ThemeLoadingScene.h"
#include "scenes/lobby/UserProfileScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/BlindTableEvents.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TableEvents.h"
#include "scenes/watch/BlindWatchScene.h"
#include "scenes/watch/HistoryScene.h"
#include "scenes/watch/SelectRoomScene.h"
#include "scenes/watch/SpectatorEvents.h"
#include "scenes/watch/WatchScene.h"
#include "tests/support/EngineTest.h"

namespace {

// The host's values, mostly hostile, sometimes ordinary enough to move a game on.
class HostileValues {
 public:
  explicit HostileValues(unsigned seed) : random_(seed) {}

  int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
  bool chance(int inThousand) { return below(1000) < inThousand; }
  bool flag() { return below(2) == 1; }

  int number() {
    static const int kEdges[] = {0,     1,       -1,      2,           6,          7,   8,
                                 9,     10,      89,      90,          99,         100, 9999,
                                 10000, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1};
    switch (below(4)) {
      case 0:
        return kEdges[below(sizeof kEdges / sizeof *kEdges)];
      case 1:
        return below(15) - 3;  // around the board's columns, rows and piece types
      case 2:
        return below(10000);  // codes and move indices
      default:
        return static_cast<int>(random_());
    }
  }

  float seconds() {
    static const float kEdges[] = {0.0f,
                                   -1.0f,
                                   0.5f,
                                   600.0f,
                                   1e30f,
                                   -1e30f,
                                   std::numeric_limits<float>::infinity(),
                                   -std::numeric_limits<float>::infinity(),
                                   std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::denorm_min()};
    return chance(500) ? kEdges[below(sizeof kEdges / sizeof *kEdges)]
                       : static_cast<float>(below(2000)) / 7;
  }

  std::string text() {
    if (isHuge_) return hugeText();
    switch (below(9)) {
      case 0:
        return "";
      case 1:
        return "Bob";
      case 2:
        return std::string("a\0b", 3);  // an embedded zero
      case 3:
        return "\xC0\x80\xED\xA0\x80\xED\xB0\x80";  // modified UTF-8: a zero, a surrogate pair
      case 4:
        return "\xFF\xFE\x80\xC3";  // not UTF-8
      case 5:
        return "%s%n\"'<>\\{}[],;\n\r\t";
      case 6:
        return randomBytes(below(64));
      case 7:
        return std::string(below(4) == 0 ? 70000 : 300, 'x');
      default:
        return layout();
    }
  }

  // While set, every text is one megabyte long, for the rare call that carries such texts.
  void setHuge(bool isHuge) { isHuge_ = isHuge; }

  // A point on the screen, or now and then far off it or not a number at all.
  engine::Point point(engine::Size screen) {
    static const float kEdges[] = {-1.0f, 1e9f, -1e9f, std::numeric_limits<float>::infinity(),
                                   std::numeric_limits<float>::quiet_NaN()};
    const auto coordinate = [&](float length) {
      return chance(50) ? kEdges[below(sizeof kEdges / sizeof *kEdges)]
                        : static_cast<float>(below(1000)) / 1000 * length;
    };
    return {coordinate(screen.width), coordinate(screen.height)};
  }

  // A face-down layout: the pool's own, a shuffled or a broken one.
  std::string layout() {
    static const char* const kLayouts[] = {"001122445566666", "665544221100666",  "000000000000000",
                                           "00112244556666",  "0011224455666667", "777777777777777",
                                           "-01122445566666", "abcdefghijklmno"};
    if (chance(300)) return kLayouts[below(sizeof kLayouts / sizeof *kLayouts)];
    std::string digits;
    const int length = chance(700) ? 15 : below(40);
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + below(10));
    return digits;
  }

  std::string uid() { return chance(500) ? "u2" : text(); }

  unsigned raw() { return static_cast<unsigned>(random_()); }

 private:
  std::string randomBytes(int length) {
    std::string bytes;
    for (int i = 0; i < length; ++i) bytes += static_cast<char>(below(256));
    return bytes;
  }

  // A text of one megabyte, half of it the lead bytes of three-byte characters with nothing after.
  std::string hugeText() { return std::string(1 << 20, chance(500) ? '\xE4' : '7'); }

  std::mt19937 random_;
  bool isHuge_ = false;
};

// The spectator list opened on the running screen after a count, as its eye button opens it, and
// drawn at once by a batch that ends.
void openAudienceList(HostileValues& v) {
  engine::Node* screen = runningScreen();
  if (!screen) return;
  screen->detachAllNamed(AudiencePopUp::kNodeName);
  AudiencePopUp* list = AudiencePopUp::openOn(*screen);
  if (!list) return;
  list->addAnAudience(v.uid(), v.text());
  list->addAnAudience("u2", "");
}

struct EntryPointCall {
  const char* name;
  std::function<void(HostileValues&)> call;
};

// Every entry point on a running engine, by the plain handler it calls, but readyToExit: it ends
// the application, after which no frame runs, so it comes last. onFacebookSignIn, syncDragDrop and
// displayAuditRoom have empty bodies. The engine's own (start, frames and stop) drive the process's
// application and are exercised by the tests of the real boundary; touches and the background
// and foreground steps come in the run itself.
std::vector<EntryPointCall> entryPointCalls() {
  using V = HostileValues;
  return {
      {"onCheckUIDSuccess",
       [](V& v) {
         SignInAnswer{v.text(), v.text(), v.uid(), v.number(), v.number(), v.number(), v.number()}
             .post();
       }},
      {"onNameRequestSubmitted", [](V& v) { ChangeNamePopUp::onNameRequestSubmitted(v.number()); }},
      {"loadUseId", [](V&) { AccountEvents::loadUseId(); }},
      {"updateUserAccount",
       [](V& v) {
         TableEvents::updateUserAccount(v.uid(), v.text(), v.text(), v.number(), v.number(),
                                        v.number());
       }},
      {"syncMyProfile",
       [](V& v) { AccountEvents::syncMyProfile(v.number(), v.number(), v.number(), v.number()); }},
      {"onLoginRequestRcv", [](V& v) { AccountScreenEvents::onLoginRequestRcv(v.text()); }},
      {"onLoginRequestAnswerRcv",
       [](V& v) { AccountScreenEvents::onLoginRequestAnswerRcv(v.number(), v.uid()); }},
      {"onUserIDNotFound", [](V&) { AccountScreenEvents::onUserIDNotFound(); }},
      {"onNewDeviceInfoSent", [](V&) { AccountScreenEvents::onNewDeviceInfoSent(); }},
      {"didApprovedLoginRequest", [](V&) { AccountScreenEvents::didApprovedLoginRequest(); }},
      {"onAccountDeleted", [](V&) { AccountScreenEvents::onAccountDeleted(); }},
      {"onChatInvalid", [](V&) { OnlinePopUp::onChatInvalid(); }},
      {"addLeaderboardEntry",
       [](V& v) {
         LeaderboardEvents::addLeaderboardEntry(v.uid(), v.text(), v.number(),
                                                v.chance(500) ? v.below(30) : v.number());
       }},
      {"onPrivateRoomResult", [](V& v) { PrivateRoomEvents::onPrivateRoomResult(v.text()); }},
      {"onRoomCreated", [](V&) { TableEvents::onRoomCreated(); }},
      {"onRoomReady",
       [](V& v) {
         TableEvents::onRoomReady({v.flag(), v.text(), v.text(), v.uid(), v.text(), v.number(),
                                   v.number(), v.number(), v.flag(),
                                   v.chance(500) ? v.below(3) : v.number()});
       }},
      {"onUserStart", [](V& v) { TableEvents::onUserStart(v.flag(), v.flag(), v.flag()); }},
      {"onOpponentLeaveRoom", [](V&) { TableEvents::onOpponentLeaveRoom(); }},
      {"onRoomDeleted", [](V&) { TableEvents::onRoomDeleted(); }},
      {"onLeaveRoomComplete", [](V&) { TableEvents::onLeaveRoomComplete(); }},
      {"onUserWin", [](V& v) { TableEvents::onUserWin(v.number()); }},
      {"onNoMove", [](V&) { TableEvents::onNoMove(); }},
      {"showElo",
       [](V& v) {
         TableEvents::showElo(v.number(), v.number(), v.number(), v.number(), v.number(),
                              v.number());
       }},
      {"onDrawRequest", [](V&) { TableEvents::onDrawRequest(); }},
      {"onDrawRefuse", [](V&) { TableEvents::onDrawRefuse(); }},
      {"onUserWaveBack", [](V& v) { TableEvents::onUserWaveBack(v.text()); }},
      {"updateScore", [](V& v) { TableEvents::updateScore(v.seconds(), v.seconds()); }},
      {"onShortMoveReceived",
       [](V& v) { TableEvents::onShortMoveReceived(v.number(), v.number(), v.flag()); }},
      {"onMoveReceived",
       [](V& v) {
         TableEvents::onMoveReceived(v.number(), v.number(), v.number(), v.number(), v.number(),
                                     v.flag());
       }},
      {"onShortMoveExist", [](V& v) { TableEvents::onShortMoveExist(v.number(), v.number()); }},
      {"onMoveExist",
       [](V& v) {
         TableEvents::onMoveExist(v.number(), v.number(), v.number(), v.number(), v.number());
       }},
      {"syncLastMoveIdx", [](V& v) { TableEvents::syncLastMoveIdx(v.number()); }},
      {"onTimeSynced", [](V& v) { TableEvents::onTimeSynced(v.seconds()); }},
      {"onWriteMoveComplete", [](V&) { TableEvents::onWriteMoveComplete(); }},
      {"onWriteMoveFail", [](V&) { TableEvents::onWriteMoveFail(); }},
      {"onSlowConnection", [](V&) { TableEvents::onSlowConnection(); }},
      {"onReconnect", [](V&) { TableEvents::onReconnect(); }},
      {"onOtherChat", [](V& v) { TableEvents::onOtherChat(v.text()); }},
      {"onAudienceChat", [](V& v) { TableEvents::onAudienceChat(v.text(), v.text()); }},
      {"addAnAudience", [](V& v) { TableEvents::addAnAudience(v.uid(), v.text()); }},
      {"updateAudienceNumber",
       [](V& v) {
         TableEvents::updateAudienceNumber(v.number());
         openAudienceList(v);
       }},
      {"syncUserCountry",
       [](V& v) { TableEvents::syncUserCountry(v.uid(), v.chance(300) ? "VN" : v.text()); }},
      {"onChallengeRoomIdReceived",
       [](V& v) { TableEvents::onChallengeRoomIdReceived(v.text(), v.number()); }},
      {"openGameScene", [](V&) { TableEvents::openGameScene(); }},
      {"openMenuScene", [](V&) { TableEvents::openMenuScene(); }},
      {"onBlindPosReceived",
       [](V& v) {
         BlindTableEvents::onBlindPosReceived(v.number(), v.number(), v.number(), v.number(),
                                              v.number(), v.flag());
       }},
      {"onBlindMoveReceived",
       [](V& v) { BlindTableEvents::onBlindMoveReceived(v.number(), v.number(), v.flag()); }},
      {"onBlindMoveExist",
       [](V& v) { BlindTableEvents::onBlindMoveExist(v.number(), v.number()); }},
      {"onPieceOpened", [](V& v) { BlindTableEvents::onPieceOpened(v.number()); }},
      {"updateOpponentValues",
       [](V& v) { BlindTableEvents::updateOpponentValues(v.layout(), v.number()); }},
      {"updatePlayerMaps",
       [](V& v) { BlindTableEvents::updatePlayerMaps(v.layout(), v.layout(), v.number()); }},
      {"updateBlindUserInfo",
       [](V& v) { BlindTableEvents::updateBlindUserInfo(v.number(), v.number(), v.number()); }},
      {"updateOpponentMapOnly", [](V& v) { BlindTableEvents::updateOpponentMapOnly(v.layout()); }},
      {"openGameScene", [](V&) { TableEvents::openGameScene(); }},
      {"syncDailyCoinValue", [](V& v) { MenuEvents::syncDailyCoinValue(v.number(), v.number()); }},
      {"syncCallback", [](V& v) { MenuEvents::syncCallback(v.number()); }},
      {"syncInlineAd", [](V& v) { MenuEvents::syncInlineAd(v.number()); }},
      {"onVideoReady", [](V& v) { MenuEvents::onVideoReady(v.number()); }},
      {"onAdmobRewarded", [](V& v) { RewardedVideoEvents::onAdmobRewarded(v.number()); }},
      {"onVideoAdClosed", [](V&) { RewardedVideoEvents::onVideoAdClosed(); }},
      {"onFollowingUserGot", [](V& v) { FollowingEvents::onFollowingUserGot(v.uid(), v.text()); }},
      {"onFollowRoomFound",
       [](V& v) {
         FollowingEvents::onFollowRoomFound(v.chance(500) ? v.below(5) : v.number(), v.text(),
                                            v.number(), v.number(), v.text());
       }},
      {"onFailToJoinFollowingRoom", [](V&) { FollowingEvents::onFailToJoinFollowingRoom(); }},
      {"syncFullUserInfo",
       [](V& v) {
         FollowingEvents::syncFullUserInfo(v.uid(), v.text(), v.text(), v.number(), v.number(),
                                           v.number(), v.number(), v.number(), v.number(),
                                           v.flag());
       }},
      {"addAuditRoom",
       [](V& v) {
         SpectatorEvents::addAuditRoom(v.text(), v.text(), v.text(), v.number(), v.number());
       }},
      {"displayAuditUsers",
       [](V& v) {
         SpectatorEvents::displayAuditUsers(
             {v.uid(), v.text(), v.text(), v.number(), v.number(), v.number()},
             {v.uid(), v.text(), v.text(), v.number(), v.number(), v.number()}, v.number());
       }},
      {"onAuditMoveReceived",
       [](V& v) {
         SpectatorEvents::onAuditMoveReceived(v.number(), v.number(), v.number(), v.number(),
                                              v.number(), v.flag());
       }},
      {"syncAuditMoveIdx", [](V& v) { SpectatorEvents::syncAuditMoveIdx(v.number()); }},
      {"onAuditGameFinish", [](V& v) { SpectatorEvents::onAuditGameFinish(v.number()); }},
      {"onAuditUserStart", [](V& v) { SpectatorEvents::onAuditUserStart(v.number()); }},
      {"onAuditUserLeave", [](V& v) { SpectatorEvents::onAuditUserLeave(v.number(), v.number()); }},
      {"onAuditUserChat", [](V& v) { SpectatorEvents::onAuditUserChat(v.text(), v.number()); }},
      {"updateUserInfo",
       [](V& v) {
         SpectatorEvents::updateUserInfo(v.number(), v.number(), v.number(), v.number());
       }},
      {"auditRoomEnded", [](V&) { SpectatorEvents::auditRoomEnded(); }},
      {"leaveWatchRoomComplete", [](V&) { SpectatorEvents::leaveWatchRoomComplete(); }},
      {"leaveWatchScene", [](V&) { SpectatorEvents::leaveWatchScene(); }},
      {"nextAuditRoomReady", [](V& v) { SpectatorEvents::nextAuditRoomReady(v.text()); }},
      {"onChallengeReceived",
       [](V& v) { SpectatorEvents::onChallengeReceived(v.uid(), v.number()); }},
      {"onChallengeRejected", [](V& v) { SpectatorEvents::onChallengeRejected(v.uid()); }},
  };
}

// Every screen the host's events can meet, one of them chosen at random.
engine::Scene* anyScreen(HostileValues& v) {
  switch (v.below(27)) {
    case 18:
      return FollowingScene::createScene();
    case 19:
      return LeaderboardScene::createScene();
    case 20:
      return PrivateRoomScene::createScene();
    case 21:
      return ThemeLoadingScene::createScene(v.text());
    case 22:
      return SettingScene::createScene();
    case 23:
      return BoardSettingScene::createScene();
    case 24:
      return HistoryScene::createScene();
    case 25:
      return SelectTableScene::createScene();
    case 26:
      return AdLoadScene::createScene();
    case 0:
      return engine::Scene::create();
    case 1:
      return LoadingScene::createScene();
    case 2:
      return LoginScene::createScene();
    case 3:
      return MenuScene::createScene();
    case 4:
      return UserProfileScene::createScene();
    case 5:
      return OtherProfileScene::createScene();
    case 6:
      return ShoppingScene::createScene();
    case 7:
      return DeleteAccountScene::createScene();
    case 8:
      return WatchScene::createScene(v.text());
    case 9:
      return BlindWatchScene::createScene(v.text());
    case 10:
      return SelectRoomScene::createScene();
    case 11:
    case 12:
      return OnlineScene::createScene(v.text(), v.flag(), v.flag(), v.flag());
    default:
      return BlindChessScene::createScene(v.text(), v.flag(), v.flag(), v.flag());
  }
}

// The screens that are pushed over another one.
engine::Scene* anyPushedScreen(HostileValues& v) {
  switch (v.below(5)) {
    case 0:
      return ShoppingScene::createScene();
    case 1:
      return UserProfileScene::createScene();
    case 2:
      return LoginScene::createScene();
    case 3:
      return BoardSettingScene::createScene();
    default:
      return WatchScene::createScene(v.text());
  }
}

// A finger's step through the real dispatch: down, moved, up or cancelled.
void touch(HostileValues& v) {
  engine::InputRouter& input = engine::input();
  const engine::Point at = v.point(engine::director().visibleSize());
  switch (v.below(4)) {
    case 0:
      input.fingerDown(at);
      break;
    case 1:
      input.fingerMoved(at);
      break;
    case 2:
      input.fingerUp(at);
      break;
    default:
      input.fingerCancelled();
  }
}

int callsPerSeed() {
  const char* configured = std::getenv("ENTRY_POINT_FUZZ_CALLS");
  const int calls = configured ? std::atoi(configured) : 0;
  return calls > 0 ? calls : 25000;
}

class EntryPointFuzz : public EngineTest, public testing::WithParamInterface<unsigned> {
 protected:
  EntryPointFuzz() {
    UserModel* model = UserModel::getInstance();
    model->setCoin(5);
    model->setIsFirstOpen(false);
  }

  GameApplication application_;

  // A stored document that is there must read as what its reader expects.
  static void expectLoads(const char* key, const char* list) {
    const std::string stored = engine::store().get(key);
    if (stored.empty()) return;
    rapidjson::Document document;
    document.Parse(stored.data(), stored.size());
    EXPECT_FALSE(document.HasParseError()) << key;
    if (list) {
      EXPECT_TRUE(JsonReader(stored).hasList(list)) << key;
    }
  }
};

TEST_P(EntryPointFuzz, SurvivesHostileCallsOnEveryScreen) {
  HostileValues v(GetParam());
  const auto calls = entryPointCalls();
  const int count = callsPerSeed();
  const auto began = std::chrono::steady_clock::now();

  // Before any screen runs.
  for (const auto& entry : calls) entry.call(v);

  for (int i = 0; i < count; ++i) {
    const int pick = v.below(1000);
    if (pick < 15) {
      // The next calls land between the replacement and the new screen's first frame.
      engine::scenes().replace(anyScreen(v));
    } else if (pick < 18) {
      // A few screens deep at most, as a player gets.
      if (engine::scenes().depth() < 3) engine::scenes().push(anyPushedScreen(v));
    } else if (pick < 21) {
      // The last screen is never popped: that would end the application.
      if (engine::scenes().depth() > 1) engine::scenes().pop();
    } else if (pick < 60) {
      step(1 + v.below(3));
    } else if (pick < 63) {
      step(100);  // past splashes, popups' animations and the tables' timers
    } else if (pick < 64) {
      v.setHuge(true);
      const auto& entry = calls[v.below(static_cast<int>(calls.size()))];
      SCOPED_TRACE(entry.name);
      entry.call(v);
      v.setHuge(false);
    } else if (pick < 100) {
      touch(v);
    } else if (pick < 103) {
      // The app leaves the screen for one of the host's calls and comes back: no frame runs while
      // it is away, so a longer absence would only pile up the screens replaced meanwhile.
      application_.onBackground();
      const auto& entry = calls[v.below(static_cast<int>(calls.size()))];
      SCOPED_TRACE(entry.name);
      entry.call(v);
      application_.onForeground();
    } else {
      const auto& entry = calls[v.below(static_cast<int>(calls.size()))];
      SCOPED_TRACE(entry.name);
      entry.call(v);
    }
    if (HasFatalFailure()) return;
  }
  step(200);
  TableEvents::readyToExit();
  step();
  EXPECT_TRUE(engine::director().hasEnded());

  expectLoads(UserSaveData::kStoreKey, nullptr);
  expectLoads("HISTORY_DATA", "GAME_HISTORY_KEY");
  expectLoads("BLIND_HISTORY_DATA", "BLIND_GAME_HISTORY_KEY");
  const auto seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf("seed %u: %d calls in %.1f s\n", GetParam(), count, seconds);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, EntryPointFuzz, testing::Range(1u, 41u));

// Between a replacement and the next frame the outgoing screen still runs and takes the host's
// calls, while the incoming one is made but has not started. Every entry point meets that moment
// here, for every kind of incoming screen, and each incoming screen must then start.
using EntryPointsBeforeTheFirstFrame = EntryPointFuzz;

TEST_F(EntryPointsBeforeTheFirstFrame, ReachTheOutgoingScreenAndLetTheIncomingOneStart) {
  HostileValues v(1);
  const auto calls = entryPointCalls();
  for (int round = 0; round < 60; ++round) {
    engine::scenes().replace(anyScreen(v));
    step();
    engine::Scene* outgoing = engine::scenes().running();
    const engine::Retained<engine::Scene> incoming(anyScreen(v));
    engine::scenes().replace(incoming.get());
    for (const auto& entry : calls) {
      // These ask for a screen of their own, which would replace the incoming one.
      const std::string name = entry.name;
      if (name == "openMenuScene" || name == "openGameScene" || name == "onRoomDeleted" ||
          name == "onChallengeRoomIdReceived" || name == "onFailToJoinFollowingRoom") {
        continue;
      }
      SCOPED_TRACE(entry.name);
      entry.call(v);
      ASSERT_EQ(engine::scenes().running(), outgoing) << "no screen changes inside a call";
    }
    step();
    if (engine::scenes().running() != incoming.get()) {
      // A call of the outgoing screen may have asked for a screen of its own, such as the menu.
      EXPECT_NE(engine::scenes().running(), outgoing) << "round " << round;
    }
  }
  expectLoads(UserSaveData::kStoreKey, nullptr);
  expectLoads("HISTORY_DATA", "GAME_HISTORY_KEY");
  expectLoads("BLIND_HISTORY_DATA", "BLIND_GAME_HISTORY_KEY");
}

}  // namespace
