#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "popups/OtherProfilePopUp.h"

// The profile card that the lobby's lists open on the player of a row: it starts with the row's
// name and a spinner, has no next-table button, and waits for the host's full profile. The list is
// not its delegate, so its buttons only close it.

// Adds the card to the screen under its node name, at z-order 999; null when it cannot be built.
OtherProfilePopUp* openPlayerCard(engine::Node& screen, const std::string& uid,
                                  const std::string& name);
// The card open on the screen; null when there is none.
OtherProfilePopUp* shownPlayerCard(const engine::Node& screen);
