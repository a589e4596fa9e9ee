#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

// The marks of the captured-piece trays as a player sees them. Places to a tenth of a unit.

// One line a child of the parent with that name, in the order drawn: its class, picture, anchor,
// place, scale, opacity and the number on its badge.
std::vector<std::string> describeTrayMarks(const engine::Node& parent, const std::string& name);

// The count badges of those children, each without its number (picture, anchor, place, scale,
// opacity; the number's font, size, colour, weight, anchor and place). One entry when all agree.
std::set<std::string> describeTrayBadges(const engine::Node& parent, const std::string& name);

// The badge of every mark of every tray, as described above: a half-dark circle at the mark's
// top right corner, the number white, bold, in the plain font at 60, at its centre.
inline constexpr char kTrayBadge[] =
    "black_circle.png (1,0) @(144.0,0.0) x1.000,1.000 o127 | fonts/arial.ttf 60 "
    "rgba(255,255,255,255) bold (0.5,0.5) @(35.0,35.0) x1.000,1.000 o255";
