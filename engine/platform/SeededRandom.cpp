/*
 * Each call steps the generator once, so a value depends only on the seed and the calls before it.
 */
#include "engine/platform/SeededRandom.h"

namespace engine {

std::uint32_t SeededRandom::next() { return static_cast<std::uint32_t>(generator_()); }

}  // namespace engine
