#pragma once

#include <memory>
#include <string>

#include "board/BlindHand.h"
#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "board/LiveBoard.h"
#include "engine/base/LifeToken.h"

// The board of one live face-down game against a remote player: the live board over face-down
// sides (see LiveBoard). Its own are the hidden layouts the two players exchange, the turning over
// of a piece when it first lands, the report of every capture with the piece's hidden identity,
// and the face-down host calls.
//
// The player who moves second also gets a display board: a second BlindBoard, owned by this logic
// board, that shows the game with every column c drawn at 8 - c and takes the player's touches.
// The logic board stays the game; the display board only shows it and hands touches back.
class BlindBoard : public LiveBoard<BlindHand> {
 public:
  // Null when there is no such theme or its picture is missing.
  static std::unique_ptr<BlindBoard> createWithSkin(int theme);
  ~BlindBoard() override;

  // Layout strings
  // The local side's layout as it was drawn.
  std::string getOpenValues() const { return bottomHand().getOpenValues(); }
  // The local identities read from the board, back rank first and each row from the right.
  std::string getXReflectOpenValues() const;
  // Layouts from the host, for the opponent's side and for the local one, read from the side's
  // back rank, left to right. Each digit goes to the piece of its start square while that piece
  // is face down; a layout the pool cannot give changes nothing.
  void updateGreenOpenValues(const std::string& layout, bool);
  void updateMyOpenValues(const std::string& layout, bool);

  // Choosing a move
  bool onPieceOfHandSelected(BlindHand* hand, BlindPiece* piece) override;
  void addSuggestPathWithPosVec(const TargetList& targets, BlindPiece* piece,
                                BlindHand* hand) override;
  void posSelected(int toCol, int toRow, BlindPiece* piece, BlindHand* hand) override;
  // The checks of posSelected(): false, with the refusal shown, when a limit refuses the move.
  bool isPosMovable(int toCol, int toRow, BlindPiece* piece, BlindHand* hand);
  // The sending part of posSelected().
  void posMove(int toCol, int toRow, BlindPiece* piece, BlindHand* hand);
  void showInvalidMove(int kind) override;

  // Premoves
  void markPremovePiece(BlindPiece* piece);
  // Fires the armed premove from these squares when it is still legal.
  void handlePreMove(int fromCol, int fromRow, int toCol, int toRow);
  void setPreMove(int fromCol, int fromRow, int toCol, int toRow);
  void resetPremoveMarks();

  // The turns
  void lockBoard();
  // The capture of the piece on the square, owned by that side: reported with its hidden
  // identity, and counted; a landed capture is final.
  void onPieceGetCaught(int col, int row, BlindHand& owner, bool landed);

  // Drawn colour and speed, along the display board too.
  void iPlayGreen();
  void iPlayRed();
  void updatePieceMoveBaseSpeed(float factor);

  // The end of the game
  // Turns every piece still face down over; with a display board, only on the display board.
  void showAllPieces();
  void saveGameToHistory(GAME_RESULT result, const std::string& opponentName);

  // The display board
  // The armed premove moves onto the display board, on the mirrored squares.
  void convertPremoveToMirrorBoard();
  // The logic board's move played on the display board, in display coordinates; the piece is
  // given its true identity before it turns over. mirrorFastMove() places it at once.
  void mirrorMove(int fromCol, int fromRow, int toCol, int toRow, PIECE_TYPE identity);
  void mirrorFastMove(int fromCol, int fromRow, int toCol, int toRow, PIECE_TYPE identity);

  // Never called in play.
  void selectPieceAtIndex(int col, int row);
  void markPieceSelection(int col, int row);
  void addKingAttackFx(PIECE_COLOR color);

  // On a logic board, the display board it owns, once the scene has attached one.
  virtual BlindBoard* getMBoard() const { return mBoard_.get(); }
  virtual void setMBoard(std::unique_ptr<BlindBoard> value) { mBoard_ = std::move(value); }
  // On a display board, the logic board it serves.
  virtual BlindBoard* getSBoard() const { return sBoard_; }
  virtual void setSBoard(BlindBoard* value) { sBoard_ = value; }

 protected:
  void sendMove(int fromCol, int fromRow, int toCol, int toRow) override;
  void reportResult(int result) override;
  void askForMove(int index) override;
  const Variant& variant() const override;
  bool takeCaptured(BlindHand& mover, int toCol, int toRow) override;
  void onMoveEntered(BlindHand& mover, BlindPiece& piece, int fromCol, int fromRow, int toCol,
                     int toRow, bool isInstant) override;
  void showCheckOn(BlindHand& inCheck) override;
  // The display board shows the received move's flight too.
  void flyReceived(int fromCol, int fromRow, int toCol, int toRow) override;
  void firePremove(bool afterLanding) override;

 private:
  BlindBoard();

  // The side's face-down pieces at the places of their start squares in a layout; null where the
  // piece has been opened or taken.
  static BlindHand::Pieces faceDownByStartSquare(const BlindHand& hand);
  void mirror(int fromCol, int fromRow, int toCol, int toRow, PIECE_TYPE identity,
              bool isOpponents);
  void landMirrored(BlindPiece& piece, int fromCol, int fromRow, int toCol, int toRow,
                    bool isOpponents);
  // A piece taken by a mirrored move, on a display board.
  void takeShownPiece(int col, int row);
  // The display board's copy of the opponent's move has landed.
  void onMirroredOpponentLanded();
  void fireMirroredPremoveOnceBothLanded();

  std::unique_ptr<BlindBoard> mBoard_;
  BlindBoard* sBoard_ = nullptr;
  // An opponent's move shown on both boards fires the premove only once both have landed: the
  // flights differ in length on the themes whose squares are not mirror-symmetric.
  bool isOpponentLandedOnLogic_ = false;
  bool isOpponentLandedOnDisplay_ = false;
  // A mirrored flight lands through its piece's button, which may outlive the board.
  engine::LifeToken life_;
};
