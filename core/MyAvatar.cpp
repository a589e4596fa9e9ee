#include "core/MyAvatar.h"

#include "core/UserDataController.h"
#include "core/UserModel.h"

engine::Sprite* createMyAvatar() {
  const UserModel* model = UserModel::getInstance();
  if (model->getHasAvatar() && model->getMyAvatar()) {
    return engine::Sprite::create(model->getMyAvatar()->frame());
  }
  engine::Sprite* stored =
      model->fileExist() ? engine::Sprite::create(UserDataController::avatarPath()) : nullptr;
  return stored ? stored : engine::Sprite::create("human_icon.png");
}
