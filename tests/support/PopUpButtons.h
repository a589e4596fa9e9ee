#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

// Finding and pressing a popup's buttons the way a player does: by what the button shows.

// The first button below the node, back to front, whose title reads the text or whose shown
// picture has that file name ("Yes", "video_ad_btn.png"); null when there is none.
engine::Button* findButton(const engine::Node& root, const std::string& titleOrPicture);

// Taps the middle of that button through the real touch dispatch. Fails, naming the button, when
// there is none; a disabled or covered button is tapped all the same and ignores it.
testing::AssertionResult pressButton(const engine::Node& root, const std::string& titleOrPicture);
