/*
 * Measures how long a chat line stays fully opaque for different shares of the screen's width. Up
 * to half the screen it waits 2 s, beyond half 3 s and beyond three quarters 4 s, and the look's
 * shortestWait raises whatever falls below it.
 */
#include "kit/ChatLine.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace {

using ChatLineWaits = EngineTest;

TEST_F(ChatLineWaits,
       TheWaitStepsUpAtHalfAndThreeQuartersOfTheScreenAndNeverFallsUnderTheShortest) {
  engine::Scene* scene = engine::Scene::create();
  show(scene);
  engine::Node* layer = engine::Node::create();
  scene->attach(layer);
  engine::Retained<engine::Label> label;
  const ChatLineLook look{10, 9, "CHAT_FRAME", [](engine::Node&, float) {}};
  // This first showing only serves to learn the label's width.
  showChatLine(label, *layer, "a line of chat", {0.5f, 1}, {0, 0}, 1000, look);
  const float width = label->size().width;
  // Frames the line stays fully shown, from its showing to the first fading frame.
  auto framesShown = [&] {
    int frames = 0;
    // The limit of 1000 frames ends the loop if the line does not fade.
    for (; label->opacity() == 255 && frames < 1000; ++frames) step();
    return frames;
  };

  struct Case {
    float share;  // the line's width over the screen's
    float shortestWait;
    float seconds;
  };
  const Case cases[] = {{0.49f, 2, 2}, {0.51f, 2, 3}, {0.74f, 2, 3},
                        {0.76f, 2, 4}, {0.49f, 3, 3}, {0.76f, 3, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.share << " of the screen, shortest " << c.shortestWait);
    ChatLineLook caseLook = look;
    caseLook.shortestWait = c.shortestWait;
    // The text stays the same and the screen width is varied: a label 380 wide with a share of
    // 0.76 gets a screen of 500.
    showChatLine(label, *layer, "a line of chat", {0.5f, 1}, {0, 0}, width / c.share, caseLook);
    EXPECT_NEAR(framesShown() * kFrameSeconds, c.seconds, 2 * kFrameSeconds);
  }
}

}  // namespace
