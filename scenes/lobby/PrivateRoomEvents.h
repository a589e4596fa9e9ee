#pragma once

#include <string>

// The host's answer to a join by room number, as the native entry point hands it on. Its answer to
// a creation, onRoomCreated, reaches this screen after the tables (TableEvents).
class PrivateRoomEvents {
 public:
  // The answer to getPrivateRoom: the room's key, or 2 bytes or fewer when there is no room.
  static void onPrivateRoomResult(const std::string& text);
};
