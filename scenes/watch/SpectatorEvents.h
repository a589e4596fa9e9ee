#pragma once

#include <string>

// The host's events for the room list and the spectator screens, as plain handlers under the
// native entry points of WatchEntryPoints.cpp. Each finds the running screen through the main
// layer, tries the receivers in their order and drops the event when none runs.
class SpectatorEvents {
 public:
  // The room list
  static void addAuditRoom(const std::string& roomId, const std::string& firstName,
                           const std::string& secondName, int firstNumber, int secondNumber);
};
