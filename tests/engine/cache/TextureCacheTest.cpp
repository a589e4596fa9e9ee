/*
 * Checks how pictures reach the caches and the sprites that use them: loaded late through a
 * callback, read from a file, or cut from a sheet. Late requests are made through a small
 * requester whose life token lets the cache see that it has died. Answers come in later frames, so
 * the tests step before they look.
 */
#include "engine/cache/TextureCache.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/Sprite.h"
#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Caches = HeadlessEngineTest;

// What waits for pictures: a node, say, that may die before they come.
struct Requester {
  void request(const std::string& name) {
    // The callback uses this object, so the watch must go along with it; a missing picture arrives
    // as null and is noted as a dash.
    textures().loadLater(name, life.watch(), [this](std::shared_ptr<const Texture> texture) {
      answers.push_back(texture ? texture->name : "-");
    });
  }

  std::vector<std::string> answers;
  // Declared last and therefore destroyed first, so the token ends while the answers still exist.
  LifeToken life;
};

TEST_F(Caches, LateLoadAnswersEachRequestOnceInALaterFrame) {
  Requester requester;
  // A picture that is already loaded must still answer in a later frame, so callers meet one
  // behaviour only.
  textures().load("rose.png");
  for (const char* name : {"rose.png", "pen.png", "missing.png", "rose.png"})
    requester.request(name);
  EXPECT_THAT(requester.answers, IsEmpty());
  EXPECT_FALSE(textures().holds("pen.png"));

  step(3);
  EXPECT_THAT(requester.answers, ElementsAre("rose.png", "pen.png", "-", "rose.png"));
  EXPECT_TRUE(textures().holds("pen.png"));
  EXPECT_FALSE(textures().holds("missing.png"));
}

// Under the sanitizers, a callback run for the dead requester is a use after free.
TEST_F(Caches, RequesterThatDiesHearsNothingWhileTheOtherGetsThePicture) {
  Requester survivor;
  auto dying = std::make_unique<Requester>();
  dying->request("pen.png");
  survivor.request("pen.png");
  // Nobody alive waits for this picture, yet its load is completed and kept in the cache.
  dying->request("rose.png");
  dying.reset();

  step();
  EXPECT_THAT(survivor.answers, ElementsAre("pen.png"));
  EXPECT_TRUE(textures().holds("rose.png"));
  // One line is logged for each request of the dead requester, even where another one shared the
  // picture.
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("pen.png is gone"), HasSubstr("rose.png is gone")));
}

TEST_F(Caches, SpriteIsAsLargeAsItsFileAndMissingWithoutOne) {
  const std::string path = files().writableFolder() + "own.png";
  EXPECT_EQ(Sprite::create(path), nullptr);
  EXPECT_THAT(logLines(), Contains(HasSubstr("own.png")));

  // Three by two pixels of four bytes make 24. The extra parentheses keep the macro from splitting
  // its argument at the commas inside the braces.
  ASSERT_TRUE((Image{3, 2, std::vector<std::uint8_t>(24)}.saveAsPng(path, Image::Channels::Rgba)));
  Sprite* sprite = Sprite::create(path);
  ASSERT_NE(sprite, nullptr);
  // A failed change leaves the sprite with its former size.
  EXPECT_FALSE(sprite->setPicture("missing.png"));
  EXPECT_EQ(sprite->size(), (Size{3, 2}));
}

TEST_F(Caches, MalformedSheetAddsNoFrame) {
  const std::string path = files().writableFolder() + "sheet";
  const std::string good = "texture rose.png\nframe a.png 1 2 3 4\n";
  // The first frame is well formed and only the second lacks two numbers, so finding no a.png
  // shows that the sheet is taken whole or not at all.
  files().write(path, good + "frame b.png 1 2\n");
  EXPECT_FALSE(spriteFrames().addSheet(path));
  EXPECT_EQ(spriteFrames().find("a.png"), nullptr);

  // The same path works once its content is good, so the earlier failure must not be remembered.
  // The last two numbers give the frame's size.
  files().write(path, good);
  ASSERT_TRUE(spriteFrames().addSheet(path));
  EXPECT_EQ(Sprite::create(*spriteFrames().find("a.png"))->size(), (Size{3, 4}));
}

}  // namespace
}  // namespace engine
