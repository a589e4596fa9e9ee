/*
 * Caps the top row's height: in 1000, safe top 980 gives 970, 940 stays.
 */
#include "kit/ScreenLook.h"

#include <algorithm>

#include "engine/Engine.h"

float screenTop(float visibleHeight) {
  return std::min(engine::director().safeArea().top(), 0.97f * visibleHeight);
}
