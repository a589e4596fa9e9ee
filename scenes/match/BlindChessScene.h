#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "scenes/match/TableScene.h"

// The table of a face-down game. So far it has no board and answers nothing of a game.
class BlindChessScene : public TableScene {
 public:
  static engine::Scene* createScene(const std::string& targetRoom, bool isPrivate,
                                    bool isAcceptChallenge, bool isJoinChallengeRoom);

  engine::Sprite* boardPicture() const override { return nullptr; }
  int boardSkin() const override { return 0; }
  void onPlayerWin(const std::string&, const std::string&, GAME_WIN_TYPE) override {}
  void onPlayerMoved(bool) override {}
  void updateUndoBtn(bool) override {}
  void onPopUpClose(POPUP_TYPE, POPUP_BUTTON_TYPE) override {}
  void onFirstKeyClick() override {}
  void onDoubleKey() override {}

 protected:
  BlindChessScene() = default;

  const char* hideNameEvent() const override { return "hide_name_blindchess"; }
  const char* showNameEvent() const override { return "show_name_blindchess"; }
  const char* audienceEvent() const override { return "get_blindchess_viewers"; }
  void leaveRoomOnHost() override;
};
