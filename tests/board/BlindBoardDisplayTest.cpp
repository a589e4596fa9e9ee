#include "board/BlindBoard.h"

#include <array>
#include <iterator>
#include <sstream>
#include <variant>

#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "scenes/watch/BlindHistoryWatchScene.h"
#include "tests/support/BoardTest.h"
#include "tests/support/StoredGameReplay.h"
#include "tools/perft/Fen.h"
#include "tools/perft/PublishedCounts.h"

namespace {

constexpr char kMine[] = "625445201106666";
constexpr char kTheirs[] = "015445202166666";

// The moves each board sent, as the host would deliver them to the other device.
std::vector<std::array<int, 4>> sentMoves(RecordingHost& host) {
  std::vector<std::array<int, 4>> moves;
  for (const engine::HostCall& call : host.takeCalls()) {
    if (call.method != "writeNewBlindMove") continue;
    std::array<int, 4> move{};
    for (int at = 0; at < 4; ++at) move[at] = std::get<int>(call.arguments[at]);
    moves.push_back(move);
  }
  return moves;
}

// The board of the player who moves second, on theme 2, whose squares are not mirror-symmetric,
// and the display board that the scene puts in front of it at the opponent's first move.
class MirroredDisplay : public BlindBoardTest {
 protected:
  MirroredDisplay() {
    board_ = BlindBoard::createWithSkin(2);
    board_->addAllPlayerHands();
    onStage(board_->getSprite());
    board_->setDelegate(&delegate_);
    board_->updateMyOpenValues(kMine, false);
    board_->updateGreenOpenValues(kTheirs, false);
  }

  // As the scene attaches it; a logic board set up from a FEN needs the mirrored one here.
  void attachDisplay(const std::string& shownFen = "") {
    auto made = BlindBoard::createWithSkin(board_->getSkin());
    display_ = made.get();
    display_->getSprite()->setAnchor(engine::kCenterAnchor);
    display_->getSprite()->setPosition(board_->getSprite()->position());
    onStage(display_->getSprite());
    display_->setGameMode(board_->getGameMode());
    display_->addAllPlayerHands();
    if (!shownFen.empty()) {
      ASSERT_EQ(setUpFromFen(*display_, shownFen), "");
    }
    board_->setMBoard(std::move(made));
    display_->setSBoard(board_.get());
    board_->convertPremoveToMirrorBoard();
    board_->getSprite()->setVisible(false);
    board_->iPlayGreen();
  }
  BlindPiece* shownOn(const std::string& name) const {
    const Target at = square(name);
    return display_->getPieceAdGrid(at.col, at.row);
  }
  void tapShown(const std::string& name) { tap(*shownOn(name)->getButton()); }
  void tapShownSquare(const std::string& name, const char* childName = "") {
    EXPECT_TRUE(tapSquareOn(*display_, name, childName));
  }
  bool isShownFlying() const {
    for (const BlindHand* hand : {&display_->bottomHand(), &display_->topHand()}) {
      for (const BlindPiece* piece : hand->pieces()) {
        if (piece->getButton()->zOrder() == BlindHand::kFlyingZOrder) return true;
      }
    }
    return false;
  }
  void landBoth() {
    ASSERT_TRUE(
        runUntil("both landings", [&] { return !board_->getPieceFlying() && !isShownFlying(); }));
  }
  std::string shownPremove() const {
    const auto named = [](const engine::Sprite& mark) {
      const int tag = mark.tag();
      return std::string(1, static_cast<char>('a' + tag / 10 % 10)) + std::to_string(tag % 10);
    };
    const engine::Sprite& from = *display_->getPremoveFromMark();
    const engine::Sprite& to = *display_->getPremoveToMark();
    if (!from.isVisible()) return to.isVisible() ? "target alone" : "none";
    return "from " + named(from) + (to.isVisible() ? " to " + named(to) : "");
  }

  BlindBoard* display_ = nullptr;
};

TEST_F(MirroredDisplay, OpponentsMoveIsShownHalfATurnRoundWithItsTrueIdentity) {
  attachDisplay();
  // The opponent's left cannon, a horse in hiding, steps to its centre file: (1, 2) -> (4, 2).
  board_->onOtherMoves(1, 2, 4, 2);
  landBoth();
  BlindPiece* shown = shownOn("e7");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shownOn("h7"), nullptr);
  EXPECT_EQ(shown->getColor(), GREEN);
  EXPECT_EQ(shown->getType(), HORSE) << "not the cannon the display board drew";
  EXPECT_EQ(display_->getPieceTypeAtGrid(4, 7), uniquePieceType(HORSE, GREEN))
      << "and the display board's rules know it as a horse";
  EXPECT_TRUE(pieceOn("e7").getIsOpened());
  step(16);
  EXPECT_EQ(shown->getButton()->shownPicture()->texture->name, "ma_do_2.png")
      << "the opponent is drawn red on the second mover's board";
  EXPECT_THAT(delegate_.take(), ElementsAre("onPlayerMoved(false)"));
}

TEST_F(MirroredDisplay, LocalMoveIsChosenOnTheDisplayAndSentFromTheLogicBoard) {
  attachDisplay();
  board_->onOtherMoves(1, 2, 4, 2);
  landBoth();
  host().take();
  // The logic board's a3, the soldier square that hides a chariot, is shown on i3.
  tapShown("i3");
  EXPECT_TRUE(display_->getSelectionMark()->isVisible());
  tapShownSquare("i4", BlindBoard::kSuggestSprite);
  EXPECT_THAT(host().take(), ElementsAre("writeNewBlindMove(0, 3, 0, 4, 2)"));
  landBoth();
  EXPECT_EQ(shownOn("i4")->getType(), CHARIOT);
  EXPECT_EQ(pieceOn("a4").getType(), CHARIOT);
  EXPECT_EQ(shownOn("i3"), nullptr);
}

TEST_F(MirroredDisplay, PremoveArmedBeforeTheFirstMoveFiresOnceBothBoardsHaveLanded) {
  // A slower logic board lands after the display board, a faster one before it.
  for (const float logicSpeed : {2.0f, 0.5f}) {
    SCOPED_TRACE(logicSpeed);
    if (display_) board_->getSprite()->detach();
    board_ = BlindBoard::createWithSkin(2);
    board_->addAllPlayerHands();
    onStage(board_->getSprite());
    board_->setDelegate(&delegate_);
    board_->updatePieceMoveBaseSpeed(logicSpeed);
    tap(*pieceOn("c3").getButton());
    EXPECT_TRUE(tapSquareOn(*board_, "c4"));
    host().take();

    attachDisplay();
    EXPECT_EQ(shownPremove(), "from g3 to g4");
    EXPECT_FALSE(board_->getPremoveFromMark()->isVisible());

    board_->onOtherMoves(1, 2, 4, 2);
    bool isSent = false;
    const auto send = [&] {
      for (const std::string& call : host().take())
        isSent |= call == "writeNewBlindMove(2, 3, 2, 4, 2)";
      return isSent;
    };
    ASSERT_TRUE(runUntil("the premove", send));
    EXPECT_NE(board_->getPieceAdGrid(4, 7), nullptr) << "the logic board had landed";
    EXPECT_NE(shownOn("e7"), nullptr) << "the display board had landed";
    landBoth();
    EXPECT_EQ(pieceOn("c4").getColor(), RED);
    ASSERT_NE(shownOn("g4"), nullptr);
    EXPECT_EQ(shownOn("g4")->getColor(), RED);
    EXPECT_EQ(shownPremove(), "none");
  }
}

TEST_F(MirroredDisplay, PremoveIsDroppedWhenTheOpponentsLandingEndsTheGame) {
  // The green chariot on a1 holds the red general's rank 1; the one on i8 mates it from i0, or,
  // on i7, makes the hundredth quiet ply.
  const std::string logic = "3k5/8r/9/9/9/9/2P6/9/r8/4K4 w";
  const std::string shown = "5k3/r8/9/9/9/9/6P2/9/8r/4K4 w";
  const struct {
    const char* label;
    const char* move;
    int quietPlies;
    float logicSpeed;
    const char* result;
  } cases[] = {{"mate, the display board lands last", "i8i0", 0, 0.5f, "You Lose!"},
               {"mate, the display board lands first", "i8i0", 0, 2.0f, "You Lose!"},
               {"hundredth quiet ply", "i8i7", 99, 1.0f, "Draw!"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    if (display_) board_->getSprite()->detach();
    setUp(logic);
    board_->setNoCatch(c.quietPlies);
    board_->updatePieceMoveBaseSpeed(c.logicSpeed);
    attachDisplay(shown);
    tapShown("g3");
    tapShownSquare("g4");
    ASSERT_EQ(shownPremove(), "from g3 to g4");
    host().take();
    delegate_.take();

    const WireMove sent = wireMove(c.move, /*isTurned=*/true);
    board_->onOtherMoves(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow);
    const Target to = squareNamed(c.move + 2);
    // Pieces placed from a FEN rest at the flying z-order, so the landings are told by the maps.
    const Target shownTo{kBoardColumns - 1 - to.col, to.row};
    ASSERT_TRUE(runUntil("both landings", [&] {
      return !board_->getPieceFlying() && display_->getPieceAdGrid(shownTo.col, shownTo.row);
    }));
    step(60);
    EXPECT_THAT(delegate_.take(), Contains(HasSubstr(c.result)));
    EXPECT_EQ(shownPremove(), "none");
    EXPECT_THAT(sentMoves(host()), IsEmpty());
    EXPECT_EQ(pieceOn("c3").getColor(), RED);
  }
}

TEST_F(MirroredDisplay, PremoveArmedDuringTheOwnFlightIsDroppedWhenItsCopyLands) {
  attachDisplay();
  board_->onOtherMoves(1, 2, 4, 2);
  landBoth();
  tapShown("i3");
  tapShownSquare("i4", BlindBoard::kSuggestSprite);
  tapShown("g3");
  tapShownSquare("g4");
  EXPECT_EQ(shownPremove(), "from g3 to g4");
  landBoth();
  EXPECT_EQ(shownPremove(), "none");
}

TEST_F(MirroredDisplay, PieceCapturedOnTheDisplayLeavesItsSide) {
  // The opponent's cannon jumps the user's b2 cannon and takes the horse on b0, live or replayed.
  for (const bool isReplayed : {false, true}) {
    SCOPED_TRACE(isReplayed ? "replayed" : "live");
    if (display_) board_->getSprite()->detach();
    board_ = BlindBoard::createWithSkin(2);
    board_->addAllPlayerHands();
    onStage(board_->getSprite());
    board_->setDelegate(&delegate_);
    attachDisplay();
    if (isReplayed) {
      board_->syncMove(1, 2, 1, 9, false);
    } else {
      board_->onOtherMoves(1, 2, 1, 9);
      landBoth();
    }
    ASSERT_NE(shownOn("h0"), nullptr);
    EXPECT_EQ(shownOn("h0")->getColor(), GREEN);
    EXPECT_EQ(display_->bottomHand().pieces().size(), 15u);
    for (const BlindHand* side : {&display_->bottomHand(), &display_->topHand()}) {
      for (const BlindPiece* piece : side->pieces()) {
        EXPECT_EQ(display_->getPieceAdGrid(piece->getX(), piece->getY()), piece)
            << "a listed piece off the display's map on " << piece->getX() << "," << piece->getY();
      }
    }
  }
}

TEST_F(MirroredDisplay, TouchOnAPieceWithoutALogicCounterpartDoesNothing) {
  attachDisplay();
  display_->mirrorFastMove(8, 3, 8, 4, SOLDIER);  // The logic board's a4 stays empty.
  host().take();
  tapShown("i4");
  EXPECT_EQ(shownPremove(), "none");
  EXPECT_FALSE(display_->getSelectionMark()->isVisible());
  EXPECT_THAT(host().take(), IsEmpty());
}

TEST_F(MirroredDisplay, RefusalOfAMoveChosenOnTheDisplayIsShownThere) {
  attachDisplay();
  board_->onOtherMoves(1, 2, 4, 2);
  landBoth();
  // As if the opponent had kept moving its middle soldier, attacked eight times in a row.
  board_->setLastPieceIdx(13);
  board_->setChaseCount(8);
  host().take();
  // The logic board's h2 cannon, shown on b2, would attack it again from e2 over e3.
  tapShown("b2");
  tapShownSquare("e2", BlindBoard::kSuggestSprite);
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_THAT(textsIn(*display_->getSprite()), Contains("Cannot chase a piece continuously"));
  EXPECT_THAT(textsIn(*board_->getSprite()), IsEmpty());
}

TEST_F(MirroredDisplay, EndOfGameRevealShowsTheTrueIdentitiesOnTheDisplayOnly) {
  attachDisplay();
  board_->showAllPieces();
  const BlindPiece* shown = shownOn("i0");
  EXPECT_TRUE(shown->getIsOpened());
  EXPECT_EQ(shown->getType(), SOLDIER) << "the logic a0, a soldier in hiding";
  EXPECT_EQ(shown->getButton()->opacity(), 165);
  EXPECT_FALSE(pieceOn("a0").getIsOpened());
}

TEST_F(MirroredDisplay, WholeGamePlaysOnBothDevicesAndIsStoredWithItsLayouts) {
  // As the lobby leaves it for a face-down table; the stored games carry it.
  UserModel::getInstance()->setGameMode(MODE_BLIND_CHESS);
  // The first mover's device, beside the second mover's.
  auto first = BlindBoard::createWithSkin(1);
  first->addAllPlayerHands();
  onStage(first->getSprite())->setPosition({4000, 0});
  RecordingBoardDelegate firstScene;
  first->setDelegate(&firstScene);
  first->updateGreenOpenValues(board_->getOpenValues(), true);
  board_->updateGreenOpenValues(first->getOpenValues(), false);
  EXPECT_EQ(first->getOpenValues(), "602065641125646");
  const auto deliver = [&](BlindBoard& to) {
    const auto moves = sentMoves(host());
    ASSERT_EQ(moves.size(), 1u);
    const auto [fromCol, fromRow, toCol, toRow] = moves[0];
    to.onOtherMoves(fromCol, fromRow, toCol, toRow);
  };

  // The first mover's soldier-square piece on a3, a horse in hiding.
  first->unlockBoard();
  ASSERT_TRUE(tapMoveOn(*first, "a3a4"));
  ASSERT_TRUE(runUntil("the landing", [&] { return !first->getPieceFlying(); }));
  attachDisplay();
  deliver(*board_);
  landBoth();
  ASSERT_NE(shownOn("i5"), nullptr);
  EXPECT_EQ(shownOn("i5")->getType(), HORSE);

  // The second mover answers on the display board with the logic board's a3, a chariot in hiding.
  tapShown("i3");
  tapShownSquare("i4", BlindBoard::kSuggestSprite);
  landBoth();
  deliver(*first);
  ASSERT_TRUE(runUntil("the landing", [&] { return !first->getPieceFlying(); }));
  EXPECT_EQ(first->getPieceAdGrid(0, 5)->getType(), CHARIOT);

  ASSERT_TRUE(tapMoveOn(*first, "i3i4"));
  ASSERT_TRUE(runUntil("the landing", [&] { return !first->getPieceFlying(); }));
  deliver(*board_);
  landBoth();
  EXPECT_EQ(shownOn("a5")->getColor(), GREEN);

  // The second mover resigns; the first mover hears of it from the host.
  board_->surrender();
  EXPECT_THAT(host().take(), Contains("blindGameFinish(-1, 0)"));
  first->onIWin(true);
  EXPECT_THAT(host().take(), IsEmpty());
  EXPECT_THAT(firstScene.take(), Contains("onPlayerWin(You Win!, , 1)"));
  EXPECT_THAT(delegate_.take(), Contains("onPlayerWin(You Lose!, , 1)"));
  for (BlindBoard* board : {first.get(), board_.get()}) {
    board->lockBoard();
    board->showAllPieces();
  }
  first->saveGameToHistory(RESULT_WIN, "second");
  board_->saveGameToHistory(RESULT_LOSS, "first");

  const auto stored = UserDataController::getInstance()->getBlindGameHistory();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_THAT(stored[0], HasSubstr(",1,second,030406058384,602065641125646,625445201106666"));
  EXPECT_THAT(stored[1], HasSubstr(",0,first,060503048685,602065641125646,625445201106666"));

  // Each player's stored game replays from the history list to the first mover's last position,
  // seen from that player's side; the newest, the second mover's, is the list's first row.
  const std::string atTheEnd = StoredGameReplay::identities(*first);
  std::istringstream squares(atTheEnd);
  std::vector<std::string> turned{std::istream_iterator<std::string>(squares), {}};
  std::string halfTurned;
  for (auto square = turned.rbegin(); square != turned.rend(); ++square)
    halfTurned += *square + " ";
  const struct {
    const char* label;
    int row;
    std::string shown;
  } players[] = {{"first mover", 1, atTheEnd}, {"second mover", 0, halfTurned}};
  for (const auto& player : players) {
    SCOPED_TRACE(player.label);
    BlindHistoryWatchScene* replay = StoredGameReplay::replayFaceDownGame(player.row);
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(StoredGameReplay::identities(*replay->getBoard()), player.shown);
    EXPECT_EQ(replay->getMoveIdx(), 3);
  }
}

}  // namespace
