#pragma once

#include <string>

// The host's events for the game tables, as plain handlers under the native entry points of
// TableEntryPoints.cpp. Each finds the running screen through the main layer, tries the receivers
// in their order and drops the event when none runs. A move, a layout or a code arrives as the host
// sent it; the boards check it.
class TableEvents {
 public:
  // Seating and results
  static void onRoomCreated();
  struct RoomReady {
    bool movesFirst;
    std::string myName;
    std::string otherName;
    std::string otherUid;
    std::string photoUrl;
    int wins;
    int losses;
    int elo;
    bool flag;
    int moveMode;
  };
  static void onRoomReady(const RoomReady& room);
  static void onUserStart(bool isMe, bool bothStarted, bool movesFirst);
  static void onOpponentLeaveRoom();
  static void onRoomDeleted();
  static void onLeaveRoomComplete();
  static void onUserWin(int result);
  static void onNoMove();
  static void showElo(int myElo, int myWins, int myLosses, int otherElo, int otherWins,
                      int otherLosses);
  static void onDrawRequest();
  static void onDrawRefuse();
  static void onUserWaveBack(const std::string& text);
  static void updateScore(float mine, float opponent);

  // Moves and clocks
  static void onShortMoveReceived(int code, int index, bool isSync);
  static void onMoveReceived(int fromCol, int fromRow, int toCol, int toRow, int index,
                             bool isSync);
  static void onShortMoveExist(int code, int index);
  static void onMoveExist(int fromCol, int fromRow, int toCol, int toRow, int index);
  static void syncLastMoveIdx(int lastIndex);
  static void onTimeSynced(float seconds);
  static void onWriteMoveComplete();
  static void onWriteMoveFail();
  static void onSlowConnection();
  static void onReconnect();

  // Chat, spectators and countries
  static void onOtherChat(const std::string& text);
  static void onAudienceChat(const std::string& name, const std::string& text);
  static void addAnAudience(const std::string& uid, const std::string& name);
  static void updateAudienceNumber(int count);
  static void syncUserCountry(const std::string& uid, const std::string& code);

  // The account, and the screens the host opens
  static void updateUserAccount(const std::string& uid, const std::string& name,
                                const std::string& photoUrl, int wins, int losses, int elo);
  static void onChallengeRoomIdReceived(const std::string& roomId, int gameType);
  // Opens the online area through the theme loading screen, unless a normal table already runs.
  static void openGameScene();
  static void openMenuScene();
  static void readyToExit();
};
