#include "core/RandomDraw.h"

#include <random>

#include "engine/Engine.h"

int drawUniform(int lowest, int highest) {
  std::mt19937 generator(engine::randomDevice().next());
  return std::uniform_int_distribution<int>(lowest, highest)(generator);
}
