#pragma once

#include <string>
#include <vector>

// What a player would see wrong with the buttons of the running screen, read from its node tree:
// a title that leaves its button, and two buttons that take touches where they overlap. A button
// that lies on a larger one behind it (a button on its plate, a popup's buttons on its touch
// blocker) is no fault, nor is one hidden under a blocker; the few overlaps that the screens make
// on purpose are listed by their pictures in the source. One line a fault, empty when all is well.
std::vector<std::string> layoutFaults();
