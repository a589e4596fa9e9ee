#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BoardTypes.h"
#include "engine/base/Geometry.h"

// What the normal and the face-down side do alike: set up the 16 pieces, keep them in their lists,
// place and fly their buttons on the board picture, take them off and count the checks given in a
// row. `Side` is the concrete side (it says which types attack and what a placed piece turns into);
// `PieceT` its piece and `DelegateT` the board it reports to. The side owns its pieces.
template <class Side, class PieceT, class DelegateT>
class HandBase {
 public:
  using Pieces = std::vector<PieceT*>;
  using PieceType = PieceT;
  using DelegateType = DelegateT;
  // A flying piece passes over the resting ones.
  static constexpr int kRestingZOrder = 1;
  static constexpr int kFlyingZOrder = 2;

  HandBase(const HandBase&) = delete;
  HandBase& operator=(const HandBase&) = delete;

  // Set-up. The theme must be set before the pieces are made.
  void initBoardOnGameBegin();
  void addPiece(std::unique_ptr<PieceT> piece);

  // Queries
  // The list itself, for the rules, which cannot afford a copy. A trial that takes a piece of this
  // side off puts it back at the end.
  const Pieces& pieces() const { return pieces_; }
  PieceT* getPieceAtIndex(int index) const;
  int getTotalPiece() const { return static_cast<int>(pieces_.size()); }
  PieceT* findPiece(int col, int row) const;
  // On this side of the river.
  bool isPieceInHouse(const PieceT* piece) const;
  bool isPosInHouse(int row) const;
  // The square's place on a board picture of that height.
  engine::Point getBoardPosition(int col, int row, float height) const;

  // Placing and moving. All but the first change the piece's square at once.
  void setPiecePosition(PieceT* piece, float height);
  // The button jumps; no report.
  void setPieceAtPos(int col, int row, PieceT* piece);
  // Immediate: a trial move, reported at once, with the button left alone. Otherwise the button
  // flies, and its start and its landing are reported.
  void movePieceToPos(int col, int row, PieceT* piece, bool immediate);
  // The button jumps, and the move is reported.
  void fastMovePiece(int col, int row, PieceT* piece);
  // A trial move for the chase test.
  void checkChasing(int col, int row, PieceT* piece);

  // Removal. A piece that is not destroyed keeps its button and can be brought back.
  void removePiece(PieceT* piece, bool destroy);
  void onPieceGetCaught(PieceT* piece, bool destroy) { removePiece(piece, destroy); }
  void undoRemovePiece();
  void removeAllPiece();

  // Appearance
  void updateSkin(int theme);
  void swapColor(int theme, PIECE_COLOR color);
  void disableAllPiecess();
  void addKingAttackedFx();
  void addChessEffect(PieceT* piece, const std::string& prefix);

  // Counts the checks given in a row; the fifteenth loses the game.
  void handAttack(bool checking);

 protected:
  HandBase() = default;
  ~HandBase() = default;

  Side* self() { return static_cast<Side*>(this); }
  // The piece's last square becomes its current one, and its square the given one.
  static void moveLogically(PieceT& piece, int col, int row);
  void enlist(PieceT* piece);
  bool unlistFromRole(PieceT* piece);
  void fly(PieceT* piece, std::function<void()> onLanded);
  // A piece the side places at once; the face-down side turns it over.
  void onFastPlaced(PieceT&) {}

  Pieces pieces_;
  Pieces attackers_;
  Pieces soldiers_;
  std::vector<Pieces> pieceMap_;
  PieceT* king_ = nullptr;
  PieceT* selectedPiece_ = nullptr;
  PieceT* lastRemovedPiece_ = nullptr;
  std::vector<int> yList_;
  DelegateT* delegate_ = nullptr;
  HAND_POSITION handPosition_ = HAND_BOTTOM;
  PIECE_COLOR pieceColor_ = RED;
  int boardType_ = 1;
  bool isAIHand_ = false;
  float boardHeight_ = 0;
  float pieceMoveBaseSpeed_ = 1;
  int attack_ = 0;

 private:
  void destroyPiece(PieceT* piece);

  // The listed pieces and those taken off without being destroyed.
  std::vector<std::unique_ptr<PieceT>> owned_;
};
