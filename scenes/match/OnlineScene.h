#pragma once

#include <string>

#include "board/OnlineBoard.h"
#include "engine/scene/Scene.h"
#include "scenes/match/LiveTable.h"

// The table of a normal online game (see LiveTable). Its own are the room's move form, the packed
// moves that carry the user's clock, the take-back of a move the host failed to store, and the
// normal game's events and host calls.
class OnlineScene : public LiveTable<OnlineBoard> {
 public:
  static engine::Scene* createScene(const std::string& targetRoom, bool isPrivate,
                                    bool isAcceptChallenge, bool isJoinChallengeRoom);

  // An opponent's move in the packed form, with the user's remaining time in it.
  void onOtherMoves(int code, int index, bool isReplay);
  using LiveTable::onOtherMoves;
  void onWriteMoveFail();
  void onPieceMovedBack() override;
  float getOtherTime() override;

 protected:
  OnlineScene() = default;

  const Variant& variant() const override;
  void requestSeat() override;
  void searchAgain() override;
  void leaveRoomOnHost() override;
  void surrenderOnHost() override;
  void sendStart() override;
  ChessUser* ownRecord() const override;
};
