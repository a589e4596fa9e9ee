#pragma once

#include <string>

// The host's events of the face-down game, as plain handlers under the native entry points of
// BlindTableEntryPoints.cpp. Each finds the running screen through the main layer and drops the
// event, silently, when no receiver runs. A move off the board is dropped with a log line; a
// layout or a revealed type is checked by the board or at decoding.
class BlindTableEvents {
 public:
  static void onBlindPosReceived(int fromCol, int fromRow, int toCol, int toRow, int index,
                                 bool isSync);
  static void onBlindMoveReceived(int code, int index, bool isSync);
  static void onBlindMoveExist(int code, int index);
  static void onPieceOpened(int type);
  static void updateOpponentValues(const std::string& layout, int movesFirst);
  static void updatePlayerMaps(const std::string& first, const std::string& second, int movesFirst);
  static void updateBlindUserInfo(int wins, int losses, int elo);
  static void updateOpponentMapOnly(const std::string& layout);
};
