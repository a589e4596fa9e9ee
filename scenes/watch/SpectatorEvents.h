#pragma once

#include <string>

// The host's events for the room list and the spectator screens, as plain handlers under the
// native entry points of WatchEntryPoints.cpp. Each finds the running screen through the main
// layer, tries the receivers in their order and drops the event when none runs. A side is 0 for
// the right panel and any other value for the left.
class SpectatorEvents {
 public:
  // The room list
  static void addAuditRoom(const std::string& roomId, const std::string& firstName,
                           const std::string& secondName, int firstNumber, int secondNumber);

  // A watched room
  struct Player {
    std::string uid;
    std::string name;
    std::string photoUrl;
    int wins;
    int losses;
    int rating;
  };
  static void displayAuditUsers(const Player& left, const Player& right, int timeMode);
  static void onAuditMoveReceived(int fromCol, int fromRow, int toCol, int toRow, int index,
                                  bool isSync);
  static void syncAuditMoveIdx(int playedMoves);
  static void onAuditGameFinish(int result);
  static void onAuditUserStart(int side);
  static void onAuditUserLeave(int side, int creatorFlag);
  static void onAuditUserChat(const std::string& text, int side);
  static void updateUserInfo(int side, int wins, int losses, int rating);
  static void auditRoomEnded();
  static void leaveWatchRoomComplete();
  static void leaveWatchScene();
  static void nextAuditRoomReady(const std::string& roomId);

  // Challenges between spectators
  static void onChallengeReceived(const std::string& uid, int gameType);
  static void onChallengeRejected(const std::string& uid);
};
