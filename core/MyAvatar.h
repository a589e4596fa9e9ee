#pragma once

#include "engine/widgets/Sprite.h"

// A new sprite of the user's avatar: the one downloaded in this run, else the stored file, else the
// placeholder. Null only when the placeholder is missing from the assets.
engine::Sprite* createMyAvatar();
