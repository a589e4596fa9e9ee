#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

// An invisible button from the screen's bottom-left corner over the size given, added to the
// popup, that takes every touch there so none reaches the screen below. Null when its picture is
// missing or empty.
engine::Button* addTouchBlocker(engine::Node& popup, engine::Size covered);
