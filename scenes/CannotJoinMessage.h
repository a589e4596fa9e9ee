#pragma once

#include "engine/scene/Node.h"

// The message of the lists that join a player's room (the room list, the following list) when the
// host reports that the room could not be joined: one OK, no delegate, in the user's language.
void showCannotJoinMessage(engine::Node& screen, int zOrder);
