// Both tables played at speed against a server that keeps its own board (TableServer): seeded
// random orders of the host's events and the user's taps, with moves that arrive during a flight,
// acknowledgements early, late, twice or never, refused moves, take-backs, slow connections,
// resignations, draws, results of the host's, an opponent who leaves, questions answered at any
// moment, trips to the background and the next game. After every action the table must agree with
// the server: at rest the move index equals the plies and the boards match, each game has at most
// one stored record and one result report, the coins add up, no move goes out after a result, and
// the screens stay few.
//
// Each ctest case plays a block of seeds, one table each; the first seed that fails is played
// again with as few of its actions as still fail the same way, and printed with its events.
// TABLE_AT_SPEED_TABLES sets the tables of each case, for more seeds; TABLE_AT_SPEED_SEED plays
// that one seed, in the first case of each suite.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/GameApplication.h"
#include "board/Piece.h"
#include "core/GameHistoryRecord.h"
#include "core/UserDataController.h"
#include "core/UserModel.h"
#include "engine/Engine.h"
#include "host/HeadlessSession.h"
#include "popups/ConfirmPopUp.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "tests/scenes/match/TableServer.h"
#include "tests/support/BoardMoves.h"
#include "tests/support/EngineTest.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/PopUpButtons.h"

namespace {

// Twenty cases of each table: 2,000 tables in all, 360 under the sanitizers, which run slower. A
// failing table is played again at most so often while its actions are cut down.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kNormalTablesPerCase = 10;
constexpr int kFaceDownTablesPerCase = 8;
constexpr int kMostReplays = 120;
#else
constexpr int kNormalTablesPerCase = 60;
constexpr int kFaceDownTablesPerCase = 40;
constexpr int kMostReplays = 400;
#endif
constexpr int kCases = 20;
// A table ends after this many actions at the latest.
constexpr int kMostActions = 700;
// A game's coins are settled half a second after its result.
constexpr int kSettleFrames = 40;
constexpr int kSplashSureFrames = 84;
constexpr int kSplashOverFrames = 98;
// The slow-connection watchdog fires 3 s after the user's piece starts to move.
constexpr int kWatchdogFrames = 190;
constexpr std::size_t kStoredNameBytes = 18;

int configured(const char* name, int fallback) {
  const char* text = std::getenv(name);
  const int value = text ? std::atoi(text) : 0;
  return value > 0 ? value : fallback;
}

enum class Act {
  Frames,
  Deliver,
  DropAnswer,
  Seat,
  OpponentStarts,
  OpponentMoves,
  OpponentResigns,
  OpponentOffersDraw,
  OpponentAnswersDraw,
  OpponentLeaves,
  OpponentStalls,
  Forge,
  Break,
  Repeat,
  SlowConnection,
  Reconnect,
  SyncTime,
  TapStart,
  TapMove,
  ArmPremove,
  OpenMenu,
  MenuButton,
  AnswerQuestion,
  ResultButton,
  NextTable,
  EyeButton,
  SmallButton,
  BackKey,
  DoubleBackKey,
  Background,
};

struct Action {
  Act act;
  unsigned value;
};

struct Failure {
  std::string check;
  std::string detail;
  std::size_t action = 0;
};

std::string squareName(int col, int row) {
  return std::string(1, static_cast<char>('a' + col)) + std::to_string(row);
}

// What the host and the opponent do, each when the server can: the action, what the log says,
// the server's test and its step.
template <class Server>
struct HostActOf {
  Act act;
  const char* says;
  bool (Server::*can)() const;
  void (*apply)(Server&, unsigned);
};

template <class Server>
const HostActOf<Server> kHostActsOf[] = {
    {Act::DropAnswer, "the host loses an acknowledgement", &Server::canDropAnswer,
     [](Server& server, unsigned) { server.dropAnswer(); }},
    {Act::Seat, "the server seats an opponent", &Server::canSeat,
     [](Server& server, unsigned) { server.seat(); }},
    {Act::OpponentStarts, "the opponent presses start", &Server::canOpponentStart,
     [](Server& server, unsigned) { server.opponentStarts(); }},
    {Act::OpponentMoves, "the opponent moves", &Server::canOpponentMove,
     [](Server& server, unsigned value) { server.opponentMoves(value); }},
    {Act::OpponentResigns, "the opponent resigns", &Server::canOpponentAct,
     [](Server& server, unsigned) { server.opponentResigns(); }},
    {Act::OpponentOffersDraw, "the opponent offers a draw", &Server::canOpponentAct,
     [](Server& server, unsigned) { server.opponentOffersDraw(); }},
    {Act::OpponentAnswersDraw, "the opponent answers the draw offer", &Server::canAnswerDraw,
     [](Server& server, unsigned value) { server.opponentAnswersDraw(value % 2 == 1); }},
    {Act::OpponentLeaves, "the opponent leaves", &Server::canOpponentLeave,
     [](Server& server, unsigned) { server.opponentLeaves(); }},
    {Act::OpponentStalls, "the opponent stops moving", &Server::canOpponentAct,
     [](Server& server, unsigned) { server.opponentStalls(); }},
    {Act::Forge, "the host forges a move", &Server::canOpponentAct,
     [](Server& server, unsigned value) { server.forgeMove(value, false); }},
    {Act::Break, "the host breaks a move", &Server::canOpponentAct,
     [](Server& server, unsigned value) { server.forgeMove(value, true); }},
    {Act::Repeat, "the host repeats a move", &Server::canOpponentAct,
     [](Server& server, unsigned value) { server.repeatMove(value); }},
    {Act::SlowConnection, "the connection slows down", &Server::isGameRunning,
     [](Server& server, unsigned) { server.slowConnection(); }},
    {Act::Reconnect, "the connection is back", &Server::isGameRunning,
     [](Server& server, unsigned) { server.reconnect(); }},
    {Act::SyncTime, "the host syncs the user's time", &Server::isGameRunning,
     [](Server& server, unsigned value) { server.syncTime(value); }},
};

template <class Table>
class TableAtSpeed : public EngineTest, public testing::WithParamInterface<int> {
 protected:
  using Server = TableServer<Table>;
  using Board = typename Server::Board;
  using Game = typename Server::Game;
  static constexpr bool kIsFaceDown = Server::kIsFaceDown;
  using HostAct = HostActOf<Server>;
  static constexpr const auto& kHostActs = kHostActsOf<Server>;

  // Plays the tables of this case; the first that fails is cut down and reported.
  void playCase(int tablesPerCase) {
    const int tables = configured("TABLE_AT_SPEED_TABLES", tablesPerCase);
    const int only = configured("TABLE_AT_SPEED_SEED", 0);
    const unsigned first = static_cast<unsigned>(GetParam() * tables + 1);
    for (int table = 0; table < tables; ++table) {
      const unsigned seed = only ? static_cast<unsigned>(only) : first + table;
      if (only && GetParam() != 0) return;
      std::vector<Action> actions;
      const std::optional<Failure> failure = play(seed, nullptr, actions);
      if (failure) {
        report(seed, *failure, actions);
        return;
      }
      if (only) return;
    }
  }

 private:
  // The game's settings and a fresh store for each table, as after a new install. The engine
  // keeps running, and with it the pictures it has loaded, unless the last table ended the app.
  void freshApp(unsigned seed) {
    if (engine::director().hasEnded()) {
      restart();
    } else {
      // A screen change the last table asked for comes first; then every screen goes.
      step();
      engine::scenes().replaceAll(engine::Scene::create());
      step(2);
      HeadlessSession::gameHooks().afterStop();
    }
    for (const char* key : {"SAVE_DATA", "HISTORY_DATA", "BLIND_HISTORY_DATA"}) {
      engine::store().set(key, "");
    }
    host().takeCalls();
    std::mt19937 settings(seed);
    randomDevice().setValue(settings());
    UserModel* model = UserModel::getInstance();
    model->setLanguage(LANGUAGE_ENGLISH);
    model->setIsSoundFx(false);
    model->setCoin(1 + static_cast<int>(settings() % 6));
    model->setTimeMode(static_cast<TIME_MODE>(settings() % 3));
    model->setIsFirstOpen(settings() % 2 == 0);
    if (kIsFaceDown) model->setGameMode(MODE_BLIND_CHESS);
  }

  // One table: with `script`, its actions are played as given; without, they are drawn from the
  // seed and kept in `actions`. The first failure ends the table.
  std::optional<Failure> play(unsigned seed, const std::vector<Action>* script,
                              std::vector<Action>& actions) {
    freshApp(seed);
    log_.clear();
    frame_ = 0;
    std::mt19937 random(seed * 2654435761u + 1);
    Server server(seed, host(), log_, frame_);
    server_ = &server;
    startCoins_ = UserModel::getInstance()->getCoin();
    engine::scenes().replace(Table::createScene("", false, false, false));
    stepFrames(1);
    server.handleCalls();
    if (!table()) {
      server_ = nullptr;
      return Failure{"screens", "the table did not open"};
    }
    plannedGames_ = 1 + static_cast<int>(random() % 3);
    isRestless_ = random() % 8 == 0;
    std::optional<Failure> failure;
    const std::size_t most = script ? script->size() : kMostActions;
    std::size_t done = 0;
    while (done < most && !isTableOver()) {
      const Action action = script ? (*script)[done] : choose(random);
      if (!script) actions.push_back(action);
      run(action);
      ++done;
      if ((failure = check())) break;
    }
    if (!failure) failure = windDown();
    if (failure) failure->action = done == 0 ? 0 : done - 1;
    server_ = nullptr;
    return failure;
  }

  // After the last action: the table settles and must agree with the server once more.
  std::optional<Failure> windDown() {
    for (int round = 0; round < 3; ++round) {
      stepFrames(kSettleFrames);
      server_->handleCalls();
      if (auto failure = check()) return failure;
    }
    return std::nullopt;
  }

  bool isTableOver() const { return !findMainLayer<Table>() || engine::director().hasEnded(); }

  // Frames, counted: the server's patience and the splash are measured in them.
  void stepFrames(int frames) {
    for (int frame = 0; frame < frames && !engine::director().hasEnded(); ++frame) {
      step();
      ++frame_;
      if (isBoardAtRest()) server_->noteLanding(board()->getMyMoveIndex());
    }
  }

  Table* table() const { return findMainLayer<Table>(); }
  Board* board() const {
    Table* shown = table();
    return shown ? shown->getBoard() : nullptr;
  }
  // The board the user sees and touches: the face-down second mover's display board, else the
  // board itself.
  Board* touchedBoard() const {
    Board* logic = board();
    if constexpr (kIsFaceDown) {
      if (logic && logic->getMBoard()) return logic->getMBoard();
    }
    return logic;
  }
  // The column of a square of the logic board on the board the user touches.
  int shownCol(int col) const { return touchedBoard() != board() ? kBoardColumns - 1 - col : col; }
  bool isBoardAtRest() const {
    const Board* logic = board();
    return logic && !logic->getPieceFlying() && !touchedBoard()->getPieceFlying();
  }
  bool isUsersTurnOnDevice() const {
    const Board* logic = board();
    return logic && !logic->getAvailableMoves().empty() && isBoardAtRest();
  }

  void say(const std::string& line) {
    log_.push_back("frame " + std::to_string(frame_) + ": " + line);
  }

  // Choosing and running actions

  // What the user and the server do next, drawn by weight from what can happen now. Most users
  // play their planned games and then leave; a restless one also leaves, resigns and presses back
  // on a whim.
  Action choose(std::mt19937& random) const {
    std::vector<std::pair<Act, int>> weights;
    const auto offer = [&](Act act, int weight) {
      if (weight > 0) weights.push_back({act, weight});
    };
    const Server& server = *server_;
    const Table* shown = table();
    const bool running = server.isGameRunning();
    // Without coins no game starts: the user leaves.
    const bool isDone =
        finishedGames() >= plannedGames_ || (!running && UserModel::getInstance()->getCoin() <= 0);
    const int whim = isRestless_ ? 3 : 1;
    offer(Act::Frames, 30);
    for (int queue = 0; queue < Server::kQueues; ++queue) {
      const auto which = static_cast<typename Server::Queue>(queue);
      if (server.isDue(which) && (!server.wantsBoardAtRest(which) || isBoardAtRest())) {
        offer(Act::Deliver, 40);
      }
    }
    offer(Act::DropAnswer, server.canDropAnswer() ? 3 : 0);
    offer(Act::Seat, server.canSeat() ? 10 : 0);
    offer(Act::OpponentStarts, server.canOpponentStart() ? 10 : 0);
    offer(Act::OpponentMoves, server.canOpponentMove() ? 50 : 0);
    if (server.canOpponentAct()) {
      const int plies = server.currentGame()->board->plies();
      // A long game ends sooner.
      const int tired = plies > 40 ? 4 : 1;
      offer(Act::OpponentResigns, tired);
      offer(Act::OpponentOffersDraw, tired);
      offer(Act::OpponentStalls, plies > 4 && random() % 4 == 0 ? 1 : 0);
      offer(Act::Forge, isBoardAtRest() ? 1 : 0);
      offer(Act::Break, isBoardAtRest() && random() % 4 == 0 ? 1 : 0);
      offer(Act::Repeat, 1);
    }
    offer(Act::OpponentLeaves, server.canOpponentLeave() ? 1 : 0);
    offer(Act::OpponentAnswersDraw, server.canAnswerDraw() ? 10 : 0);
    offer(Act::SlowConnection, running ? 1 : 0);
    offer(Act::Reconnect, running ? 2 : 0);
    offer(Act::SyncTime, running ? 1 : 0);
    if (shown) {
      offer(Act::TapStart, shown->childNamed(TableScene::kStartButton) && !isDone ? 20 : 0);
      offer(Act::TapMove, isUsersTurnOnDevice() ? 60 : 0);
      offer(Act::ArmPremove, running && !isUsersTurnOnDevice() ? 4 : 0);
      offer(Act::OpenMenu, running ? whim : isDone ? 4 : 0);
      offer(Act::MenuButton, shown->childNamed(TableScene::kPauseMenu) ? 20 : 0);
      offer(Act::AnswerQuestion, findFirst<ConfirmPopUp>(*shown) ? 10 : 0);
      offer(Act::ResultButton, shown->childNamed(TableScene::kFinishPopUp) ? 15 : 0);
      offer(Act::NextTable, shown->getNextTableButton()->isVisible() ? (isDone ? 4 : whim - 1) : 0);
      offer(Act::EyeButton, shown->getEyeButton()->isVisible() ? 2 : 0);
      offer(Act::SmallButton, shown->getUiLayer()->childNamed(TableScene::kControlButton) ? 4 : 0);
      offer(Act::BackKey, whim - 1 + (isDone ? 1 : 0));
      offer(Act::DoubleBackKey, whim - 1 + (isDone ? 1 : 0));
      offer(Act::Background, 1);
    }
    int total = 0;
    for (const auto& [act, weight] : weights) total += weight;
    int pick = static_cast<int>(random() % static_cast<unsigned>(total));
    Act act = Act::Frames;
    for (const auto& [each, weight] : weights) {
      if ((pick -= weight) < 0) {
        act = each;
        break;
      }
    }
    return {act, valueFor(act, isDone, random)};
  }

  // The value of an action, which picks among its choices: most users carry on with their plan.
  unsigned valueFor(Act act, bool isDone, std::mt19937& random) const {
    const unsigned value = static_cast<unsigned>(random());
    const Table* shown = table();
    if (act == Act::MenuButton && !isRestless_ && random() % 3 != 0) {
      // Back to the game, or a draw offer; a calm user resigns and leaves less often.
      return value / 5 * 5 + (isDone ? 2 + value % 2 : value % 2 ? 4 : 1);
    }
    if (act == Act::ResultButton && shown && random() % 4 != 0) {
      const std::vector<engine::Button*> buttons = resultButtons(*shown);
      for (std::size_t index = 0; index < buttons.size(); ++index) {
        const std::vector<std::string> texts = textsIn(*buttons[index]);
        const bool isNewGame = !texts.empty() && texts.front().rfind("New", 0) == 0;
        if (isNewGame != isDone) {
          return static_cast<unsigned>(value / buttons.size() * buttons.size() + index);
        }
      }
    }
    return value;
  }

  int finishedGames() const {
    int finished = 0;
    for (const auto& room : server_->rooms()) {
      for (const auto& game : room->games) finished += game->isStarted && game->isOver ? 1 : 0;
    }
    return finished;
  }

  static std::vector<engine::Button*> resultButtons(const Table& shown) {
    const engine::Node* popUp = shown.childNamed(TableScene::kFinishPopUp);
    return popUp ? nodesBelow<engine::Button>(*popUp) : std::vector<engine::Button*>{};
  }

  void run(const Action& action) {
    Server& server = *server_;
    const unsigned value = action.value;
    // A face-down board made by this action draws its hidden layout from the value.
    randomDevice().setValue(value ^ 0x9e3779b9u);
    Table* shown = table();
    for (const HostAct& row : kHostActs) {
      if (row.act != action.act) continue;
      if ((server.*row.can)()) {
        say(row.says);
        row.apply(server, value);
      }
      server.handleCalls();
      return;
    }
    switch (action.act) {
      case Act::Frames: {
        static constexpr int kSpans[] = {1, 1, 2, 3, 5, 8, 13, 21, 34, 60};
        const int frames = kSpans[value % 10];
        say(std::to_string(frames) + " frames");
        stepFrames(frames);
        break;
      }
      case Act::Deliver:
        deliverSome(value);
        break;
      case Act::TapStart:
        tapShown(shown ? shown->childNamed(TableScene::kStartButton) : nullptr, "START");
        break;
      case Act::TapMove:
        tapMove(value);
        break;
      case Act::ArmPremove:
        armPremove(value);
        break;
      case Act::OpenMenu:
        tapShown(shown ? shown->getMenuButton() : nullptr, "the menu button");
        break;
      case Act::MenuButton:
        tapMenuButton(value);
        break;
      case Act::AnswerQuestion:
        answerQuestion(value);
        break;
      case Act::ResultButton:
        tapButtonIn(shown ? shown->childNamed(TableScene::kFinishPopUp) : nullptr, "result popup",
                    value);
        break;
      case Act::NextTable:
        tapShown(shown ? shown->getNextTableButton() : nullptr, "the next-table button");
        break;
      case Act::EyeButton:
        tapShown(shown ? shown->getEyeButton() : nullptr, "the eye button");
        break;
      case Act::SmallButton:
        tapButtonIn(shown ? shown->getUiLayer() : nullptr, "small buttons", value,
                    TableScene::kControlButton);
        break;
      case Act::BackKey:
        say("the user presses back");
        pressBack();
        break;
      case Act::DoubleBackKey: {
        const int gap = 1 + static_cast<int>(value % 58);
        say("the user presses back twice, " + std::to_string(gap) + " frames apart");
        pressBack();
        stepFrames(gap);
        pressBack();
        break;
      }
      case Act::Background: {
        say("the app goes to the background");
        application_.onBackground();
        server.handleCalls();
        for (unsigned count = value % 4; count > 0; --count) {
          deliverSome(value / 4 + count);
        }
        say("the app comes back");
        application_.onForeground();
        break;
      }
      default:  // the host's, above
        break;
    }
    server.handleCalls();
  }

  // The head of one of the queues that has something, due or not when the value says so.
  void deliverSome(unsigned value) {
    Server& server = *server_;
    std::vector<typename Server::Queue> ready;
    for (int queue = 0; queue < Server::kQueues; ++queue) {
      const auto which = static_cast<typename Server::Queue>(queue);
      if (server.hasEvent(which) && (!server.wantsBoardAtRest(which) || isBoardAtRest())) {
        ready.push_back(which);
      }
    }
    if (ready.empty()) return;
    const auto which = ready[value % ready.size()];
    const bool isNoise = server.wantsBoardAtRest(which);
    const std::string boardBefore = isNoise ? boardState() : "";
    const std::string clocksBefore = isNoise ? clockState() : "";
    say("deliver");
    server.deliver(which);
    if (!isNoise) return;
    if (boardState() != boardBefore) {
      noiseFailure_ = {"refused move applied",
                       "the board went from " + boardBefore + " to " + boardState()};
    } else if (clockState() != clocksBefore) {
      noiseFailure_ = {"refused move timed",
                       "the clocks went from " + clocksBefore + " to " + clockState()};
    }
  }

  // What a move the rules refuse must leave as it was: the board's count and move list...
  std::string boardState() const {
    const Board* logic = board();
    if (!logic) return "";
    return "index " + std::to_string(logic->getMyMoveIndex()) + ", " +
           std::to_string(logic->getMoveList().size()) + " moves listed, " +
           (logic->getPieceFlying() ? "flying" : "resting");
  }

  // ... and the clocks.
  std::string clockState() const {
    const Table* shown = table();
    if (!shown) return "";
    return std::string(shown->getIsLeftThinking() ? "the user's" : "the opponent's") +
           " clock running, " + std::to_string(shown->getLeftTime()) + " and " +
           std::to_string(shown->getRightTime()) + " a move, " +
           std::to_string(shown->getMyTotalTime()) + " and " +
           std::to_string(shown->getOtherTotalTime()) + " in all";
  }

  void tapShown(const engine::Node* node, const char* what) {
    if (!node || !node->isVisible()) return;
    say(std::string("the user taps ") + what);
    tap(*node);
  }

  void tapMove(unsigned value) {
    Board* logic = board();
    if (!isUsersTurnOnDevice()) return;
    std::vector<std::pair<Target, Target>> moves;
    for (const auto& [piece, targets] : logic->getAvailableMoves()) {
      for (const Target to : targets) moves.push_back({{piece->getX(), piece->getY()}, to});
    }
    if (moves.empty()) return;
    std::sort(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
      return std::tie(a.first.col, a.first.row, a.second.col, a.second.row) <
             std::tie(b.first.col, b.first.row, b.second.col, b.second.row);
    });
    const auto [from, to] = moves[value % moves.size()];
    Board* touched = touchedBoard();
    const std::string toName = squareName(shownCol(to.col), to.row);
    say("the user plays " + squareName(from.col, from.row) + squareName(to.col, to.row));
    const auto* piece = touched->getPieceAdGrid(shownCol(from.col), from.row);
    if (!piece) return;
    tap(*piece->getButton());
    if (const engine::Node* suggestion = findSuggestion(*touched, toName)) tap(*suggestion);
  }

  void armPremove(unsigned value) {
    const Game* game = server_->currentGame();
    Board* touched = touchedBoard();
    if (!game || !game->board || !touched) return;
    const std::vector<WireMove> moves = game->board->legalMoves(/*user=*/true);
    if (moves.empty()) return;
    const WireMove move = moves[value % moves.size()];
    say("the user arms the premove " + squareName(move.fromCol, move.fromRow) +
        squareName(move.toCol, move.toRow));
    const auto* piece = touched->getPieceAdGrid(shownCol(move.fromCol), move.fromRow);
    if (!piece) return;
    tap(*piece->getButton());
    if (const engine::Button* square =
            findSquareButton(*touched, squareName(shownCol(move.toCol), move.toRow))) {
      tap(*square);
    }
  }

  void tapMenuButton(unsigned value) {
    const Table* shown = table();
    const engine::Node* menu = shown ? shown->childNamed(TableScene::kPauseMenu) : nullptr;
    if (!menu) return;
    static const char* const kPictures[] = {"surrender_btn.png", "hand_shark_btn.png",
                                            "exit_btn.png", "home_btn.png", "play_btn.png"};
    const char* picture = kPictures[value % 5];
    if (const engine::Button* button = findButton(*menu, picture)) {
      say(std::string("the user taps the menu's ") + picture);
      tap(*button);
    }
  }

  void answerQuestion(unsigned value) {
    const Table* shown = table();
    if (!shown) return;
    const std::vector<ConfirmPopUp*> questions = nodesBelow<ConfirmPopUp>(*shown);
    if (questions.empty()) return;
    const ConfirmPopUp& question = *questions[value % questions.size()];
    const UserModel* model = UserModel::getInstance();
    // The rewarded-video offer has no Yes; the user closes it.
    for (const std::string& answer : {model->getText(value / 8 % 3 ? "Yes" : "No"),
                                      std::string("Ok"), std::string("left_wood_btn.png")}) {
      if (const engine::Button* button = findButton(question, answer)) {
        say("the user answers " + answer + " to " +
            (textsIn(question).empty() ? std::string("a question") : textsIn(question).front()));
        tap(*button);
        return;
      }
    }
  }

  void tapButtonIn(const engine::Node* parent, const char* what, unsigned value,
                   const char* name = nullptr) {
    if (!parent) return;
    std::vector<engine::Button*> buttons = nodesBelow<engine::Button>(
        *parent, [&](const engine::Button& button) { return !name || button.name() == name; });
    if (buttons.empty()) return;
    const engine::Button& button = *buttons[value % buttons.size()];
    const std::vector<std::string> texts = textsIn(button);
    std::string title = texts.empty() ? "no title" : texts.front();
    std::replace(title.begin(), title.end(), '\n', ' ');
    say(std::string("the user taps a button of the ") + what + " (" + title + ")");
    tap(button);
  }

  // The checks

  std::optional<Failure> check() {
    if (const auto& violation = server_->violation(); !violation.kind.empty()) {
      return Failure{violation.kind, violation.detail};
    }
    if (noiseFailure_) return std::exchange(noiseFailure_, std::nullopt);
    if (engine::scenes().depth() > 2) {
      return Failure{"screens", std::to_string(engine::scenes().depth()) + " screens stacked"};
    }
    if (const Table* shown = table()) {
      int results = 0;
      for (const auto& child : shown->children()) {
        results += child->name() == TableScene::kFinishPopUp ? 1 : 0;
      }
      if (results > 1 || shown->children().size() > 200) {
        return Failure{"screens", std::to_string(results) + " result popups and " +
                                      std::to_string(shown->children().size()) +
                                      " nodes on the table"};
      }
    }
    if (auto failure = checkRunningGame()) return failure;
    if (auto failure = checkRecords()) return failure;
    return checkCoins();
  }

  // While the game runs: a move unanswered for three seconds shows the slow-connection banner;
  // and at rest, the device's count, position and clock agree with the server.
  std::optional<Failure> checkRunningGame() {
    const Game* game = server_->currentGame();
    Table* shown = table();
    const Board* logic = board();
    if (!server_->isGameRunning() || !shown || !logic) return std::nullopt;
    if (!game->isLastWriteAnswered && frame_ - game->lastWriteFrame >= kWatchdogFrames &&
        !shown->getSlowConnectionShown()) {
      return Failure{"banner", "the user's move of frame " + std::to_string(game->lastWriteFrame) +
                                   " has no answer and no slow-connection banner"};
    }
    if (!isBoardAtRest() || server_->isMoveOnItsWay()) return std::nullopt;
    const ServerGame<Board>& held = *game->board;
    if (logic->getMyMoveIndex() != held.plies()) {
      return Failure{"index", "the board's move index is " +
                                  std::to_string(logic->getMyMoveIndex()) + ", the server has " +
                                  std::to_string(held.plies()) + " plies"};
    }
    const std::string shownPosition = ServerGame<Board>::positionOf(*logic);
    if (shownPosition != held.position()) {
      return Failure{"board",
                     "the device shows " + shownPosition + "\nthe server holds " + held.position()};
    }
    if (game->awaitingAnswers == 0 && game->refusals.empty() && !shown->getSlowConnectionShown() &&
        shown->getIsLeftThinking() != held.isUsersTurn()) {
      return Failure{"turn", std::string("the ") +
                                 (shown->getIsLeftThinking() ? "user's" : "opponent's") +
                                 " clock runs in the " +
                                 (held.isUsersTurn() ? "user's" : "opponent's") + " turn"};
    }
    return std::nullopt;
  }

  static std::vector<std::string> storedGames() {
    return kIsFaceDown ? UserDataController::getInstance()->getBlindGameHistory()
                       : UserDataController::getInstance()->getGameHistory();
  }

  // What the store must hold for the game: nothing while it is unsettled or unplayed.
  std::optional<GameHistoryRecord> expectedRecord(const Game& game,
                                                  const std::string& opponent) const {
    if (game.isAborted || !game.result || !game.board) return std::nullopt;
    MoveList moves(game.board->moves().begin(), game.board->moves().begin() + game.toldPlies);
    if (game.isRefusalKept) {
      for (const WireMove& move : game.refusals) {
        moves.push_back({Position{move.fromRow, move.fromCol}, Position{move.toRow, move.toCol}});
      }
    }
    if (moves.empty()) return std::nullopt;
    GameHistoryRecord record;
    record.result = *game.result > 0 ? RESULT_WIN : *game.result < 0 ? RESULT_LOSS : RESULT_DRAW;
    record.gameMode = kIsFaceDown ? MODE_BLIND_CHESS : MODE_CHESS;
    record.color = game.userMovesFirst ? RED : GREEN;
    record.opponentName = opponent.substr(0, kStoredNameBytes);
    record.moves = GameHistoryRecord::moveDigits(moves);
    if (kIsFaceDown) {
      record.layouts = game.userMovesFirst
                           ? GameHistoryRecord::Layouts{game.userLayout, game.opponentLayout}
                           : GameHistoryRecord::Layouts{game.opponentLayout, game.userLayout};
    }
    return record;
  }

  static std::string describe(const GameHistoryRecord& record) {
    std::string text = std::to_string(record.result) + ", colour " + std::to_string(record.color) +
                       ", " + record.opponentName + ", moves " + record.moves;
    if (record.layouts) text += ", layouts " + record.layouts->red + " " + record.layouts->green;
    return text;
  }

  // Once every finished game has its answers and its settlement: one record for each played game,
  // with the result the device gave or learned first and the moves the server holds.
  std::optional<Failure> checkRecords() {
    std::vector<std::string> expected;
    std::vector<std::string> names;
    for (const auto& room : server_->rooms()) {
      for (const auto& game : room->games) {
        if (!game->isOver) continue;
        if (!isSettled(*game, *room)) return std::nullopt;
        const auto record = expectedRecord(*game, room->opponentName);
        if (!record) continue;
        const std::string text = describe(*record);
        if (!expected.empty() && expected.back() == text) continue;
        expected.push_back(text);
        names.push_back("game " + std::to_string(game->number) + " in room " +
                        std::to_string(room->number));
      }
    }
    std::vector<std::string> stored;
    for (const std::string& line : storedGames()) {
      stored.push_back(describe(
          GameHistoryRecord::parse(line, kIsFaceDown ? HISTORY_BLIND_CHESS : HISTORY_CHESS)));
    }
    if (stored == expected) return std::nullopt;
    std::string detail = "the store holds " + std::to_string(stored.size()) + " games:";
    for (const std::string& line : stored) detail += "\n  " + line;
    detail += "\nthe server expects " + std::to_string(expected.size()) + ":";
    for (std::size_t index = 0; index < expected.size(); ++index) {
      detail += "\n  " + names[index] + ": " + expected[index];
    }
    return Failure{"records", detail};
  }

  // The game's result has been on the device long enough to be settled, and no answer that
  // changes its moves is still on its way (or the table left without it).
  bool isSettled(const Game& game, const typename Server::Room& room) const {
    if (game.awaitingAnswers > 0 && !room.hasUserLeft) return false;
    return isTableOver() || frame_ - game.endFrame >= kSettleFrames;
  }

  // The start coins, less a coin for each game that ran past its splash, plus the settlement of
  // each result and the refund of each board error.
  std::optional<Failure> checkCoins() {
    int least = startCoins_;
    int most = startCoins_;
    for (const auto& room : server_->rooms()) {
      for (const auto& game : room->games) {
        if (!game->isStarted) continue;
        const int end = game->isOver ? game->endFrame : frame_;
        const int sinceStart = end - game->startFrame;
        if (sinceStart >= kSplashOverFrames) {
          --least;
          --most;
        } else if (sinceStart >= kSplashSureFrames) {
          --least;
        }
        if (!game->isOver) continue;
        if (!isTableOver() && frame_ - game->endFrame < kSettleFrames) return std::nullopt;
        const int paid = game->isRefunded                   ? 2
                         : game->isAborted || !game->result ? 0
                         : *game->result > 0                ? 2
                         : *game->result == 0               ? 1
                                                            : 0;
        least += paid;
        most += paid;
      }
    }
    const int coins = UserModel::getInstance()->getCoin();
    if (coins >= least && coins <= most) return std::nullopt;
    return Failure{"coins",
                   "the user has " + std::to_string(coins) + " coins; from " +
                       std::to_string(startCoins_) + " the games give " +
                       (least == most ? std::to_string(least)
                                      : std::to_string(least) + " to " + std::to_string(most))};
  }

  // Reporting

  void report(unsigned seed, const Failure& failure, const std::vector<Action>& actions) {
    std::vector<Action> shortest(actions.begin(), actions.begin() + failure.action + 1);
    int replays = 0;
    const auto failsAlike = [&](const std::vector<Action>& candidate) {
      ++replays;
      std::vector<Action> unused;
      const std::optional<Failure> again = play(seed, &candidate, unused);
      return again && again->check == failure.check;
    };
    for (std::size_t parts = 2; shortest.size() > 1 && replays < kMostReplays;) {
      const std::size_t chunk = (shortest.size() + parts - 1) / parts;
      bool isCut = false;
      for (std::size_t begin = 0; begin < shortest.size() && replays < kMostReplays;
           begin += chunk) {
        std::vector<Action> candidate(shortest.begin(), shortest.begin() + begin);
        candidate.insert(candidate.end(),
                         shortest.begin() + std::min(shortest.size(), begin + chunk),
                         shortest.end());
        if (failsAlike(candidate)) {
          shortest = candidate;
          parts = std::max<std::size_t>(parts - 1, 2);
          isCut = true;
          break;
        }
      }
      if (isCut) continue;
      if (parts >= shortest.size()) break;
      parts = std::min(shortest.size(), parts * 2);
    }
    std::vector<Action> unused;
    const std::optional<Failure> last = play(seed, &shortest, unused);
    const Failure& shown = last && last->check == failure.check ? *last : failure;
    std::string events;
    for (const std::string& line : log_) events += line + "\n";
    ADD_FAILURE() << (kIsFaceDown ? "face-down" : "normal") << " table, seed " << seed << ": "
                  << shown.check << ": " << shown.detail << "\nthe " << actions.size()
                  << " actions cut to " << shortest.size() << " (" << replays
                  << " replays); the events:\n"
                  << events;
  }

  GameApplication application_;
  Server* server_ = nullptr;
  std::vector<std::string> log_;
  int frame_ = 0;
  int startCoins_ = 0;
  int plannedGames_ = 1;
  bool isRestless_ = false;
  std::optional<Failure> noiseFailure_;
};

using NormalTableAtSpeed = TableAtSpeed<OnlineScene>;
using FaceDownTableAtSpeed = TableAtSpeed<BlindChessScene>;

TEST_P(NormalTableAtSpeed, AgreesWithTheServerInAnyOrderOfEvents) {
  playCase(kNormalTablesPerCase);
}

TEST_P(FaceDownTableAtSpeed, AgreesWithTheServerInAnyOrderOfEvents) {
  playCase(kFaceDownTablesPerCase);
}

INSTANTIATE_TEST_SUITE_P(SeedBlocks, NormalTableAtSpeed, testing::Range(0, kCases));
INSTANTIATE_TEST_SUITE_P(SeedBlocks, FaceDownTableAtSpeed, testing::Range(0, kCases));

}  // namespace
