#pragma once

#include "core/GameDelegate.h"
#include "core/MainLayer.h"
#include "engine/base/Geometry.h"
#include "engine/base/Retained.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

class ChessUser;

// A full-screen profile of another player: avatar, name, rating, wins and losses, and a back
// button. No flow of the game opens it; players' profiles show as cards. The record is the
// caller's and must outlive the screen.
class OtherProfileScene : public engine::ColorLayer, public GameDelegate {
 public:
  static constexpr ScreenRegistration kRegistration = ScreenRegistration::Tag;

  // Without a player the screen stays empty until loadLayer().
  static engine::Scene* createScene();
  // The avatar may be null: the placeholder shows then.
  static engine::Scene* createScene(ChessUser* user, engine::Sprite* avatar);

  void loadLayer();
  // Shows the user's own avatar and name instead, and hides the rating.
  void updateAvatar();

  // The back key: a second press ends the app.
  void onFirstKeyClick() override {}
  void onDoubleKey() override;

  virtual ChessUser* getUser() const { return user_; }
  virtual void setUser(ChessUser* value) { user_ = value; }
  virtual engine::Sprite* getAvatar() const { return avatar_.get(); }
  virtual void setAvatar(engine::Sprite* value) { avatar_ = value; }

  OtherProfileScene(const OtherProfileScene&) = delete;
  OtherProfileScene& operator=(const OtherProfileScene&) = delete;

 protected:
  OtherProfileScene() = default;

  bool init() override;

 private:
  engine::Size visibleSize_;
  ChessUser* user_ = nullptr;
  engine::Retained<engine::Sprite> avatar_;
  engine::Retained<engine::Sprite> avatarSprite_;
  engine::Retained<engine::Label> nameLabel_;
  engine::Retained<engine::Label> eloLabel_;
};
