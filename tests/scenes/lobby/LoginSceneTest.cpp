/*
 * Plays both sides of moving an account to another device on one screen: the old device draws a
 * code, is asked to agree and signs out, while the new device types that code and waits for the
 * reply. The tests press buttons as a player would and feed the host's answers in through
 * AccountScreenEvents. What the screen asked of the host is read with host().take(), which also
 * empties the record, so each call is seen by one check. Settings are checked in the store, and
 * restart() shows what the next start of the app would load.
 */
#include "scenes/lobby/LoginScene.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "core/UserSaveData.h"
#include "popups/ConfirmPopUp.h"
#include "scenes/lobby/AccountScreenEvents.h"
#include "scenes/lobby/MenuEvents.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

using testing::IsSupersetOf;
using testing::Not;

class DeviceChange : public EngineTest {
 protected:
  // Drops the host calls made while the screen opens, so that later checks see just those of the
  // step under test.
  LoginScene* open() {
    LoginScene* screen = show<LoginScene>(LoginScene::createScene());
    host().take();
    return screen;
  }
  static engine::Node& screen() { return *runningScreen(); }
  // Presses one button per digit, found by its title. A failed ASSERT_TRUE leaves this helper but
  // not the test that called it.
  void type(const std::string& keys) {
    for (const char key : keys) ASSERT_TRUE(pressButton(screen(), std::string(1, key)));
  }
  // The code the screen drew, from its request to the host.
  int createCode() {
    // The host records a call as text such as sendLoginCode(123456). Searching backwards from
    // position 0 matches at the start of the text alone, and stoi stops at the closing bracket, so
    // that needs no cutting.
    const std::string prefix = "sendLoginCode(";
    EXPECT_TRUE(pressButton(screen(), "Create Login Code"));
    for (const std::string& call : host().take()) {
      if (call.rfind(prefix, 0) == 0) return std::stoi(call.substr(prefix.size()));
    }
    ADD_FAILURE() << "no code was sent";
    return 0;
  }
  static std::string typed() {
    // The digits are the first label below the input bar. Without a bar the returned words match
    // no expected digits, so the check fails with a readable reason.
    const engine::Node* bar = nodeShowing(screen(), "input_bar.png");
    return bar ? findFirst<engine::Label>(*bar)->text() : "no input bar";
  }
  static bool isSearching() {
    const auto pictures = picturesIn(screen());
    return std::count(pictures.begin(), pictures.end(), "player_thinking_3.png") > 0;
  }
  static ConfirmPopUp* popup() { return findFirst<ConfirmPopUp>(screen()); }
  // A popup must be open before this is called, since the pointer is dereferenced unchecked.
  static void pressOk() { ASSERT_TRUE(pressButton(*popup(), "Ok")); }
  // Searches depth first: a child is tested before the nodes below it, and those before its next
  // sibling. The root itself is not tested, and a node of another type is passed over although its
  // children are still searched.
  static const engine::Node* nodeShowing(const engine::Node& root, const std::string& file) {
    for (const auto& child : root.children()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
      if (sprite && sprite->frame().texture && sprite->frame().texture->name == file) return sprite;
      if (const engine::Node* below = nodeShowing(*child, file)) return below;
    }
    return nullptr;
  }
  static std::string storedSettings() { return engine::store().get(UserSaveData::kStoreKey); }

  // Bound when the fixture is built. After restart() the tests ask getInstance() again instead of
  // using this reference.
  UserModel& model_ = *UserModel::getInstance();
};

TEST_F(DeviceChange, TheCreateButtonsTitleStandsOnOneLineInsideItInBothLanguages) {
  model_.loadLanguage();
  for (const GAME_LANGUAGE language : {LANGUAGE_ENGLISH, LANGUAGE_VIETNAMESE}) {
    SCOPED_TRACE(language);
    model_.setLanguage(language);
    open();
    const engine::Label* title = labelReading(screen(), model_.getText("Create Login Code"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->lineCount(), 1);
    // The bounds are in the button's own coordinates, so 0 and the button's width are the edges
    // the title must stay within.
    const engine::Rect bounds = title->boundsInParent();
    EXPECT_GT(bounds.origin.x, 0);
    EXPECT_LT(bounds.right(), title->parent()->size().width);
  }
}

TEST_F(DeviceChange, TheCodeHasSixDigitsWhateverTheRandomDeviceGives) {
  // Both ends of the 32-bit range are tried. A code has to start at 100000, because the keypad's
  // number loses a leading zero and could then not match.
  for (const std::uint32_t seed : {0u, 5489u, 10180u, 4294967295u}) {
    SCOPED_TRACE(seed);
    randomDevice().setValue(seed);
    open();
    const int code = createCode();
    EXPECT_GE(code, 100000);
    EXPECT_LE(code, 999999);
    EXPECT_THAT(textsIn(screen()), Contains("Your Login Code: " + std::to_string(code) +
                                            "\nEnter this login code on the new device"));
  }
}

TEST_F(DeviceChange, TheOldDeviceCreatesOneCodeUntilItRefusesARequest) {
  open();
  const int code = createCode();
  // Taken once and read again after the refusal, so the screen has to keep this button and switch
  // it off (opacity 127) and on (255) rather than build a new one.
  const engine::Button& create = *findButton(screen(), "Create Login Code");
  EXPECT_EQ(create.opacity(), 127);
  ASSERT_TRUE(pressButton(screen(), "Create Login Code"));
  EXPECT_THAT(host().take(), IsEmpty()) << "switched off once a code is shown";

  AccountScreenEvents::onLoginRequestRcv("Pixel 7");
  ASSERT_NE(popup(), nullptr);
  EXPECT_THAT(textsIn(*popup()),
              IsSupersetOf({"Login Request", "Do you agree to sign in on this device:\nPixel 7"}));
  ASSERT_TRUE(pressButton(*popup(), "No"));
  // The reply names the code it answers, with 0 for a refusal and 1 for an approval. A refusal
  // uses the code up, so its digits leave the screen and a new one may be drawn.
  EXPECT_THAT(host().take(), ElementsAre("replyLoginRequest(0, " + std::to_string(code) + ")",
                                         R"(logEventWithFirebase("login_request_denied"))"));
  EXPECT_THAT(textsIn(screen()), Not(Contains(HasSubstr(std::to_string(code)))));
  EXPECT_EQ(create.opacity(), 255);

  // The code's text is in the language of the moment it is drawn.
  model_.setLanguage(LANGUAGE_VIETNAMESE);
  // Another value from the random device, so that the second code can be told from the first.
  randomDevice().setValue(10180);
  const int next = createCode();
  EXPECT_NE(next, code);
  EXPECT_THAT(textsIn(screen()), Contains("Mã Đăng Nhập: " + std::to_string(next) +
                                          "\nNhập mã đăng nhập này lên thiết bị mới"));
}

TEST_F(DeviceChange, TheOldDeviceApprovesForgetsItsSettingsAndEndsOnOk) {
  model_.setUserID("u-old");
  model_.commitSetting();
  // A stored game shows that approval clears the settings but leaves the history alone.
  UserDataController::getInstance()->saveGameHistory({{Position{2, 7}, Position{2, 4}}}, RESULT_WIN,
                                                     "Bob", RED);
  open();
  const int code = createCode();
  AccountScreenEvents::onLoginRequestRcv("Pixel 7");
  ASSERT_TRUE(pressButton(*popup(), "Yes"));
  EXPECT_THAT(host().take(), ElementsAre("replyLoginRequest(1, " + std::to_string(code) + ")"));
  EXPECT_NE(storedSettings(), "") << "nothing changes until the host confirms";

  // The settings go and the sign-out is sent on this confirmation, not on the press of Yes. The
  // app then stays open until Ok is pressed, so the player can read the message.
  AccountScreenEvents::didApprovedLoginRequest();
  EXPECT_EQ(storedSettings(), "");
  EXPECT_EQ(UserDataController::getInstance()->getGameHistory().size(), 1u);
  EXPECT_THAT(host().take(), ElementsAre("signOut()"));
  EXPECT_THAT(
      textsIn(*popup()),
      IsSupersetOf({"You have logged in a new device, the app will close now", "Device Change"}));
  EXPECT_FALSE(engine::director().hasEnded());
  pressOk();
  EXPECT_TRUE(engine::director().hasEnded());
}

// Until the app ends, a save (a daily answer that no screen takes, a followed player's rename)
// must not bring the moved account back.
TEST_F(DeviceChange, TheSignedOutOldDeviceWritesNoSettingsBeforeItEnds) {
  model_.setUserID("u-old");
  model_.addFollowing("u-77", "Bob");
  model_.commitSetting();
  open();
  createCode();
  AccountScreenEvents::onLoginRequestRcv("Pixel 7");
  ASSERT_TRUE(pressButton(*popup(), "Yes"));
  AccountScreenEvents::didApprovedLoginRequest();
  MenuEvents::syncDailyCoinValue(1, 0);
  model_.checkFollowing("u-77", "Bobby");
  EXPECT_EQ(storedSettings(), "");

  // A new start must find nothing to load: the id is empty and the app takes itself for freshly
  // installed.
  restart();
  EXPECT_EQ(UserModel::getInstance()->getUserID(), "");
  EXPECT_TRUE(UserModel::getInstance()->getJustInstall());
}

TEST_F(DeviceChange, TheKeypadSendsFiveToEightDigitsAsOneNumber) {
  // An empty "sent" means that OK is ignored: nothing goes to the host and no search starts. The
  // length is judged on the keys, the number sent on their value: 012345 is six keys and goes out
  // as 12345, while 123456789 loses its ninth key and goes out as 12345678.
  const struct {
    const char* label;
    const char* keys;
    bool hasOwnCode;
    std::optional<int> sent;
  } cases[] = {
      {"four digits", "1234", false, std::nullopt},
      {"five digits", "12345", false, 12345},
      {"eight digits", "12345678", false, 12345678},
      {"a ninth digit is ignored", "123456789", false, 12345678},
      {"a leading zero drops out", "012345", false, 12345},
      {"five zeros with a code of its own", "00000", true, 0},
      {"five zeros equal no code of its own", "00000", false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    open();
    // Five zeros are long enough and read as 0. With no code drawn, the screen's own code also
    // compares as 0, so they are refused as its own; after createCode() that code is at least
    // 100000 and the 0 is sent.
    if (c.hasOwnCode) createCode();
    type(c.keys);
    ASSERT_TRUE(pressButton(screen(), "OK"));
    if (c.sent) {
      EXPECT_THAT(host().take(),
                  ElementsAre("getUserIDFromLoginCode(" + std::to_string(*c.sent) + ")"));
    } else {
      EXPECT_THAT(host().take(), IsEmpty());
    }
    EXPECT_EQ(isSearching(), c.sent.has_value());
    EXPECT_EQ(popup(), nullptr) << "an ignored code shows no message";
  }
}

TEST_F(DeviceChange, ADeviceCannotTakeItsOwnCode) {
  open();
  const int code = createCode();
  type(std::to_string(code));
  ASSERT_TRUE(pressButton(screen(), "OK"));
  EXPECT_THAT(host().take(), IsEmpty());
  ASSERT_TRUE(pressButton(screen(), "next_btn.png"));
  // Gives a last digit other than the code's own and keeps it to a single key: 4 becomes 5, and 9
  // wraps round to 0.
  type(std::to_string((code % 10 + 1) % 10));
  ASSERT_TRUE(pressButton(screen(), "OK"));
  EXPECT_THAT(host().take(), ElementsAre(HasSubstr("getUserIDFromLoginCode(")));
}

TEST_F(DeviceChange, TheNewDeviceHearsNotFoundWaitingOrRefused) {
  open();
  type("123456");
  ASSERT_TRUE(pressButton(screen(), "OK"));
  host().take();

  AccountScreenEvents::onUserIDNotFound();
  EXPECT_THAT(textsIn(*popup()),
              IsSupersetOf({"Cannot find account information, please check the login code",
                            "Login Failed"}));
  EXPECT_THAT(host().take(), ElementsAre(R"(logEventWithFirebase("wrong_login_code"))"));
  EXPECT_FALSE(isSearching());
  EXPECT_EQ(typed(), "123456") << "the digits stay";
  pressOk();

  // Nothing is typed again here: the digits kept after the failed try are sent a second time. A
  // refusal, further down, clears them.
  ASSERT_TRUE(pressButton(screen(), "OK"));
  AccountScreenEvents::onNewDeviceInfoSent();
  EXPECT_THAT(textsIn(*popup()),
              IsSupersetOf({"Waiting for confirmation on the old device", "Device Change"}));
  EXPECT_TRUE(isSearching());
  pressOk();

  // 0 is a refusal and comes without an id. It ends the search that the waiting message had left
  // running.
  AccountScreenEvents::onLoginRequestAnswerRcv(0, "");
  EXPECT_THAT(textsIn(*popup()), IsSupersetOf({"Login denied!", "Login Reply"}));
  EXPECT_EQ(typed(), "");
  EXPECT_FALSE(isSearching());
  pressOk();
  EXPECT_FALSE(engine::director().hasEnded()) << "none of these ends the app";
}

TEST_F(DeviceChange, TheApprovedNewDeviceStoresTheMovedIdAndKeepsItsCoinsAndSettings) {
  model_.setUserID("u-new-device");
  model_.setCoin(23);
  model_.setBoardType(5);
  // Committed first, so that the coins and the board type can be read back from the store after
  // the restart.
  model_.commitSetting();
  open();
  type("654321");
  ASSERT_TRUE(pressButton(screen(), "OK"));
  host().take();

  AccountScreenEvents::onLoginRequestAnswerRcv(1, "u-moved");
  EXPECT_THAT(host().take(), ElementsAre("deleteAccount()"));
  EXPECT_THAT(textsIn(*popup()),
              IsSupersetOf({"Login approved, please reopen the app", "Login Reply"}));

  // Ok has not been pressed, so the new id must have been stored when the answer came, not when
  // the popup was closed.
  restart();
  const UserModel& reloaded = *UserModel::getInstance();
  EXPECT_EQ(reloaded.getUserID(), "u-moved");
  EXPECT_EQ(reloaded.getCoin(), 23);
  EXPECT_EQ(reloaded.getBoardType(), 5);
  EXPECT_FALSE(reloaded.getJustInstall());
}

TEST_F(DeviceChange, TheApprovalsOkEndsTheApp) {
  open();
  AccountScreenEvents::onLoginRequestAnswerRcv(1, "u-moved");
  pressOk();
  EXPECT_TRUE(engine::director().hasEnded());
}

TEST_F(DeviceChange, AnswersThatFindNoDeviceChangeOrNameNoAccountAreDropped) {
  model_.setUserID("u-1");
  // No device change screen is running, so an approval must neither replace the stored id nor sign
  // anyone out.
  show(engine::Scene::create());
  AccountScreenEvents::onLoginRequestAnswerRcv(1, "u-moved");
  AccountScreenEvents::didApprovedLoginRequest();
  AccountScreenEvents::onUserIDNotFound();
  EXPECT_EQ(model_.getUserID(), "u-1");
  EXPECT_THAT(logLines(), Contains(HasSubstr("didApprovedLoginRequest")));

  open();
  // Here the screen is open, but an approval without an id is dropped before it reaches the popup
  // or the host.
  AccountScreenEvents::onLoginRequestAnswerRcv(1, "");
  EXPECT_EQ(popup(), nullptr);
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_THAT(logLines(), Contains(HasSubstr("without a user id")));
}

TEST_F(DeviceChange, TheHomeButtonHangsBelowTheSafeAreasTop) {
  const float height = engine::director().visibleSize().height;
  // The button's top is the lower of 97% of the height and the safe area's top: with the whole
  // screen safe 0.97 is lower, with a safe top at 0.9 it is 0.9.
  const struct {
    const char* label;
    float safeTop;
    float buttonTop;
  } cases[] = {
      {"whole screen safe", height, 0.97f * height},
      {"a notch", 0.9f * height, 0.9f * height},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    engine::director().setSafeArea({{0, 0}, {1440, c.safeTop}});
    open();
    const engine::Button& home = *findButton(screen(), "home_btn.png");
    // With this anchor the position is the middle of the button's top edge, and 720 is half of the
    // 1440 wide screen.
    EXPECT_EQ(home.anchor(), (engine::Point{0.5f, 1}));
    EXPECT_THAT(home.position(), IsAt(720, c.buttonTop));
  }
}

TEST_F(DeviceChange, OnlyTheHomeButtonLeavesAndItWithdrawsACreatedCode) {
  // Gives the home button a screen to return to when it takes the login screen off.
  show(engine::Scene::create());
  const engine::Scene* under = engine::scenes().running();
  for (const bool createsCode : {false, true}) {
    SCOPED_TRACE(createsCode);
    engine::scenes().push(LoginScene::createScene());
    step();
    host().take();
    const int code = createsCode ? createCode() : 0;
    // Two presses would end the app on the loading screen or the menu; here they must do nothing.
    pressBack();
    pressBack();
    EXPECT_FALSE(engine::director().hasEnded());
    ASSERT_TRUE(pressButton(screen(), "home_btn.png"));
    step();
    EXPECT_EQ(engine::scenes().running(), under);
    // A code nobody used has to be withdrawn from the host on leaving. Without one there is
    // nothing to withdraw, and no call may be made.
    if (createsCode) {
      EXPECT_THAT(host().take(), ElementsAre("removeLoginCode(" + std::to_string(code) + ")",
                                             R"(logEventWithFirebase("login_code_not_used"))"));
    } else {
      EXPECT_THAT(host().take(), IsEmpty());
    }
  }
}

}  // namespace
