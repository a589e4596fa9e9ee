/*
 * Checks the size a label measures for its text, since layouts depend on it: glyph widths,
 * wrapping, outline, box and a missing font.
 */
#include "engine/widgets/Label.h"

#include "tests/support/engine/HeadlessEngineTest.h"

namespace engine {
namespace {

using Labels = HeadlessEngineTest;

Label* label(const std::string& text) { return Label::create(text, "fonts/arial.ttf", 100); }

TEST_F(Labels, WidthComesFromTheFontsGlyphs) {
  // Arial's published advances: a digit is 0.556 em wide, "W" 0.944 and "i" 0.222.
  EXPECT_NEAR(label("2048")->size().width, 222.4, 0.2);
  EXPECT_NEAR(label("WW")->size().width, 188.8, 0.2);
  // Two letters at size 50 give 2 * 0.222 * 50 = 22.2, so an unknown family must still measure
  // with Arial's widths.
  EXPECT_NEAR(Label::createInSystemFont("ii", "no such family", 50)->size().width, 22.2, 0.2);
  EXPECT_EQ(label("Lịch")->size(), label("Lich")->size());
  EXPECT_EQ(label("")->size(), Size());
  EXPECT_GT(label("\xE1\xBB")->size().width, 0) << "a broken character still takes room";
}

TEST_F(Labels, WrapsAtSpacesAndInsideWordsThatDoNotFit) {
  const struct {
    const char* text;
    int lines;
    const char* widest;
  } cases[] = {{"22 22 22", 2, "22 22"}, {"222222222", 3, "2222"}, {"2\n\n22", 3, "22"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Label* wrapped = label(c.text);
    wrapped->wrapAt(260);
    wrapped->setLineGap(10);
    const Size line = label(c.widest)->size();
    EXPECT_EQ(wrapped->lineCount(), c.lines);
    EXPECT_FLOAT_EQ(wrapped->size().width, line.width);
    EXPECT_FLOAT_EQ(wrapped->size().height, c.lines * line.height + (c.lines - 1) * 10);
  }
}

TEST_F(Labels, OutlineAndBoxChangeTheSize) {
  Label* text = label("22 22");
  const Size plain = text->size();
  text->setOutline(kBlack, 8);
  // The outline adds its 8 on both sides.
  EXPECT_FLOAT_EQ(text->size().width, plain.width + 16);
  text->clearEffects();
  text->setBox({150, 0});
  // The text is wider than 150, so it wraps into two lines, and the height of 0 lets the box grow
  // to hold them.
  EXPECT_EQ(text->size(), (Size{150, 2 * plain.height}));
}

TEST_F(Labels, MissingFontIsLoggedAndMeasuresNothing) {
  EXPECT_EQ(Label::create("text", "nope.ttf", 50)->size(), Size());
  EXPECT_THAT(logLines(), Contains(HasSubstr("nope.ttf")));
}

}  // namespace
}  // namespace engine
