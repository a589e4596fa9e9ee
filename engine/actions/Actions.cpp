/*
 * Builds every action from a few closures. timed() turns a function of progress into a step that
 * counts seconds, instant() is a timed action of no duration, and sequence() and forever() chain
 * steps by passing on the seconds left over. Starting values are captured when an action begins,
 * not when it is made, which lets one action be played repeatedly.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "engine/cache/Animation.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

namespace engine::actions {
namespace {

using Leftover = std::optional<float>;
// Puts the node into the state it has at a progress between 0 and 1.
using Apply = std::function<void(float progress)>;

// With a duration of 0.5 and frames of 0.3, the first step applies progress 0.6; the second
// reaches 0.6 seconds, applies exactly 1 and leaves 0.1. A duration of 0 finishes at once and
// never reaches the division.
Action timed(float duration, std::function<Apply(Node&)> prepare) {
  return Action([=](Action::Playback& playback) -> Action::Step {
    return [duration, apply = prepare(*playback.node), elapsed = 0.0f](float seconds) mutable {
      elapsed += seconds;
      const bool isFinished = elapsed >= duration;
      apply(isFinished ? 1 : elapsed / duration);
      return isFinished ? Leftover(elapsed - duration) : std::nullopt;
    };
  });
}

Action instant(std::function<void(Node&)> effect) {
  return timed(0, [=](Node& node) -> Apply { return [=, &node](float) { effect(node); }; });
}

// Exactly `to` at the end, so that a moved piece stands on its square to the last bit.
template <class Value>
Value between(Value from, Value to, float progress) {
  return progress == 1 ? to : from + (to - from) * progress;
}

Apply turn(Node& node, float degrees) {
  return [&node, degrees, from = node.rotation()](float progress) {
    node.setRotation(from + degrees * progress);
  };
}

}  // namespace

Action moveTo(Point target, float duration) {
  return timed(duration, [=](Node& node) -> Apply {
    return [&node, target, from = node.position()](float progress) {
      node.setPosition(between(from, target, progress));
    };
  });
}

// The target is worked out at begin, from where the node then stands, so an offset of 10 played
// twice moves it by 20. The temporary moveTo action may die here because its step owns what it
// needs.
Action moveBy(Point offset, float duration) {
  return Action([=](Action::Playback& playback) {
    return moveTo(playback.node->position() + offset, duration).begin(playback);
  });
}

Action scaleTo(float both, float duration) { return scaleTo(both, both, duration); }

Action scaleTo(float x, float y, float duration) {
  return timed(duration, [=](Node& node) -> Apply {
    return [&node, x, y, from = node.scale()](float progress) {
      node.setScale(between(from.x, x, progress), between(from.y, y, progress));
    };
  });
}

Action rotateTo(float degrees, float duration) {
  return timed(duration, [=](Node& node) {
    // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes 20,
    // so the node turns on to 370 instead of back through 340 degrees.
    return turn(node, std::remainder(degrees - node.rotation(), 360.0f));
  });
}

Action rotateBy(float degrees, float duration) {
  return timed(duration, [=](Node& node) { return turn(node, degrees); });
}

Action fadeTo(std::uint8_t opacity, float duration) {
  return timed(duration, [=](Node& node) -> Apply {
    return [&node, opacity, from = node.opacity()](float progress) {
      // Progress is computed in float and the fraction dropped: halfway from 0 to 255 is 127.
      node.setOpacity(static_cast<std::uint8_t>(between<float>(from, opacity, progress)));
    };
  });
}

Action fadeIn(float duration) { return fadeTo(255, duration); }

Action fadeOut(float duration) { return fadeTo(0, duration); }

Action wait(float duration) {
  return timed(duration, [](Node&) -> Apply { return [](float) {}; });
}

// Each frame becomes an instant change and a wait, so 3 frames of 0.1 seconds make a round of 0.3.
// Frames are copied into the parts, and the animation need not outlive this call. A loop count of
// zero or less shows nothing.
Action animate(const Animation& animation) {
  std::vector<Action> parts;
  for (const SpriteFrame& frame : animation.frames) {
    parts.push_back(instant([frame](Node& node) {
      assert(dynamic_cast<Sprite*>(&node));
      static_cast<Sprite&>(node).setFrame(frame);
    }));
    parts.push_back(wait(animation.secondsPerFrame));
  }
  return repeat(sequence(std::move(parts)), animation.loops);
}

Action call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) { function(); });
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action detach() {
  return instant([](Node& node) { node.detach(); });
}

// The parts are shared because a step holds an iterator into them: copies of the action or step
// then stay valid. The step also refers to the playback, which must outlive it.
Action sequence(std::vector<Action> parts) {
  const auto shared = std::make_shared<const std::vector<Action>>(std::move(parts));
  return Action([shared](Action::Playback& playback) -> Action::Step {
    return
        [shared, &playback, part = shared->begin(), step = Action::Step()](float seconds) mutable {
          Leftover leftover = seconds;
          // A part may stop the playback, as detaching does, and then no further part begins. Each
          // part begins only when its turn comes, so it sees the node as the previous one left it.
          // With no parts, all the seconds are left over.
          while (leftover && part != shared->end() && !playback.isStopped) {
            if (!step) step = part->begin(playback);
            leftover = step(*leftover);
            if (!leftover) break;
            step = nullptr;
            ++part;
          }
          return leftover;
        };
  });
}

// A count below zero is taken as zero, which gives an empty sequence that finishes at once.
Action repeat(Action action, int times) {
  return sequence({std::vector(std::max(times, 0), action)});
}

// Several rounds can fit in one step: a wait of 0.1 in a frame of 0.25 completes two and carries
// 0.05 into a third. The step never reports that it has finished, so a part placed after it in a
// sequence is not reached.
Action forever(Action action) {
  return Action([action](Action::Playback& playback) -> Action::Step {
    return [action, &playback, step = Action::Step()](float seconds) mutable -> Leftover {
      while (!playback.isStopped) {
        const bool isFresh = !step;
        if (isFresh) step = action.begin(playback);
        const Leftover leftover = step(seconds);
        if (!leftover) break;
        step = nullptr;
        // A round that takes no time would never let the frame end.
        if (isFresh && *leftover >= seconds) break;
        seconds = *leftover;
      }
      return std::nullopt;
    };
  });
}

}  // namespace engine::actions
