#pragma once

#include <functional>

namespace engine {

// The device's key codes; any other number may arrive too.
enum class Key : int { Back = 6 };

// Hears of every key that is released.
using KeyListener = std::function<void(Key)>;

}  // namespace engine
