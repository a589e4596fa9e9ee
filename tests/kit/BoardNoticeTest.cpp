/*
 * Shows the two refusals of a repeated move on a board and checks the notice's look and timing.
 * Helpers find the text and its bar under the board's sprite, describe them as one line and sample
 * them while frames pass.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/OnlineBoard.h"
#include "core/UserModel.h"
#include "tests/support/BoardNotices.h"
#include "tests/support/BoardTest.h"

namespace {

using testing::ElementsAre;

using BoardNotices = BoardTest;

TEST_F(BoardNotices, ARefusedRepetitionIsNoticedOverThePiecesFor2Seconds) {
  setUp(kStart);
  const struct {
    int kind;
    const char* text;
  } cases[] = {{OnlineBoard::kEndlessChecks, "Cannot checkmate continuously"},
               {OnlineBoard::kEndlessChase, "Cannot chase a piece continuously"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    board_->showInvalidMove(c.kind);
    const BoardNoticeParts notice = findBoardNotice(*board_->getSprite(), c.text);
    ASSERT_TRUE(notice.text);
    EXPECT_EQ(notice.text->parent(), board_->getSprite());
    EXPECT_EQ(describeBoardNotice(notice),
              "text fonts/arial.ttf 80 '' z9999 g0 (0.5,0.5) @(+0.0,+0.0) | "
              "bar '' z9999 g0 (0.5,0.5) @(+0.0,+0.0) width 1.100 x text, y 0.700");
    // The three counts add up to samples at frames 118, 125 and 155. At sixty a second that is
    // just under 2 s, just over it and well after, so the fade has to begin close to 2 s.
    EXPECT_THAT(
        boardNoticeTimeline(notice, [&](int frames) { step(frames); }, {118, 7, 30}),
        ElementsAre("bar shown, text shown", "bar fading, text fading", "bar gone, text gone"));
  }
}

}  // namespace
