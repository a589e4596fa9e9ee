#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"

// What both profile cards lay under their frame: the screen dimmed, and an invisible button over
// the lower four fifths that keeps touches from the screen below; the top fifth still reaches it.
// Returns the dimming layer, which the card may take away again.
engine::ColorLayer* addCardCover(engine::Node& card, engine::Size visibleSize);
