#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "board/BlindBoard.h"
#include "board/OnlineBoard.h"
#include "engine/platform/HostTransport.h"
#include "tests/scenes/match/ServerGame.h"

class BlindChessScene;
class OnlineScene;
class RecordingHost;

// The host and the game server of one table, with the opponent at the other end, for the tests
// that play a table at speed: what a sound server does with each call of the device, and the
// events it sends back. The events wait in three queues, each delivered in order when the test
// chooses, so that they reach the device early, late, or in any order across the queues: what the
// opponent does, the answers to the device's requests, and the connection.
//
// The server keeps each game on its own board (ServerGame) and records what a device that follows
// the rules must show of it: the plies, the first result the device learned or gave, when. It
// trusts the device's reports, and notes a violation when the device sends what no sound device
// sends. `Table` is OnlineScene or BlindChessScene.
template <class Table>
class TableServer {
 public:
  static constexpr bool kIsFaceDown = std::is_same_v<Table, BlindChessScene>;
  using Board = std::conditional_t<kIsFaceDown, BlindBoard, OnlineBoard>;

  enum Queue { kOpponent, kAnswers, kConnection, kQueues };

  struct Room;
  // One game at the table as the server saw it.
  struct Game {
    Room* room = nullptr;
    int number = 0;
    bool userMovesFirst = true;
    std::string opponentLayout;
    std::string userLayout;
    bool isUserStartSent = false;
    bool isUserStartDelivered = false;
    bool isOpponentStartQueued = false;
    bool isOpponentStartDelivered = false;
    // Both starts reached the device: the game runs there, its splash from this frame on.
    bool isStarted = false;
    int startFrame = 0;
    std::unique_ptr<ServerGame<Board>> board;
    // The plies the device sent or was sent while it was at the table.
    int toldPlies = 0;
    // The server takes no more moves from the opponent: the game has its result here.
    bool isClosed = false;
    // The first result the device learned or gave, from the user's view, and its frame.
    std::optional<int> result;
    int endFrame = 0;
    // The device has the game's result, or has left or aborted it.
    bool isOver = false;
    std::vector<int> reports;
    // The opponent's ply on its way ends the game when it lands on the device.
    std::optional<int> resultOnLanding;
    // Ended without a result: the opponent left during the splash, or a move named an empty
    // square (which refunds two coins). Nothing of it is stored or paid.
    bool isAborted = false;
    bool isRefunded = false;
    // The user's moves the server refused, oldest first, whose refusal has not reached the device.
    std::vector<WireMove> refusals;
    // The table left while those refusals were on their way: it keeps those moves unless it is
    // still on the screen when they arrive.
    bool isRefusalKept = false;
    // Answers to the user's moves not delivered yet.
    int awaitingAnswers = 0;
    // The user's last move, and whether an answer to it, or the host's reconnection, came since.
    int lastWriteFrame = 0;
    bool isLastWriteAnswered = true;
    // A draw offer of the user's waits for the opponent's answer.
    bool isDrawOffered = false;
    // The opponent offered a draw in this game.
    bool isDrawAsked = false;
    // The opponent lets its clock run out.
    bool isStalling = false;
    // While the opponent's leave is delivered: the device may abort the game.
    bool mayAbort = false;
  };

  // A room the device sat at with one opponent; a new opponent at the same table is a new room.
  struct Room {
    int number = 0;
    std::string opponentName;
    std::string opponentUid;
    int moveMode = 2;
    bool isSeated = false;
    bool hasOpponentLeft = false;
    bool isLeaveDelivered = false;
    bool hasUserLeft = false;
    std::vector<std::unique_ptr<Game>> games;
  };

  TableServer(unsigned seed, RecordingHost& host, std::vector<std::string>& log, const int& frame);
  ~TableServer();
  TableServer(const TableServer&) = delete;
  TableServer& operator=(const TableServer&) = delete;

  // Answers what the device asked for since the last call, in order.
  void handleCalls();

  // The queues
  bool hasEvent(Queue queue) const { return !queues_[queue].empty(); }
  // The event at the head has waited as long as the server means it to.
  bool isDue(Queue queue) const;
  // The event at the head is a move that the test delivers only to a board at rest.
  bool wantsBoardAtRest(Queue queue) const;
  void deliver(Queue queue);
  // Drops the acknowledgement at the head of the answers, of a game the device has the result of.
  bool canDropAnswer() const;
  void dropAnswer();
  // Something that changes the device's board is on its way.
  bool isMoveOnItsWay() const;

  // The opponent and the connection, when the test chooses
  bool canSeat() const;
  void seat();
  bool canOpponentStart() const;
  void opponentStarts();
  bool canOpponentMove() const;
  void opponentMoves(unsigned pick);
  bool canOpponentAct() const;
  void opponentResigns();
  void opponentOffersDraw();
  bool canOpponentLeave() const;
  void opponentLeaves();
  bool canAnswerDraw() const;
  void opponentAnswersDraw(bool accepts);
  void opponentStalls();
  // A message that claims to be the opponent's next move: against the rules, or from an empty
  // square; the opponent's real move follows when it makes it.
  void forgeMove(unsigned pick, bool fromEmptySquare);
  // The host sends an opponent's move of this game again.
  void repeatMove(unsigned pick);
  void slowConnection();
  void reconnect();
  void syncTime(unsigned pick);

  // What the device must show
  const std::vector<std::unique_ptr<Room>>& rooms() const { return rooms_; }
  Room* currentRoom() const { return rooms_.empty() ? nullptr : rooms_.back().get(); }
  Game* currentGame() const;
  // The game the device plays or played last.
  Game* lastStartedGame() const;
  // The game runs on the device, and the device has no result of it yet.
  bool isGameRunning() const;
  // The device's board is at rest with this move index: the opponent's last ply, when it ends
  // the game, has landed there.
  void noteLanding(int plies);
  // What the device sent that no sound device sends: its kind, empty while there is none, and
  // what happened.
  struct Violation {
    std::string kind;
    std::string detail;
  };
  const Violation& violation() const { return violation_; }

 private:
  struct Event {
    std::string description;
    std::function<void()> deliver;
    int queuedFrame = 0;
    int patience = 0;
    int roomNumber = 0;
    // An opponent's move, or the refusal of one of the user's.
    bool isMove = false;
    // The game whose user's move this answers; an acknowledgement, which a host may never send
    // once the game is over, or a refusal.
    Game* answers = nullptr;
    bool isAcknowledgement = false;
    bool wantsBoardAtRest = false;
  };

  Event& queue(Queue queue, std::string description, std::function<void()> deliver);
  int patience();
  unsigned draw(unsigned bound) {
    return std::uniform_int_distribution<unsigned>(0, bound - 1)(random_);
  }
  bool chance(int percent) { return static_cast<int>(draw(100)) < percent; }
  void note(const std::string& line);
  void fail(const char* kind, const std::string& detail);

  void onSearch();
  void onUserStart(const std::string& layout);
  void onWrite(const char* method, const WireMove& move, int index);
  void onReport(int result, const std::string& how);
  void onLeave();
  void onDrawRequest();
  void onAskMove(int index);
  void onBoardError();
  void start(Game& game);
  void noteResult(Game& game, int result);
  // How a move of the opponent's travels in this room.
  struct MoveForm {
    bool isExists = false;
    int moveMode = 2;
    float minutes = 0;
    bool isDigits = false;
  };
  void sendOpponentMove(Game& game, int index, bool isExists);
  MoveForm moveForm(bool isExists);
  static void sendMove(const WireMove& sent, int index, const MoveForm& form);
  Event& sendNoise(Game& game, const std::string& description, const WireMove& sent, int index);
  Game& newGame(Room& room, bool userMovesFirst);
  std::string shuffledLayout();

  std::mt19937 random_;
  RecordingHost& host_;
  std::vector<std::string>& log_;
  const int& frame_;
  std::deque<Event> queues_[kQueues];
  std::vector<std::unique_ptr<Room>> rooms_;
  bool isSearching_ = false;
  Violation violation_;
};
