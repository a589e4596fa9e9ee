/*
 * Plays the host and the opponent for one table under test, with random choices that a seed
 * repeats. What the device sends is read by handleCalls, checked against the server's own board
 * and answered by events in queues, each with a random delay. The caller asks the can... methods
 * what is possible, triggers it and delivers the queued events, and each delivery reads the
 * device's reaction at once. A game is closed when the server takes no more play in it and over
 * when the device has its result; many checks concern the time between the two. The first broken
 * rule is kept as the violation.
 */
#include "tests/scenes/match/TableServer.h"

#include <algorithm>
#include <utility>

#include "bridge/ShortMoveCode.h"
#include "core/MainLayer.h"
#include "host/RecordingHost.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/BlindTableEvents.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TableEvents.h"

namespace {

// The hidden identities of one side's fifteen face-down pieces.
constexpr char kLayoutPool[] = "001122445566666";
// The opponent's device refuses a tenth check in a row.
constexpr int kMostChecksInARow = 9;
// The start splash lasts 1.5 s, 90 frames; within a few frames of its end the table may see an
// event on either side of it.
constexpr int kSplashSureFrames = 84;
// From frame 84 up to 97 after the start, an opponent's leave may end in either an abort or a win.
// Before that only the abort is accepted, later only a result.
constexpr int kSplashOverFrames = 98;

std::string squareName(int col, int row) {
  return std::string(1, static_cast<char>('a' + col)) + std::to_string(row);
}

std::string moveName(const WireMove& move) {
  return squareName(move.fromCol, move.fromRow) + squareName(move.toCol, move.toRow);
}

// The move as the other device sends it: both rows turned.
WireMove turned(const WireMove& move) {
  // The columns stay. With ten rows, row 3 becomes row 6, and turning a move twice gives the move
  // again.
  return {move.fromCol, kBoardRows - 1 - move.fromRow, move.toCol, kBoardRows - 1 - move.toRow};
}

int intArgument(const engine::HostCall& call, std::size_t index) {
  // A missing argument and one of another type both read as 0, so a call without its ply fails the
  // check of the ply instead of stopping the run.
  if (index >= call.arguments.size()) return 0;
  const auto* value = std::get_if<int>(&call.arguments[index]);
  return value ? *value : 0;
}

std::string textArgument(const engine::HostCall& call, std::size_t index) {
  if (index >= call.arguments.size()) return "";
  const auto* value = std::get_if<std::string>(&call.arguments[index]);
  return value ? *value : "";
}

std::string resultName(int result) {
  // Results are seen from the user's side, by sign: 1 a win, 0 a draw, -1 a loss.
  return result > 0 ? "a win" : result < 0 ? "a loss" : "a draw";
}

bool isOneOf(const std::string& method, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* name) { return method == name; });
}

}  // namespace

// The frame counter comes in by reference and nothing here advances it: the delays pass as the
// caller counts.
template <class Table>
TableServer<Table>::TableServer(unsigned seed, RecordingHost& host, std::vector<std::string>& log,
                                const int& frame)
    : random_(seed), host_(host), log_(log), frame_(frame) {}

template <class Table>
TableServer<Table>::~TableServer() = default;

template <class Table>
void TableServer<Table>::note(const std::string& line) {
  log_.push_back("    " + line);
}

template <class Table>
void TableServer<Table>::fail(const char* kind, const std::string& detail) {
  // Only the first violation is kept, because later ones are often just its consequences.
  if (violation_.kind.empty()) violation_ = {kind, detail};
}

template <class Table>
int TableServer<Table>::patience() {
  // Mostly at once or within a few frames, now and then after a flight or two, rarely seconds.
  const unsigned kind = draw(10);
  // Four in ten events are due at once, three within 5 frames, two within 39, and one may take up
  // to 299, nearly five seconds.
  if (kind < 4) return 0;
  if (kind < 7) return static_cast<int>(draw(6));
  if (kind < 9) return static_cast<int>(draw(40));
  return static_cast<int>(draw(300));
}

template <class Table>
auto TableServer<Table>::queue(Queue queue, std::string description, std::function<void()> deliver)
    -> Event& {
  Event event;
  event.description = std::move(description);
  event.deliver = std::move(deliver);
  event.queuedFrame = frame_;
  event.patience = patience();
  // Rooms count from 1, so 0 marks an event that belongs to no room, and no leave will remove it.
  event.roomNumber = currentRoom() ? currentRoom()->number : 0;
  queues_[queue].push_back(std::move(event));
  return queues_[queue].back();
}

template <class Table>
bool TableServer<Table>::isDue(Queue queue) const {
  if (queues_[queue].empty()) return false;
  // Only the first event is looked at, so the order within a queue holds: one queued at frame 100
  // with a patience of 5 is due at 105, and those behind it wait even if theirs is 0.
  const Event& event = queues_[queue].front();
  return frame_ - event.queuedFrame >= event.patience;
}

template <class Table>
bool TableServer<Table>::wantsBoardAtRest(Queue queue) const {
  return !queues_[queue].empty() && queues_[queue].front().wantsBoardAtRest;
}

template <class Table>
void TableServer<Table>::deliver(Queue queue) {
  if (queues_[queue].empty()) return;
  // Taken out of the queue before it runs, since the delivery and the calls it causes can add
  // events or, on a leave, erase them.
  Event event = std::move(queues_[queue].front());
  queues_[queue].pop_front();
  log_.push_back("  host: " + event.description);
  event.deliver();
  handleCalls();
}

template <class Table>
bool TableServer<Table>::canDropAnswer() const {
  const auto& answers = queues_[kAnswers];
  // Only the acknowledgement of a move in a game that is already over may be lost. During a game
  // the device would wait for it.
  return !answers.empty() && answers.front().answers && answers.front().isAcknowledgement &&
         answers.front().answers->isOver;
}

template <class Table>
void TableServer<Table>::dropAnswer() {
  if (!canDropAnswer()) return;
  log_.push_back("  host: never sends " + queues_[kAnswers].front().description);
  // The count is lowered first, while the event that leads to the game still exists.
  --queues_[kAnswers].front().answers->awaitingAnswers;
  queues_[kAnswers].pop_front();
}

template <class Table>
bool TableServer<Table>::isMoveOnItsWay() const {
  for (const auto& events : queues_) {
    // Refused writes count too, since they are marked as moves. Repeated and forged moves carry no
    // such mark.
    if (std::any_of(events.begin(), events.end(), [](const Event& event) { return event.isMove; }))
      return true;
  }
  return false;
}

template <class Table>
auto TableServer<Table>::currentGame() const -> Game* {
  // The newest game of the newest room, which may not have started yet. It is null before the
  // first room.
  const Room* room = currentRoom();
  return room && !room->games.empty() ? room->games.back().get() : nullptr;
}

template <class Table>
auto TableServer<Table>::lastStartedGame() const -> Game* {
  // Looks back past games that have not started and through earlier rooms, so a late write is
  // judged by the game it was played in.
  for (auto room = rooms_.rbegin(); room != rooms_.rend(); ++room) {
    for (auto game = (*room)->games.rbegin(); game != (*room)->games.rend(); ++game) {
      if ((*game)->isStarted) return game->get();
    }
  }
  return nullptr;
}

template <class Table>
bool TableServer<Table>::isGameRunning() const {
  const Game* game = currentGame();
  return game && game->isStarted && !game->isOver;
}

template <class Table>
std::string TableServer<Table>::shuffledLayout() {
  std::string layout = kLayoutPool;
  std::shuffle(layout.begin(), layout.end(), random_);
  return layout;
}

template <class Table>
auto TableServer<Table>::newGame(Room& room, bool userMovesFirst) -> Game& {
  auto game = std::make_unique<Game>();
  game->number = static_cast<int>(room.games.size()) + 1;
  game->userMovesFirst = userMovesFirst;
  game->room = &room;
  if constexpr (kIsFaceDown) game->opponentLayout = shuffledLayout();
  // Games are held by pointer, so queued events can keep a game's address while the list grows.
  room.games.push_back(std::move(game));
  return *room.games.back();
}

// What the device sent

template <class Table>
void TableServer<Table>::handleCalls() {
  // The calls are handled in the order they were sent. A surrender and a leave in one batch depend
  // on it: the surrender gives the game its result before the leave is checked.
  for (const engine::HostCall& call : host_.takeCalls()) {
    const std::string& method = call.method;
    if (isOneOf(method, {"scanTimeRooms", "scanAllRooms", "checkLastGame", "scanBlindRooms",
                         "scanTimeBlindRooms"})) {
      note("device: " + method);
      onSearch();
    } else if (isOneOf(method, {"userStart", "blindStart"})) {
      note("device: " + method);
      onUserStart(textArgument(call, 0));
    } else if (isOneOf(method, {"writeNewMove", "writeLiteMove", "writeNewBlindMove"})) {
      const WireMove move{intArgument(call, 0), intArgument(call, 1), intArgument(call, 2),
                          intArgument(call, 3)};
      onWrite(method.c_str(), move, intArgument(call, 4));
    } else if (method == "writeShortMove") {
      onWrite("writeShortMove", ShortMoveCode::decode(intArgument(call, 0)), intArgument(call, 1));
    } else if (isOneOf(method, {"gameFinish", "blindGameFinish"})) {
      onReport(intArgument(call, 0), method + "(" + std::to_string(intArgument(call, 0)) + ")");
    } else if (isOneOf(method, {"onSurrender", "blindSurrender"})) {
      // A surrender is a report of a loss and goes through the same checks as any other result.
      onReport(-1, method);
    } else if (isOneOf(method, {"leaveRoom", "blindLeaveRoom"})) {
      note("device: " + method);
      onLeave();
    } else if (method == "sendDrawRequest") {
      note("device: sendDrawRequest");
      onDrawRequest();
    } else if (method == "drawReply") {
      note("device: drawReply(0)");
    } else if (isOneOf(method, {"checkMoveExist", "checkShortMoveExist", "checkLiteMoveExist",
                                "checkBlindMoveExist"})) {
      note("device: " + method + "(" + std::to_string(intArgument(call, 0)) + ")");
      onAskMove(intArgument(call, 0));
    } else if (method == "logEventWithFirebase" &&
               isOneOf(textArgument(call, 0), {"null_piece_chessgame", "null_piece_blindgame"})) {
      note("device: " + textArgument(call, 0));
      onBoardError();
    }
  }
}

template <class Table>
void TableServer<Table>::onSearch() {
  // A search stays open until an opponent is seated or the device leaves. A second one in between
  // is a violation.
  if (isSearching_)
    fail("search", "the device searched for a table again while its search was open");
  isSearching_ = true;
}

template <class Table>
bool TableServer<Table>::canSeat() const {
  const Room* room = currentRoom();
  // Without a search, a new opponent can sit down at the same table once the device knows that the
  // last one left and the user has stayed.
  return isSearching_ || (room && room->isLeaveDelivered && !room->hasUserLeft);
}

template <class Table>
void TableServer<Table>::seat() {
  // Read before the search is closed below, as it tells a new table from a new opponent at the old
  // one.
  const bool isNewTable = isSearching_;
  Room* previous = currentRoom();
  isSearching_ = false;
  auto room = std::make_unique<Room>();
  room->number = static_cast<int>(rooms_.size()) + 1;
  static const char* const kNames[] = {"Bob", "Lan", "A player whose name runs long", "Kim"};
  room->opponentName = kNames[draw(4)];
  room->opponentUid = "u" + std::to_string(room->number + 1);
  // A face-down room has one way of sending moves. A normal room draws one of three, and onWrite
  // then insists on it.
  room->moveMode = kIsFaceDown ? 2 : static_cast<int>(draw(3));
  // The user may have pressed start at this table before the new opponent sat down.
  Game* waiting = previous && !isNewTable ? currentGame() : nullptr;
  // A game that has not started moves to the new room together with the user's start, so the user
  // need not press again.
  if (waiting && !waiting->isStarted) {
    // The opponent who left had pressed start for it; the new one has not.
    waiting->isOpponentStartQueued = false;
    waiting->isOpponentStartDelivered = false;
    waiting->number = 1;
    waiting->room = room.get();
    // Only the pointer changes hands and the game keeps its address, so a start already queued for
    // it still finds it. The emptied slot must go, or the old room would end in a null game.
    room->games.push_back(std::move(previous->games.back()));
    previous->games.pop_back();
  } else {
    newGame(*room, chance(50));
  }
  Room& seated = *room;
  rooms_.push_back(std::move(room));
  // Goes into the same queue as onRoomReady and before it, so the device hears of the room first.
  if (isNewTable && chance(30)) {
    queue(kOpponent, "onRoomCreated", [] { TableEvents::onRoomCreated(); });
  }
  const bool userMovesFirst = seated.games.back()->userMovesFirst;
  queue(kOpponent,
        "onRoomReady(" + seated.opponentName + ", " +
            (userMovesFirst ? "the user moves first" : "the user moves second") + ", move mode " +
            std::to_string(seated.moveMode) + ")",
        [&seated, userMovesFirst] {
          // Set on delivery and not when queued: the opponent can start or leave only after the
          // device knows who sits there.
          seated.isSeated = true;
          TableEvents::onRoomReady({userMovesFirst, "Ann", seated.opponentName, seated.opponentUid,
                                    "", 3, 4, 1400, /*flag=*/true, seated.moveMode});
        });
}

template <class Table>
bool TableServer<Table>::canOpponentStart() const {
  const Room* room = currentRoom();
  const Game* game = currentGame();
  if (!room || !room->isSeated || room->hasOpponentLeft || room->hasUserLeft || !game) {
    return false;
  }
  // The next game, once this one is over on both sides.
  if (game->isStarted) return game->isClosed && game->isOver;
  return !game->isOpponentStartQueued;
}

template <class Table>
void TableServer<Table>::opponentStarts() {
  Room& room = *currentRoom();
  Game* game = currentGame();
  if (game->isStarted) game = &newGame(room, chance(50));
  // Marks the start as queued, so that canOpponentStart gives no second one. Whether the device
  // has heard of it is kept apart and set on delivery.
  game->isOpponentStartQueued = true;
  const bool userMovesFirst = game->userMovesFirst;
  const std::string layout = game->opponentLayout;
  const std::string userLayout = game->userLayout;
  // The face-down host hands over the opponent's layout in one of its three forms; the one with
  // both layouts once it has the user's.
  const unsigned form = userLayout.empty() ? 2 * draw(2) : draw(3);
  std::string description = "the opponent starts";
  if constexpr (kIsFaceDown) {
    description += form == 0   ? ": updateOpponentValues(" + layout + ")"
                   : form == 1 ? ": updatePlayerMaps(" + layout + ", " + userLayout + ")"
                               : ": updateOpponentMapOnly(" + layout + ")";
  }
  queue(kOpponent, description + ", onUserStart(false)",
        [this, game, layout, userLayout, form, userMovesFirst] {
          if constexpr (kIsFaceDown) {
            if (form == 0) {
              BlindTableEvents::updateOpponentValues(layout, userMovesFirst ? 1 : 0);
            } else if (form == 1) {
              BlindTableEvents::updatePlayerMaps(layout, userLayout, userMovesFirst ? 1 : 0);
            } else {
              BlindTableEvents::updateOpponentMapOnly(layout);
            }
          }
          // Worked out on delivery, because the user's start may arrive while this one waits.
          // Whichever of the two comes second starts the game.
          const bool both = game->isUserStartDelivered;
          game->isOpponentStartDelivered = true;
          TableEvents::onUserStart(false, both, userMovesFirst);
          if (both) start(*game);
        });
}

template <class Table>
void TableServer<Table>::onUserStart(const std::string& layout) {
  Room* room = currentRoom();
  if (!room || room->hasUserLeft || isSearching_) {
    note("no room takes the start");
    return;
  }
  // Not null here: seat() puts a game into each room it makes.
  Game* game = currentGame();
  if (game->isStarted) {
    if (!game->isOver) {
      fail("start", "the device started a game while its game ran");
      return;
    }
    game = &newGame(*room, chance(50));
  }
  // A repeated start is dropped, so the first layout stays and only one answer is queued.
  if (game->isUserStartSent) return;
  game->isUserStartSent = true;
  game->userLayout = layout;
  const bool userMovesFirst = game->userMovesFirst;
  queue(kAnswers, "onUserStart(true)", [this, game, userMovesFirst] {
    // A start of an opponent who has left the table does not count.
    const bool both = game->isOpponentStartDelivered && !game->room->hasOpponentLeft;
    game->isUserStartDelivered = true;
    TableEvents::onUserStart(true, both, userMovesFirst);
    if (both) start(*game);
  });
}

template <class Table>
void TableServer<Table>::start(Game& game) {
  // A start that reaches a table on its way out begins nothing.
  if (game.room->hasUserLeft) return;
  game.isStarted = true;
  // The start splash is counted from here, when the later of the two starts reaches the device.
  game.startFrame = frame_;
  game.board = std::make_unique<ServerGame<Board>>(game.userMovesFirst, game.userLayout,
                                                   game.opponentLayout);
  note("the game " + std::to_string(game.number) + " starts");
}

template <class Table>
void TableServer<Table>::onWrite(const char* method, const WireMove& move, int index) {
  note(std::string("device: ") + method + " " + moveName(move) + " as ply " +
       std::to_string(index));
  Game* game = lastStartedGame();
  if (!game) {
    fail("move outside a game", "a move was sent while no game ran");
    return;
  }
  if (game->isOver) {
    fail("move after the result", "a move was sent after the game was over on the device");
    return;
  }
  const int moveMode = game->room->moveMode;
  // The room's move mode fixes the call: 0 short, 1 lite, 2 the full form. A legal move sent by
  // another call is still a violation.
  const char* form = kIsFaceDown     ? "writeNewBlindMove"
                     : moveMode == 0 ? "writeShortMove"
                     : moveMode == 1 ? "writeLiteMove"
                                     : "writeNewMove";
  if (std::string(method) != form) {
    fail("move form", std::string("the move went out by ") + method + " in a room of " + form);
    return;
  }
  ServerGame<Board>& board = *game->board;
  // The ply must be the next one, it must be the user's turn and the move must be legal. After ply
  // 4, for example, only ply 5 is taken.
  if (index != board.plies() + 1 || !board.isUsersTurn() || !board.isLegal(move, true)) {
    fail("move the server cannot take",
         "the device sent " + moveName(move) + " as ply " + std::to_string(index) +
             ", which the server cannot take after its ply " + std::to_string(board.plies()));
    return;
  }
  // Each write gets one counted answer, a refusal or an acknowledgement, and that answer lowers
  // the count again when it is delivered or dropped.
  ++game->awaitingAnswers;
  game->lastWriteFrame = frame_;
  game->isLastWriteAnswered = false;
  // Only the normal table takes a move back; the face-down host stores its moves in the end.
  if (!kIsFaceDown && chance(6)) {
    note("the server refuses it");
    // A refused move is not played on the server's board, so the same ply number stays open for
    // the next attempt.
    game->refusals.push_back(move);
    const int plies = board.plies();
    Event& refusal = queue(kAnswers, "onWriteMoveFail", [game, plies] {
      --game->awaitingAnswers;
      // If the board has moved on since, the last write is another one and this refusal does not
      // answer it.
      if (game->board->plies() == plies) game->isLastWriteAnswered = true;
      // A table on its way out takes the move out of what it stored while it is on the screen;
      // one that has gone keeps it.
      if (!game->refusals.empty() && (!game->isRefusalKept || findMainLayer<Table>())) {
        game->refusals.erase(game->refusals.begin());
      }
      TableEvents::onWriteMoveFail();
    });
    refusal.isMove = true;
    refusal.answers = game;
    return;
  }
  board.play(move);
  // The user's own move counts as known to the device from the moment it was written.
  game->toldPlies = board.plies();
  if (kIsFaceDown && chance(4)) {
    queue(kAnswers, "onWriteMoveFail, which the face-down table ignores",
          [] { TableEvents::onWriteMoveFail(); });
  }
  // Eight in a hundred acknowledgements arrive twice in a row. The count of awaited answers is
  // lowered only once.
  const bool isTwice = chance(8);
  Event& answer = queue(kAnswers, isTwice ? "onWriteMoveComplete, twice" : "onWriteMoveComplete",
                        [game, isTwice, plies = board.plies()] {
                          --game->awaitingAnswers;
                          // One ply more is allowed for the opponent's reply: an answer to ply 3
                          // still counts at ply 4, but at ply 5 the last write is a newer one.
                          if (game->board->plies() <= plies + 1) game->isLastWriteAnswered = true;
                          TableEvents::onWriteMoveComplete();
                          if (isTwice) TableEvents::onWriteMoveComplete();
                        });
  answer.answers = game;
  answer.isAcknowledgement = true;
  if (const auto decided = board.decided()) {
    note("the server's board shows " + resultName(*decided));
    // The server closes the game at once, while the device still has to report the result itself.
    game->isClosed = true;
  }
}

template <class Table>
void TableServer<Table>::onReport(int result, const std::string& how) {
  note("device: " + how);
  Game* game = currentGame();
  if (!game || !game->isStarted) {
    fail("report outside a game", how + " while no game ran");
    return;
  }
  // Stored before the checks, so a size above 1 means that an earlier report exists.
  game->reports.push_back(result);
  if (game->isAborted) {
    fail("report for an aborted game",
         how + " for the game " + std::to_string(game->number) + ", which was aborted");
  } else if (game->reports.size() > 1) {
    fail("second report", "a second result report for the game " + std::to_string(game->number));
  } else if (game->isOver) {
    fail("report after the result",
         how + " after the device had the result of the game " + std::to_string(game->number));
  } else if (result == 0 && !game->isDrawAsked &&
             !(game->board->decided() == 0 && game->board->plies() > 0 &&
               game->board->isUsersPly(game->board->plies()))) {
    fail("draw never offered", "a draw reported for the game " + std::to_string(game->number) +
                                   ", in which the opponent offered none");
  }
  noteResult(*game, result);
  game->isClosed = true;
}

template <class Table>
void TableServer<Table>::noteResult(Game& game, int result) {
  // The first result stays, and a later one for the same game changes neither it nor its frame.
  if (game.isOver) return;
  game.result = result;
  game.endFrame = frame_;
  game.isOver = true;
}

template <class Table>
void TableServer<Table>::noteLanding(int plies) {
  Game* game = currentGame();
  // A result brought by the opponent's last move counts only once that move has landed. The
  // landing of an earlier ply changes nothing.
  if (!game || !game->resultOnLanding || plies < game->board->plies()) return;
  noteResult(*game, *game->resultOnLanding);
  game->resultOnLanding.reset();
}

template <class Table>
void TableServer<Table>::onBoardError() {
  Game* game = currentGame();
  if (!game || !game->isStarted || game->isAborted) return;
  if (game->isOver) {
    fail("board error after the result",
         "a board error in the game " + std::to_string(game->number) + " after it was over");
    return;
  }
  // The table aborts the game: two coins back, and nothing more of it.
  game->isAborted = true;
  game->isRefunded = true;
  game->isOver = true;
  game->isClosed = true;
  game->endFrame = frame_;
}

template <class Table>
void TableServer<Table>::onLeave() {
  isSearching_ = false;
  Room* room = currentRoom();
  if (!room || room->hasUserLeft) return;
  room->hasUserLeft = true;
  if (Game* game = currentGame(); game && game->isStarted) {
    if (!game->isOver) {
      // mayAbort is set only while the opponent's leave is being delivered, so at any other time a
      // running game must be resigned before the device leaves.
      if (game->mayAbort) {
        game->isAborted = true;
        game->isOver = true;
        game->endFrame = frame_;
      } else {
        fail("left without resigning", "the device left the running game " +
                                           std::to_string(game->number) + " without resigning it");
      }
    }
    game->isClosed = true;
  }
  // Remembers which games go out with a refusal still unheard. For those, onWriteMoveFail clears
  // the move only while the table is on the screen.
  for (const auto& game : room->games) game->isRefusalKept = !game->refusals.empty();
  // What the room still had on its way goes with it, but for what was sent already.
  for (Queue which : {kOpponent, kAnswers}) {
    auto& events = queues_[which];
    events.erase(std::remove_if(events.begin(), events.end(),
                                [&](const Event& event) {
                                  if (event.roomNumber != room->number) return false;
                                  // Queued at frame 100 with a patience of 20, an event is dropped
                                  // by a leave at 110 but counts as sent, and still arrives, after
                                  // one at 120.
                                  if (frame_ - event.queuedFrame >= event.patience) return false;
                                  // An answer that will not come must not be waited for.
                                  if (event.answers) --event.answers->awaitingAnswers;
                                  return true;
                                }),
                 events.end());
  }
  // Queued after the clearing, which would otherwise take it out too, as it carries this room's
  // number. Answers already sent still come before it.
  queue(kAnswers, "onLeaveRoomComplete", [] { TableEvents::onLeaveRoomComplete(); });
}

template <class Table>
void TableServer<Table>::onDrawRequest() {
  Game* game = currentGame();
  if (game && game->isStarted && !game->isClosed) game->isDrawOffered = true;
}

template <class Table>
bool TableServer<Table>::canAnswerDraw() const {
  const Game* game = currentGame();
  return game && game->isDrawOffered && canOpponentAct();
}

template <class Table>
void TableServer<Table>::opponentAnswersDraw(bool accepts) {
  Game* game = currentGame();
  game->isDrawOffered = false;
  if (!accepts) {
    queue(kOpponent, "onDrawRefuse", [] { TableEvents::onDrawRefuse(); });
    return;
  }
  // Closed now, over only on delivery: until then the device plays on without knowing that the
  // offer was accepted.
  game->isClosed = true;
  queue(kOpponent, "onUserWin(0): the opponent accepts the draw", [this, game] {
    // The result is noted before the table hears it, so a report that the device sends in reply is
    // caught as coming after the result.
    noteResult(*game, 0);
    TableEvents::onUserWin(0);
  });
}

template <class Table>
void TableServer<Table>::onAskMove(int index) {
  Game* game = currentGame();
  if (!game || !game->isStarted) return;
  ServerGame<Board>& board = *game->board;
  // The opponent has already played the ply in question, so it is sent again through the answers.
  // It may overtake the first copy, which waits in the opponent's queue.
  if (index <= board.plies() && !board.isUsersPly(index)) {
    sendOpponentMove(*game, index, /*isExists=*/true);
    return;
  }
  if (game->isClosed) return;
  // The opponent's time ran out on the server too: the user wins.
  game->isClosed = true;
  // No result is noted here: the device is expected to report its win, and onReport notes it.
  queue(kAnswers, "onNoMove", [] { TableEvents::onNoMove(); });
}

template <class Table>
bool TableServer<Table>::canOpponentMove() const {
  const Game* game = currentGame();
  return canOpponentAct() && !game->isStalling && !game->board->isUsersTurn();
}

template <class Table>
void TableServer<Table>::opponentMoves(unsigned pick) {
  Game& game = *currentGame();
  ServerGame<Board>& board = *game.board;
  std::vector<WireMove> moves = board.legalMoves(/*user=*/false);
  // After nine checks in a row every checking move is taken out. If nothing else is left, or there
  // was no move at all, the opponent resigns.
  if (board.opponentChecksInARow() >= kMostChecksInARow) {
    moves.erase(std::remove_if(moves.begin(), moves.end(),
                               [&](const WireMove& move) { return board.givesCheck(move); }),
                moves.end());
  }
  if (moves.empty()) {
    opponentResigns();
    return;
  }
  board.play(moves[pick % moves.size()]);
  sendOpponentMove(game, board.plies(), /*isExists=*/false);
  if (const auto decided = board.decided()) {
    note("the server's board shows " + resultName(*decided));
    game.isClosed = true;
    if (chance(50)) {
      // onUserWin takes 1 for the user's win, 2 for a loss and 0 for a draw, unlike the -1 kept
      // here for a loss.
      const int told = *decided < 0 ? 2 : 0;
      queue(kOpponent, "onUserWin(" + std::to_string(told) + "), the other device's result",
            [this, &game, told] {
              noteResult(game, told == 0 ? 0 : -1);
              TableEvents::onUserWin(told);
            });
    }
  }
}

template <class Table>
void TableServer<Table>::sendOpponentMove(Game& game, int index, bool isExists) {
  const WireMove move = game.board->move(index);
  // Only the newest ply can carry the result. An older one that is sent again must not end the
  // game.
  const std::optional<int> decided =
      index == game.board->plies() ? game.board->decided() : std::nullopt;
  const std::string description = std::string(isExists ? "the move exists: " : "the opponent's ") +
                                  moveName(move) + " as ply " + std::to_string(index);
  // Drawn now and not on delivery, so the random sequence does not depend on when the event
  // arrives.
  const MoveForm form = moveForm(isExists);
  Event& event = queue(isExists ? kAnswers : kOpponent, description,
                       [&game, sent = turned(move), index, form, decided] {
                         if (decided && !game.isOver) game.resultOnLanding = decided;
                         // A move that reaches a game over on the device is not part of it.
                         if (!game.isOver) game.toldPlies = std::max(game.toldPlies, index);
                         sendMove(sent, index, form);
                       });
  event.isMove = true;
}

template <class Table>
auto TableServer<Table>::moveForm(bool isExists) -> MoveForm {
  MoveForm form;
  form.isExists = isExists;
  form.moveMode = currentRoom()->moveMode;
  // The packed form carries the user's time as the opponent counts it: now and then it is low.
  form.minutes = chance(5) ? 0.5f + static_cast<float>(draw(120)) / 60 : 60;
  form.isDigits = chance(50);
  return form;
}

template <class Table>
void TableServer<Table>::sendMove(const WireMove& sent, int index, const MoveForm& form) {
  if constexpr (kIsFaceDown) {
    // One decimal digit for each coordinate: from column 1, row 6 to column 1, row 5 gives 1615.
    const int code = sent.fromCol * 1000 + sent.fromRow * 100 + sent.toCol * 10 + sent.toRow;
    if (form.isExists) {
      BlindTableEvents::onBlindMoveExist(code, index);
    } else if (form.isDigits) {
      BlindTableEvents::onBlindMoveReceived(code, index, false);
    } else {
      BlindTableEvents::onBlindPosReceived(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow,
                                           index, false);
    }
  } else if (form.moveMode == 0) {
    const int code = ShortMoveCode::encode(sent, form.minutes);
    if (form.isExists) {
      TableEvents::onShortMoveExist(code, index);
    } else {
      TableEvents::onShortMoveReceived(code, index, false);
    }
  } else if (form.isExists) {
    // Modes 1 and 2 differ only in how the device writes. Both receive the opponent's moves in
    // this form.
    TableEvents::onMoveExist(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow, index);
  } else {
    TableEvents::onMoveReceived(sent.fromCol, sent.fromRow, sent.toCol, sent.toRow, index, false);
  }
}

template <class Table>
bool TableServer<Table>::canOpponentAct() const {
  const Game* game = currentGame();
  const Room* room = currentRoom();
  // Also guards the callers that use the current game without a null check.
  return game && game->isStarted && !game->isClosed && !room->hasOpponentLeft && !room->hasUserLeft;
}

template <class Table>
void TableServer<Table>::opponentResigns() {
  Game& game = *currentGame();
  game.isClosed = true;
  queue(kOpponent, "onUserWin(1): the opponent resigns", [this, &game] {
    noteResult(game, 1);
    TableEvents::onUserWin(1);
  });
}

template <class Table>
void TableServer<Table>::opponentOffersDraw() {
  Game& game = *currentGame();
  queue(kOpponent, "onDrawRequest", [&game] {
    // Noted when the offer reaches the device, so a draw reported before that is still a
    // violation.
    if (!game.isOver) game.isDrawAsked = true;
    TableEvents::onDrawRequest();
  });
}

template <class Table>
void TableServer<Table>::opponentStalls() {
  // Lasts for the rest of this game. The user's device has to ask for the move when the opponent's
  // clock runs out.
  currentGame()->isStalling = true;
  note("the opponent stops moving");
}

template <class Table>
bool TableServer<Table>::canOpponentLeave() const {
  const Room* room = currentRoom();
  return room && room->isSeated && !room->hasOpponentLeft && !room->hasUserLeft;
}

template <class Table>
void TableServer<Table>::opponentLeaves() {
  Room& room = *currentRoom();
  // Known to the server at once, so the opponent does nothing more. The device hears of it later,
  // which isLeaveDelivered records.
  room.hasOpponentLeft = true;
  Game* game = currentGame();
  if (game && game->isStarted) game->isClosed = true;
  const bool declaresWin = chance(30);
  queue(kOpponent, "onOpponentLeaveRoom", [this, &room, game] {
    room.isLeaveDelivered = true;
    // Read before the table is told, since its reaction can end the game.
    const bool isRunning = game && game->isStarted && !game->isOver;
    const int since = game ? frame_ - game->startFrame : 0;
    if (isRunning) {
      // Before the splash ends the game is aborted; after it the user wins. At its very end the
      // table may see either.
      game->mayAbort = since < kSplashOverFrames;
    }
    TableEvents::onOpponentLeaveRoom();
    // The device's calls are read here, while an abort is still allowed, and not only after the
    // delivery is done.
    handleCalls();
    if (!isRunning) return;
    game->mayAbort = false;
    if (since < kSplashSureFrames && !game->isAborted) {
      fail("no abort", "the opponent left during the start splash and the game was not aborted");
    } else if (!game->isOver) {
      fail("no win", "the opponent left the running game " + std::to_string(game->number) +
                         " and the device gave it no result");
    }
  });
  // The server may also declare the game for the user who stayed.
  if (declaresWin && game && game->isStarted && !game->isOver) {
    queue(kOpponent, "onUserWin(1): the opponent left", [this, game] {
      // If the user has left as well, the table is still told but the game gets no result from it.
      if (!game->room->hasUserLeft) noteResult(*game, 1);
      TableEvents::onUserWin(1);
    });
  }
}

template <class Table>
void TableServer<Table>::forgeMove(unsigned pick, bool fromEmptySquare) {
  Game& game = *currentGame();
  // Numbered as the next ply, so that it cannot be turned away by its number alone. The server's
  // board does not play it.
  const int index = game.board->plies() + 1;
  const std::optional<WireMove> forged =
      fromEmptySquare ? game.board->moveFromEmptySquare(pick) : game.board->forgedMove(pick);
  if (!forged) return;
  sendNoise(game,
            std::string(fromEmptySquare ? "a broken move " : "a forged move ") + moveName(*forged) +
                " as ply " + std::to_string(index),
            turned(*forged), index)
      .wantsBoardAtRest = true;
}

template <class Table>
void TableServer<Table>::repeatMove(unsigned pick) {
  Game& game = *currentGame();
  std::vector<int> theirs;
  for (int index = 1; index <= game.board->plies(); ++index) {
    if (!game.board->isUsersPly(index)) theirs.push_back(index);
  }
  if (theirs.empty()) return;
  // Picks among the opponent's plies only: with plies 2, 4 and 6, a pick of 4 gives index 1 and so
  // ply 4.
  const int index = theirs[pick % theirs.size()];
  sendNoise(game, "the opponent's ply " + std::to_string(index) + " again",
            turned(game.board->move(index)), index);
}

template <class Table>
auto TableServer<Table>::sendNoise(Game& game, const std::string& description, const WireMove& sent,
                                   int index) -> Event& {
  // Sent as the opponent's moves are; the host drops it once its game is over on the device.
  return queue(kOpponent, description, [&game, sent, index, form = moveForm(false)] {
    if (!game.isOver) sendMove(sent, index, form);
  });
}

template <class Table>
void TableServer<Table>::slowConnection() {
  // Connection events have a queue of their own, so they can arrive between any two moves or
  // answers.
  queue(kConnection, "onSlowConnection", [] { TableEvents::onSlowConnection(); });
}

template <class Table>
void TableServer<Table>::reconnect() {
  queue(kConnection, "onReconnect", [this] {
    // A reconnection settles the last write even if its own answer has not come.
    if (Game* game = currentGame()) game->isLastWriteAnswered = true;
    TableEvents::onReconnect();
  });
}

template <class Table>
void TableServer<Table>::syncTime(unsigned pick) {
  // The opponent's count of the user's time: mostly more than the user has, now and then little.
  const float seconds = pick % 4 == 0 ? 2.0f + static_cast<float>(pick % 60) : 3600.0f;
  queue(kConnection, "onTimeSynced(" + std::to_string(static_cast<int>(seconds)) + ")",
        [seconds] { TableEvents::onTimeSynced(seconds); });
}

// The method bodies stand in this source file, so the two tables have to be instantiated here for
// other files to link against them.
template class TableServer<OnlineScene>;
template class TableServer<BlindChessScene>;
