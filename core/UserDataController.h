#pragma once

#include <string>
#include <vector>

#include "core/BoardTypes.h"
#include "core/GameHistoryList.h"
#include "core/Singleton.h"

class UserModel;

// Everything the user keeps on the device: the settings document, the two lists of finished games
// and the avatar file.
class UserDataController : public Singleton<UserDataController> {
 public:
  virtual ~UserDataController() = default;

  virtual int getLevelCount() const { return levelCount_; }
  virtual void setLevelCount(int value) { levelCount_ = value; }

  // Settings. A load never writes.
  std::string getDefaultUserData() const;
  void loadUserLastGame(UserModel& model);
  void parseUserData(UserModel& model, const std::string& document) const;
  void saveUserGame(const UserModel& model);
  // Forgets the settings document in one write, so that the next load is a fresh install's. The
  // lists of finished games stay. The model in memory still holds the forgotten account, so no
  // save writes anything until the settings are loaded again.
  void clearUserData();

  // Normal games: GameHistoryRecord lines, listed oldest first and indexed from the newest. The
  // save gives the line it offered the list.
  std::string saveGameHistory(const MoveList& moves, GAME_RESULT result,
                              const std::string& opponentName, int color);
  std::vector<std::string> getGameHistory() const { return games_.read(); }
  void removeGameRecord(int index) { games_.removeFromNewest(index); }
  // Takes back the newest record when it reads this line.
  void removeNewestGameRecord(const std::string& line) { games_.removeNewest(line); }
  void popHistoryRecord() { games_.removeOldest(); }

  // Face-down games, likewise.
  void saveBlindGameHistory(const MoveList& moves, const std::string& redLayout,
                            const std::string& greenLayout, GAME_RESULT result,
                            const std::string& opponentName, int color);
  std::vector<std::string> getBlindGameHistory() const { return blindGames_.read(); }
  void removeBlindGameRecord(int index) { blindGames_.removeFromNewest(index); }
  void popBlindHistoryRecord() { blindGames_.removeOldest(); }

  // The avatar file
  static std::string avatarPath();
  void removeAvatar();

 private:
  friend class Singleton<UserDataController>;
  UserDataController() = default;

  int levelCount_ = 0;
  bool isCleared_ = false;
  GameHistoryList games_{"HISTORY_DATA", "GAME_HISTORY_KEY"};
  GameHistoryList blindGames_{"BLIND_HISTORY_DATA", "BLIND_GAME_HISTORY_KEY"};
};
