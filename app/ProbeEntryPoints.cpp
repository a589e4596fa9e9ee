// Native methods through which the desktop host looks at the running screen, as a player looks at
// the phone's: where a button or a board square shows, what the board holds, which games are
// stored; and one that opens the screens no flow of the game reaches. Places are in screen pixels
// from the top-left corner, as "x y"; each gives "" when there is nothing to show.

#include <malloc.h>

#include <cstddef>

#include <optional>
#include <string>
#include <vector>

#include "app/LayoutFaults.h"
#include "board/BlindBoard.h"
#include "board/BlindPiece.h"
#include "board/BlindWatchBoard.h"
#include "board/OnlineBoard.h"
#include "board/Piece.h"
#include "board/WatchBoard.h"
#include "bridge/EntryPoint.h"
#include "core/FenPlacement.h"
#include "core/MainLayer.h"
#include "core/UserDataController.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TableCell.h"
#include "engine/widgets/TableView.h"
#include "kit/ScreenLook.h"
#include "popups/GameFinishPopUp.h"
#include "popups/PausePopUp.h"
#include "scenes/lobby/OtherProfileScene.h"
#include "scenes/lobby/SelectTableScene.h"
#include "scenes/match/BlindChessScene.h"
#include "scenes/match/OnlineScene.h"
#include "scenes/match/TableScene.h"
#include "scenes/watch/BlindHistoryWatchScene.h"
#include "scenes/watch/HistoryWatchScene.h"
#include "scenes/watch/WatchScene.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's runtime keeps this count; the compiler ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

std::string screenPlace(engine::Point world) {
  const engine::Director& director = engine::director();
  const float ppu = director.pixelsPerUnit();
  return cuti::doubleToString(world.x * ppu) + " " +
         cuti::doubleToString((director.visibleSize().height - world.y) * ppu);
}

bool isShown(const engine::Node& node) {
  for (const engine::Node* at = &node; at; at = at->parent()) {
    if (!at->isVisible()) return false;
  }
  return true;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool hasTitle(const engine::Button& button, const std::string& title) {
  if (title.empty()) return true;
  for (const auto& child : button.children()) {
    const auto* label = dynamic_cast<const engine::Label*>(child.get());
    if (label && label->text() == title) return true;
  }
  return false;
}

// The shown, touchable buttons of the picture and title (any title when empty), children before
// their later siblings.
void findButtons(const engine::Node& node, const std::string& picture, const std::string& title,
                 std::vector<const engine::Button*>& found) {
  if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
    const auto& shown = button->shownPicture();
    if (shown && shown->texture && endsWith(shown->texture->name, picture) &&
        button->isTouchable() && button->isEnabled() && isShown(*button) &&
        hasTitle(*button, title))
      found.push_back(button);
  }
  for (const auto& child : node.children()) findButtons(*child, picture, title, found);
}

engine::Point centreOf(const engine::Node& node) {
  const engine::Rect bounds = node.boundsInWorld();
  return {bounds.origin.x + bounds.size.width / 2, bounds.origin.y + bounds.size.height / 2};
}

// The first node of the class in the tree, the node itself first, then its children in order.
template <class T>
const T* findFirst(const engine::Node& node) {
  if (const auto* found = dynamic_cast<const T*>(&node)) return found;
  for (const auto& child : node.children()) {
    if (const T* found = findFirst<T>(*child)) return found;
  }
  return nullptr;
}

// The result pop-up's title: its first text, before those of its buttons.
std::string resultText() {
  const engine::Node* screen = runningScreen();
  const auto* popup =
      screen ? screen->childNamed<GameFinishPopUp>(GameFinishPopUp::kNodeName) : nullptr;
  const engine::Label* title = popup ? findFirst<engine::Label>(*popup) : nullptr;
  return title && isShown(*title) ? title->text() : "";
}

PIECE_TYPE typeOf(const Piece& piece) { return piece.getType(); }
// A face-down piece by what it turns into: both players' boards know every hidden piece.
PIECE_TYPE typeOf(const BlindPiece& piece) {
  return piece.getIsOpened() ? piece.getType() : piece.getOpenedType();
}

// The board's position in FEN's piece placement, red's side at the bottom. A board whose bottom
// side plays green is turned.
template <class PieceAt>
std::string placementOf(PieceAt pieceAt, bool isRedAtBottom) {
  return fenPlacement([&](int col, int rank) -> std::optional<FenPiece> {
    const auto* piece = pieceAt(col, isRedAtBottom ? rank : kBoardRows - 1 - rank);
    if (!piece) return std::nullopt;
    // A table's board keeps its own side's pieces as red and only paints them green.
    return FenPiece{typeOf(*piece), (piece->getColor() == RED) == isRedAtBottom};
  });
}

// A replay shows the user's side at the bottom: a game the user played as green, turned half round.
template <class BoardT>
std::string replayPlacement(const BoardT* board, PIECE_COLOR userColor) {
  if (!board) return "";
  const bool isTurned = userColor != RED;
  return placementOf(
      [&](int col, int row) {
        return isTurned ? board->getPieceAdGrid(kBoardColumns - 1 - col, kBoardRows - 1 - row)
                        : board->getPieceAdGrid(col, row);
      },
      true);
}

std::string boardPlacement() {
  if (const auto* table = findMainLayer<OnlineScene>()) {
    const OnlineBoard* board = table->getBoard();
    if (!board) return "";
    return placementOf([&](int col, int row) { return board->getPieceAdGrid(col, row); },
                       board->getMyColor() == RED);
  }
  if (const auto* table = findMainLayer<BlindChessScene>()) {
    const BlindBoard* board = table->getBoard();
    if (!board) return "";
    return placementOf([&](int col, int row) { return board->getPieceAdGrid(col, row); },
                       board->getMyColor() == RED);
  }
  if (const auto* watch = findMainLayer<WatchScene>()) {
    const WatchBoard* board = watch->getBoard();
    if (!board) return "";
    return placementOf([&](int col, int row) { return board->getPieceAdGrid(col, row); }, true);
  }
  if (const auto* replay = findMainLayer<HistoryWatchScene>()) {
    return replayPlacement(replay->getBoard(), replay->getMyColor());
  }
  if (const auto* replay = findMainLayer<BlindHistoryWatchScene>()) {
    return replayPlacement(replay->getBoard(), replay->getMyColor());
  }
  return "";
}

template <class BoardT>
std::string squarePlace(const BoardT& board, int col, int row) {
  const engine::Sprite* sprite = board.getSprite();
  if (!sprite || !isShown(*sprite)) return "";
  const float height = board.getBoardHeight();
  return screenPlace(sprite->toWorld(board.bottomHand().getBoardPosition(col, row, height)));
}

// Where a table shows its board's square, in the board's own frame (the user's side on rows 0-4).
// The face-down table of the second mover shows its squares on a second board, columns mirrored.
std::string squareOnTable(int col, int row) {
  if (col < 0 || col >= kBoardColumns || row < 0 || row >= kBoardRows) return "";
  if (const auto* table = findMainLayer<OnlineScene>()) {
    const OnlineBoard* board = table->getBoard();
    return board ? squarePlace(*board, col, row) : "";
  }
  if (const auto* table = findMainLayer<BlindChessScene>()) {
    const BlindBoard* board = table->getBoard();
    if (!board) return "";
    if (const BlindBoard* shown = board->getMBoard()) {
      return squarePlace(*shown, kBoardColumns - 1 - col, row);
    }
    return squarePlace(*board, col, row);
  }
  return "";
}

std::string textOf(const engine::Label* label) { return label ? label->text() : "?"; }

// The four clocks as the running table shows them: the user's per-move and total clocks, then
// the opponent's.
std::string tableClocks() {
  const TableScene* table = findMainLayer<TableScene>();
  if (!table) return "";
  return textOf(table->getMyMoveLabel()) + " " + textOf(table->getMyTotalLabel()) + " " +
         textOf(table->getOtherMoveLabel()) + " " + textOf(table->getOtherTotalLabel());
}

// The screens and the pop-up that no tap or host event of the game opens, for a look at them:
// the pause menu over the running screen, the quick-match chooser in place of it, and the running
// table's opponent on a full screen over the table, which keeps the record as long as it stays.
bool openByProbe(const std::string& screen) {
  engine::Node* running = runningScreen();
  if (screen == "PausePopUp" && running) {
    PausePopUp* popup = PausePopUp::create();
    if (popup) running->attach(popup, kTopZOrder);
    return popup != nullptr;
  }
  if (screen == "SelectTableScene") {
    engine::scenes().replace(SelectTableScene::createScene());
    return true;
  }
  const TableScene* table = findMainLayer<TableScene>();
  if (screen == "OtherProfileScene" && table && table->getOpponentUser()) {
    engine::scenes().push(OtherProfileScene::createScene(table->getOpponentUser(), nullptr));
    return true;
  }
  engine::log("bridge", "engineOpenByProbe: " + screen + " cannot open here; nothing opened");
  return false;
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

}  // namespace

// Every such button, in the order of the tree, its places parted by ";".
HOST_ENTRY_POINT(jstring, engineButtonPlaces)
(JNIEnv* env, jclass, jstring picture, jstring title) {
  return guardEntryPoint("engineButtonPlaces", [&] {
    std::vector<const engine::Button*> buttons;
    if (const engine::Scene* scene = engine::scenes().running()) {
      findButtons(*scene, jstring2string(env, picture), jstring2string(env, title), buttons);
    }
    std::string places;
    for (const engine::Button* button : buttons) {
      places += (places.empty() ? "" : ";") + screenPlace(centreOf(*button));
    }
    return engine::textToJava(env, places);
  });
}

// A row of the running screen's first list, while it shows.
HOST_ENTRY_POINT(jstring, engineListRowPlace)(JNIEnv* env, jclass, jint index) {
  return guardEntryPoint("engineListRowPlace", [&] {
    const engine::Scene* scene = engine::scenes().running();
    const engine::TableView* list = scene ? findFirst<engine::TableView>(*scene) : nullptr;
    const engine::TableCell* row = list ? list->cellAt(index) : nullptr;
    return engine::textToJava(env, row && isShown(*row) ? screenPlace(centreOf(*row)) : "");
  });
}

HOST_ENTRY_POINT(jstring, engineSquarePlace)(JNIEnv* env, jclass, jint col, jint row) {
  return guardEntryPoint("engineSquarePlace",
                         [&] { return engine::textToJava(env, squareOnTable(col, row)); });
}

HOST_ENTRY_POINT(jstring, engineBoardPlacement)(JNIEnv* env, jclass) {
  return guardEntryPoint("engineBoardPlacement",
                         [&] { return engine::textToJava(env, boardPlacement()); });
}

HOST_ENTRY_POINT(jstring, engineResultText)(JNIEnv* env, jclass) {
  return guardEntryPoint("engineResultText", [&] { return engine::textToJava(env, resultText()); });
}

HOST_ENTRY_POINT(jstring, engineTableClocks)(JNIEnv* env, jclass) {
  return guardEntryPoint("engineTableClocks",
                         [&] { return engine::textToJava(env, tableClocks()); });
}

HOST_ENTRY_POINT(jboolean, engineOpenByProbe)(JNIEnv* env, jclass, jstring screen) {
  return guardEntryPoint("engineOpenByProbe", [&] {
    return openByProbe(jstring2string(env, screen)) ? JNI_TRUE : JNI_FALSE;
  });
}

// The running screen's faults of layout that a player would see, a line each.
HOST_ENTRY_POINT(jstring, engineLayoutFaults)(JNIEnv* env, jclass) {
  return guardEntryPoint("engineLayoutFaults",
                         [&] { return engine::textToJava(env, joinedLines(layoutFaults())); });
}

// The stored games of the normal (0) or the face-down list (any other), oldest first, a line each.
HOST_ENTRY_POINT(jstring, engineStoredGames)(JNIEnv* env, jclass, jint faceDown) {
  return guardEntryPoint("engineStoredGames", [&] {
    const UserDataController* games = UserDataController::getInstance();
    return engine::textToJava(
        env, joinedLines(faceDown == 0 ? games->getGameHistory() : games->getBlindGameHistory()));
  });
}

HOST_ENTRY_POINT(jboolean, engineBoardBusy)(JNIEnv*, jclass) {
  return guardEntryPoint("engineBoardBusy", [] {
    if (const auto* table = findMainLayer<OnlineScene>()) {
      const OnlineBoard* board = table->getBoard();
      return board && board->getPieceFlying();
    }
    if (const auto* table = findMainLayer<BlindChessScene>()) {
      const BlindBoard* board = table->getBoard();
      if (!board) return false;
      const BlindBoard* shown = board->getMBoard();
      return board->getPieceFlying() || (shown && shown->getPieceFlying());
    }
    return false;
  });
}

// The bytes the process's allocator has handed out and not had back, the library's and the Java
// VM's together. Under AddressSanitizer that allocator is the sanitizer's, which the C library's
// count does not see.
HOST_ENTRY_POINT(jlong, engineMemoryInUse)(JNIEnv*, jclass) {
  return guardEntryPoint("engineMemoryInUse", [] {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<jlong>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<jlong>(info.uordblks + info.hblkhd);
#endif
  });
}
