#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {
struct Animation;
}

// The actions a node can play. All are linear in time, and one of no duration finishes in its
// first step.
namespace engine::actions {

// Over time
Action moveTo(Point target, float duration);
Action moveBy(Point offset, float duration);
Action scaleTo(float both, float duration);
Action scaleTo(float x, float y, float duration);
// Turns the shorter way round.
Action rotateTo(float degrees, float duration);
Action rotateBy(float degrees, float duration);
Action fadeTo(std::uint8_t opacity, float duration);
Action fadeIn(float duration);
Action fadeOut(float duration);
Action wait(float duration);
// For sprites only; the last frame stays.
Action animate(const Animation& animation);

// At once
Action call(std::function<void()> function);
Action show();
Action hide();
// Detaching stops the node's actions, this one included: put it last in a sequence.
Action detach();

// Combined. The time one action leaves over goes to the next, in the same frame.
Action sequence(std::vector<Action> parts);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace engine::actions
