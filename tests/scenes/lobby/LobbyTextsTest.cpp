#include "core/UserModel.h"
#include "tests/support/EngineTest.h"

namespace {

using LobbyTexts = EngineTest;

// A key without its row would show an empty text in Vietnamese.
TEST_F(LobbyTexts, EveryKeyOfTheLobbyScreensHasItsVietnameseText) {
  UserModel* model = UserModel::getInstance();
  model->setLanguage(LANGUAGE_VIETNAMESE);
  model->loadLanguage();
  for (const char* key :
       {"Loading Ad...", "Blitz", "Play", "Free rose by watching video", "History"}) {
    EXPECT_NE(model->getText(key), "") << key;
  }
}

}  // namespace
