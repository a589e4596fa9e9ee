/*
 * Follows the splash shown ahead of the menu, frame by frame. After a fixed number of frames it
 * either asks the host for an advertisement or spends one of the user's roses, and the menu opens
 * on the next frame. The back key must not disturb that sequence.
 */
#include "scenes/lobby/AdLoadScene.h"

#include "core/UserModel.h"
#include "scenes/lobby/MenuScene.h"
#include "tests/support/EngineTest.h"

namespace {

class AdLoad : public EngineTest {
 protected:
  static bool isOnMenu() {
    const engine::Scene* scene = engine::scenes().running();
    return scene && scene->childNamed<MenuScene>("MAIN_SCENE_LAYER");
  }
};

TEST_F(AdLoad, AsksForTheAdvertisementOnTheSixtyFirstFrameAndOpensTheMenu) {
  show(AdLoadScene::createScene());
  step(59);
  EXPECT_THAT(host().take(), IsEmpty());
  // The 60th step after show() brings the request and the 61st brings the menu, so the two never
  // share a step.
  step();
  EXPECT_THAT(host().take(), ElementsAre("showAdmobInterstitial()"));
  EXPECT_FALSE(isOnMenu());
  step();
  EXPECT_TRUE(isOnMenu());
  host().take();
  step(120);
  EXPECT_THAT(host().take(), IsEmpty()) << "once per splash";
}

TEST_F(AdLoad, ARoseIsSpentInsteadOfTheAdvertisement) {
  UserModel::getInstance()->setRose(1);
  show(AdLoadScene::createScene());
  step(60);
  // The logged number is what remains after spending: 1 - 1 = 0. The exact match also rules out an
  // advertisement request.
  EXPECT_THAT(host().take(), ElementsAre(R"(logWatchEvent("rose_used_remain", "0"))"));
  EXPECT_EQ(UserModel::getInstance()->getRose(), 0);
  step();
  EXPECT_TRUE(isOnMenu());
}

TEST_F(AdLoad, BackKeyChangesNothing) {
  show(AdLoadScene::createScene());
  pressBack();
  step();
  pressBack();
  // With the step between the two presses this makes 1 + 59 = 60, the same moment as without the
  // back key.
  step(59);
  EXPECT_FALSE(engine::director().hasEnded());
  EXPECT_THAT(host().take(), ElementsAre("showAdmobInterstitial()"));
}

TEST_F(AdLoad, SaysItInTheUsersLanguage) {
  UserModel* model = UserModel::getInstance();
  const auto* splash = show(AdLoadScene::createScene());
  EXPECT_THAT(textsIn(*splash), ElementsAre("Loading Ad..."));
  model->setLanguage(LANGUAGE_VIETNAMESE);
  model->loadLanguage();
  splash = show(AdLoadScene::createScene());
  EXPECT_THAT(textsIn(*splash), ElementsAre("Đang tải quảng cáo..."));
}

}  // namespace
