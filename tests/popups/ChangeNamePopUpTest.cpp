/*
 * Drives the name-change popup through its own buttons and edit box, then reads the outcome from
 * the recorded host calls, the user model, the saved data and the sounds played. A request goes
 * out through the host, and its answer comes back through the static onNameRequestSubmitted, which
 * the tests call themselves with 1 for accepted or 0 for refused. The reward depends on a flag in
 * the model, so it is paid once however many requests are accepted. Time moves only by step(),
 * which lets the tests check the reward animation to within a frame or two.
 */
#include "popups/ChangeNamePopUp.h"

#include <string>

#include "core/UserModel.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "kit/Buttons.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PopUpButtons.h"

namespace {

// Opens the popup on a fresh scene before each test and offers ways to reach into its node tree.
class ChangeName : public EngineTest {
 protected:
  ChangeName() {
    // The scene has to be running first, because the popup attaches itself to whichever scene
    // runs.
    show(engine::Scene::create());
    popup_ = ChangeNamePopUp::openOnRunningScene();
    // Drops what opening the popup sent to the host, so that later exact matches see only calls
    // the test caused.
    host().take();
  }

  // Dereferences without a check, so a popup with no edit box would crash the test rather than
  // fail it.
  engine::EditBox& nameBox() const {
    engine::EditBox* box = nullptr;
    findIn(*popup_, box);
    return *box;
  }
  bool isSending() const { return findNamed(*popup_, ChangeNamePopUp::kSendingSpinner) != nullptr; }
  void submit(const std::string& name) {
    typeInto(nameBox(), name);
    // A failed ASSERT in a helper leaves only the helper; the calling test runs on with the
    // failure recorded.
    ASSERT_TRUE(pressButton(*popup_, "ok_circle_btn.png"));
  }
  std::vector<engine::AudioPlayer::Call> rubySounds() const {
    std::vector<engine::AudioPlayer::Call> found;
    for (const auto& call : engine::audio().calls()) {
      if (call.file == "ruby_sound.mp3") found.push_back(call);
    }
    return found;
  }

  // Box must be null on entry, since the search goes deeper only while it is. Among siblings a
  // later edit box replaces an earlier one, so the result is clear only while the popup has a
  // single box.
  static void findIn(const engine::Node& node, engine::EditBox*& box) {
    for (const auto& child : node.children()) {
      if (auto* found = dynamic_cast<engine::EditBox*>(child.get())) box = found;
      if (!box) findIn(*child, box);
    }
  }
  // Searches depth first and returns the first match; the starting node's own name is not
  // compared.
  static engine::Node* findNamed(const engine::Node& node, const std::string& name) {
    for (const auto& child : node.children()) {
      if (child->name() == name) return child.get();
      if (engine::Node* found = findNamed(*child, name)) return found;
    }
    return nullptr;
  }

  UserModel& model_ = *UserModel::getInstance();
  // Held here so that the popup can still be asked isOnStage() after it has left the scene.
  engine::Retained<ChangeNamePopUp> popup_;
};

TEST_F(ChangeName, HangsOnTheRunningSceneUnderItsName) {
  ASSERT_TRUE(popup_);
  EXPECT_EQ(engine::scenes().running()->childNamed<ChangeNamePopUp>("CHANGE_NAME_POPUP"),
            popup_.get());
  EXPECT_EQ(popup_->zOrder(), 99999);
}

TEST_F(ChangeName, KeepsEveryTouchFromTheScreenBelow) {
  int screenTaps = 0;
  engine::Button* below = engine::Button::create("empty_btn.png");
  below->setAnchor({0, 0});
  // Art of 5 x 5 grows 288 and 512 times from the corner, to 1440 x 2560, so each tapped point
  // lies on this button.
  below->setScale(1440 / 5.0f, 2560 / 5.0f);
  onRelease(*below, [&] { ++screenTaps; });
  engine::scenes().running()->attach(below);
  for (const engine::Point point : {engine::Point{10, 10}, engine::Point{720, 2500},
                                    engine::Point{1430, 2550}, engine::Point{1430, 10}}) {
    tap(point);
  }
  EXPECT_EQ(screenTaps, 0) << "no tap reached the screen below";
  EXPECT_TRUE(popup_->isOnStage());
  // Without this second half the zero above would prove little: a button that never worked would
  // also count no taps.
  popup_->detach();
  tap({10, 10});
  EXPECT_EQ(screenTaps, 1) << "the screen below takes taps once the panel is gone";
}

// The limit counts characters, not bytes: thirty of the three-byte letter take 90 bytes and must
// still fit.
TEST_F(ChangeName, TheBoxTakesThirtyCharactersOfAnyScript) {
  const struct {
    const char* label;
    std::string letter;
  } cases[] = {
      {"latin", "a"}, {"vietnamese, two bytes each", "\xc4\x90"}, {"three bytes", "\xe1\xbb\x87"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += c.letter;
    typeInto(nameBox(), thirty);
    // The thirty-first character, which must leave the text as it was.
    nameBox().type(c.letter);
    EXPECT_EQ(nameBox().text(), thirty);
    nameBox().pressReturn();
  }
}

TEST_F(ChangeName, EditingHidesTheBannerAndClearsTheBoxAndReturnShowsIt) {
  // Some text has to be there first, or the empty box after the tap would show nothing.
  nameBox().setText("old");
  tap(nameBox());
  EXPECT_EQ(nameBox().text(), "");
  EXPECT_THAT(host().take(), ElementsAre("hideAdmobBanner()"));
  nameBox().pressReturn();
  EXPECT_THAT(host().take(), ElementsAre("showAdmobBanner()"));
}

TEST_F(ChangeName, AnEmptyNameSendsNothing) {
  ASSERT_TRUE(pressButton(*popup_, "ok_circle_btn.png"));
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_FALSE(isSending());
}

TEST_F(ChangeName, SendsTheNameWithBothNoticesInTheUsersLanguage) {
  model_.setLanguage(LANGUAGE_VIETNAMESE);
  model_.loadLanguage();
  submit("Bảo Ngọc");
  const std::vector<std::string> calls = host().take();
  // Typing moves the banner and so leaves host calls of its own; only the last call is the
  // request.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back(), "sendNameChangeRequest(\"Bảo Ngọc\", \"" +
                              model_.getText("Name change request submitted!") + "\", \"" +
                              model_.getText("Fail to submit request.") + "\")");
  // Guards the comparison above, which would also hold if the lookup gave an empty text on both
  // sides.
  EXPECT_NE(model_.getText("Fail to submit request."), "");
  EXPECT_TRUE(isSending());
  EXPECT_FALSE(findButton(*popup_, "ok_circle_btn.png")->isEnabled());
}

TEST_F(ChangeName, TheFirstAcceptedRequestPaysFiftyCoinsOnce) {
  model_.setCoin(7);
  submit("Nam");
  ChangeNamePopUp::onNameRequestSubmitted(1);

  EXPECT_FALSE(isSending());
  EXPECT_TRUE(findButton(*popup_, "ok_circle_btn.png")->isEnabled());
  // 7 coins and the reward of 50 make 57. The saved data must carry both the new sum and the flag
  // that blocks a second payment.
  EXPECT_EQ(model_.getCoin(), 57);
  EXPECT_THAT(engine::store().get("SAVE_DATA"), HasSubstr(R"("CHANGE_NAME_REWARD_KEY":true)"));
  EXPECT_THAT(engine::store().get("SAVE_DATA"), HasSubstr(R"("COIN_KEY":57)"));
  const auto* label = popup_->childNamed<engine::Label>("REWARD_COIN_LB");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "+50");
  ASSERT_EQ(rubySounds().size(), 1u);
  EXPECT_EQ(rubySounds()[0].options.gain, 1);

  // The float lasts about 150 frames: the label is still there after 149 and gone by 151.
  step(149);
  EXPECT_NE(popup_->childNamed("REWARD_COIN_LB"), nullptr);
  step(2);
  EXPECT_EQ(popup_->childNamed("REWARD_COIN_LB"), nullptr);

  // The same popup sends again. The acceptance is handled, but with the flag set it brings no
  // coins, label or sound.
  submit("Nam Anh");
  ChangeNamePopUp::onNameRequestSubmitted(1);
  EXPECT_EQ(model_.getCoin(), 57);
  EXPECT_EQ(popup_->childNamed("REWARD_COIN_LB"), nullptr);
  EXPECT_EQ(rubySounds().size(), 1u);
  EXPECT_TRUE(popup_->isOnStage());
}

TEST_F(ChangeName, TheRewardFloatsASpinningCoinAndItsAmountUpFromTheScreensCentre) {
  submit("Nam");
  ChangeNamePopUp::onNameRequestSubmitted(1);
  const auto* label = popup_->childNamed<engine::Label>(ChangeNamePopUp::kRewardLabel);
  ASSERT_NE(label, nullptr);
  // The coin is added to the popup just before its label, both on top.
  const auto& children = popup_->children();
  ASSERT_GE(children.size(), 2u);
  ASSERT_EQ(children.back().get(), label);
  // Held, so that the checks after the float has gone read a live coin.
  const engine::Retained<engine::Sprite> coin =
      dynamic_cast<engine::Sprite*>(children[children.size() - 2].get());
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->frame().texture->name, "Coin_1.png");
  EXPECT_EQ(coin->name(), "");
  EXPECT_EQ(coin->zOrder(), 0);
  EXPECT_EQ(label->zOrder(), 0);
  const engine::Size visible = engine::director().visibleSize();
  EXPECT_EQ(coin->anchor(), (engine::Point{0.5f, 1}));
  EXPECT_THAT(coin->position(), IsAt(0.5f * visible.width, 0.5f * visible.height));
  EXPECT_EQ(label->text(), "+50");
  EXPECT_EQ(label->fontFile(), "fonts/arial.ttf");
  EXPECT_EQ(label->fontSize(), 100);
  EXPECT_EQ(label->textColor(), (engine::Color{158, 88, 43, 255}));
  EXPECT_EQ(label->anchor(), (engine::Point{1, 0.5f}));
  // The coin hangs from its top centre, so half its height down is its middle. The label is
  // anchored at its right edge, 10 left of the coin: with a coin 100 wide at x 720, that edge is
  // at 720 - 50 - 10 = 660.
  EXPECT_THAT(label->position(), IsAt(coin->position().x - 0.5f * coin->size().width - 10,
                                      coin->position().y - 0.5f * coin->size().height));
  EXPECT_EQ(rubySounds().size(), 1u);

  const auto firstFrame = coin->frame().texture;
  step(20);
  EXPECT_NE(coin->frame().texture, firstFrame) << "the coin spins";
  // 20 + 55 = 75 frames, half of about 150, where opacity has fallen from 255 to about 128. The
  // tolerance of 4 is a little over two frames of fading.
  step(55);
  // Half way through the fade, coin and label alike.
  EXPECT_NEAR(coin->opacity(), 128, 4);
  EXPECT_EQ(label->opacity(), coin->opacity());
  step(74);
  EXPECT_TRUE(coin->parent());
  EXPECT_NE(popup_->childNamed(ChangeNamePopUp::kRewardLabel), nullptr);
  // Frames 150 and 151, within which both nodes must leave the popup.
  step(2);
  EXPECT_FALSE(coin->parent());
  EXPECT_EQ(popup_->childNamed(ChangeNamePopUp::kRewardLabel), nullptr);
}

TEST_F(ChangeName, ARefusalStopsTheSpinnerAndPaysNothing) {
  model_.setCoin(7);
  submit("Nam");
  ChangeNamePopUp::onNameRequestSubmitted(0);
  EXPECT_FALSE(isSending());
  EXPECT_TRUE(findButton(*popup_, "ok_circle_btn.png")->isEnabled());
  EXPECT_EQ(model_.getCoin(), 7);
  // The flag must stay unset, or a later accepted request would go unpaid.
  EXPECT_FALSE(model_.getChangeNameRewarded());
}

TEST_F(ChangeName, TheRewardIsSilentWithSoundOff) {
  model_.setIsSoundFx(false);
  submit("Nam");
  ChangeNamePopUp::onNameRequestSubmitted(1);
  ASSERT_EQ(rubySounds().size(), 1u);
  // With sound off the effect is still played, at gain 0, so the test expects one call and not
  // none.
  EXPECT_EQ(rubySounds()[0].options.gain, 0);
}

TEST_F(ChangeName, AnAnswerAfterTheBackButtonIsDroppedAndALaterOneStillPays) {
  model_.setCoin(7);
  submit("Nam");
  host().take();
  ASSERT_TRUE(pressButton(*popup_, "left_wood_btn.png"));
  EXPECT_FALSE(popup_->isOnStage());
  EXPECT_THAT(host().take(), IsEmpty());
  // The popup is still alive through popup_ but off the stage, and that is enough for the answer
  // to be dropped and logged.
  ChangeNamePopUp::onNameRequestSubmitted(1);
  EXPECT_EQ(model_.getCoin(), 7);
  EXPECT_THAT(logLines(), Contains(HasSubstr("no name change is open")));

  popup_ = ChangeNamePopUp::openOnRunningScene();
  // No name is sent from this second popup: the answer goes to whichever one is open. It pays
  // because the dropped answer left the reward flag unset.
  ChangeNamePopUp::onNameRequestSubmitted(1);
  EXPECT_EQ(model_.getCoin(), 57);
}

TEST_F(ChangeName, OneBackPressDoesNothingAndASecondEndsTheApp) {
  pressBack();
  // A frame passes between the presses, so the end of the app comes from the second press and not
  // from a delayed first.
  step();
  EXPECT_TRUE(popup_->isOnStage());
  EXPECT_FALSE(engine::director().hasEnded());
  pressBack();
  EXPECT_TRUE(engine::director().hasEnded());
}

}  // namespace
