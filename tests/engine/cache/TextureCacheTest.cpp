#include "engine/cache/TextureCache.h"

#include "engine/widgets/Sprite.h"
#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Caches = HeadlessEngineTest;

TEST_F(Caches, LateLoadAnswersEachRequestOnceInALaterFrameUnlessCancelled) {
  std::vector<std::string> answers;
  const auto request = [&](const std::string& name) {
    textures().loadLater(name,
                         [&](auto texture) { answers.push_back(texture ? texture->name : "-"); });
  };
  textures().load("rose.png");
  for (const char* name : {"rose.png", "pen.png", "missing.png", "rose.png", "pen.png"})
    request(name);
  textures().cancelCallbacks("pen.png");
  request("pen.png");
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_FALSE(textures().holds("pen.png"));

  step(3);
  EXPECT_THAT(answers, ElementsAre("rose.png", "-", "rose.png", "pen.png"));
  EXPECT_TRUE(textures().holds("pen.png"));
  EXPECT_FALSE(textures().holds("missing.png"));
}

TEST_F(Caches, SpriteIsAsLargeAsItsFileAndMissingWithoutOne) {
  const std::string path = files().writableFolder() + "own.png";
  EXPECT_EQ(Sprite::create(path), nullptr);
  EXPECT_THAT(logLines(), Contains(HasSubstr("own.png")));

  ASSERT_TRUE((Image{3, 2, std::vector<std::uint8_t>(24)}.saveAsPng(path, Image::Channels::Rgba)));
  Sprite* sprite = Sprite::create(path);
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->setPicture("missing.png"));
  EXPECT_EQ(sprite->size(), (Size{3, 2}));
}

TEST_F(Caches, MalformedSheetAddsNoFrame) {
  const std::string path = files().writableFolder() + "sheet";
  const std::string good = "texture rose.png\nframe a.png 1 2 3 4\n";
  files().write(path, good + "frame b.png 1 2\n");
  EXPECT_FALSE(spriteFrames().addSheet(path));
  EXPECT_EQ(spriteFrames().find("a.png"), nullptr);

  files().write(path, good);
  ASSERT_TRUE(spriteFrames().addSheet(path));
  EXPECT_EQ(Sprite::create(*spriteFrames().find("a.png"))->size(), (Size{3, 4}));
}

}  // namespace
}  // namespace engine
