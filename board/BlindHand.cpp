/*
 * Deals, checks and applies the hidden identities of a face-down side and keeps its role lists
 * right as pieces turn over. A layout digit is the number of a PIECE_TYPE, and a text passes only
 * when its digits are a rearrangement of the pool. Identities are written into the pieces when a
 * layout is drawn or applied, but take effect later, when a piece turns over and reports its old
 * type here. Selections and drags are passed on to the board if one is set.
 */
#include "board/BlindHand.h"

#include <algorithm>
#include <array>
#include <random>

#include "board/BlindHandDelegate.h"
#include "board/BlindPiece.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/RandomDevice.h"

namespace {

// One identity for each face-down piece of a fresh side.
constexpr std::array<PIECE_TYPE, BlindHand::kLayoutLength> kPool = {
    CHARIOT,  CHARIOT,  CANNON,  CANNON,  HORSE,   HORSE,   ADVISOR, ADVISOR,
    ELEPHANT, ELEPHANT, SOLDIER, SOLDIER, SOLDIER, SOLDIER, SOLDIER};

// The three groups of a layout, each read left to right: back rank, cannons, soldiers.
constexpr int kGroupEnds[] = {8, 10, 15};

// A number from 0 to `most`: the lowest bits of fresh outputs, as many as `most` needs, until one
// is in range. Nothing is carried from one draw to the next, so a seed always gives one layout.
int drawUpTo(std::mt19937& generator, int most) {
  // With `most` 8 there are 9 candidates: the mask grows 1, 3, 7, 15, and results 9 to 15 are
  // drawn again. Taking a remainder instead would favour the low numbers.
  const auto candidates = static_cast<std::uint32_t>(most) + 1;
  std::uint32_t mask = 1;
  while (mask + 1 < candidates) mask = mask << 1 | 1;
  for (;;) {
    const std::uint32_t kept = generator() & mask;
    if (kept < candidates) return static_cast<int>(kept);
  }
}

}  // namespace

bool BlindHand::isValidOpenValues(const std::string& text) {
  if (text.size() != kLayoutLength) return false;
  std::array<int, SOLDIER + 1> counts{};
  for (const char digit : text) {
    // Keeps the index below inside the array. A 3 gets through here but fails the final
    // comparison, since the pool has no piece of that number.
    if (digit < '0' || digit > '0' + SOLDIER) return false;
    ++counts[digit - '0'];
  }
  std::array<int, SOLDIER + 1> poolCounts{};
  for (const PIECE_TYPE type : kPool) ++poolCounts[type];
  return counts == poolCounts;
}

std::string BlindHand::mirrorOpenValues(const std::string& layout) {
  std::string mirrored = layout;
  auto begin = mirrored.begin();
  for (const int end : kGroupEnds) {
    // A text that ends inside a group keeps that group unreversed. A full one such as
    // 012450124566666 becomes 210542105466666.
    if (end > static_cast<int>(mirrored.size())) break;
    std::reverse(begin, mirrored.begin() + end);
    begin = mirrored.begin() + end;
  }
  return mirrored;
}

BlindHand::BlindHand() = default;

BlindHand::~BlindHand() = default;

std::unique_ptr<BlindHand> BlindHand::create() { return std::unique_ptr<BlindHand>(new BlindHand); }

std::unique_ptr<BlindHand> BlindHand::initWithInfo(HAND_POSITION position, PIECE_COLOR color) {
  auto hand = create();
  hand->setHandPosition(position);
  hand->setPieceColor(color);
  return hand;
}

void BlindHand::randomBlindPieceValues() {
  std::array<PIECE_TYPE, kLayoutLength> pool = kPool;
  std::mt19937 generator(engine::randomDevice().next());
  for (int at = 0; at + 1 < kLayoutLength; ++at) {
    // Place 0 picks from all 15 entries and place 13 from the last two; the last place has nothing
    // left to swap with.
    const int offset = drawUpTo(generator, kLayoutLength - 1 - at);
    if (offset != 0) std::swap(pool[at], pool[at + offset]);
  }

  openValues_.clear();
  int drawn = 0;
  for (BlindPiece* piece : pieces_) {
    if (piece->getType() == GENERAL) continue;
    if (drawn == kLayoutLength) break;
    // The shuffled pool is read from its end, so the first face-down piece gets pool[14]. The
    // string grows in the same step, which keeps digit and piece in line.
    const PIECE_TYPE identity = pool[kLayoutLength - 1 - drawn++];
    piece->setOpenedType(identity);
    openValues_ += cuti::doubleToString(identity);
  }
}

bool BlindHand::applyOpenValues(const std::string& layout, const Pieces& inOrder) {
  if (!isValidOpenValues(layout)) {
    engine::log("board", "hidden layout \"" + layout + "\" is not one the pool can give; dropped");
    return false;
  }
  openValues_ = layout;
  // With fewer pieces than digits the surplus digits go to no piece, though openValues_ still
  // holds the whole text.
  const std::size_t count = std::min(inOrder.size(), layout.size());
  for (std::size_t at = 0; at < count; ++at) {
    if (inOrder[at]) inOrder[at]->setOpenedType(static_cast<PIECE_TYPE>(layout[at] - '0'));
  }
  return true;
}

bool BlindHand::onPieceSelected(BlindPiece* piece) {
  selectedPiece_ = piece;
  return delegate_ && delegate_->onPieceOfHandSelected(this, piece);
}

void BlindHand::onPieceOpen(PIECE_TYPE oldType, BlindPiece* piece) {
  const PIECE_TYPE newType = piece->getType();
  if (oldType == newType) return;
  const auto move = [piece](Pieces& from, Pieces& to) {
    const auto found = std::find(from.begin(), from.end(), piece);
    if (found == from.end()) return;
    from.erase(found);
    to.push_back(piece);
  };
  // A chariot that turns out to be a horse stays in attackers_; a change to or from soldier moves
  // the piece to the end of the other list.
  if (oldType == SOLDIER) {
    move(soldiers_, attackers_);
  } else if (newType == SOLDIER) {
    move(attackers_, soldiers_);
  }
}

void BlindHand::onPieceMoved(BlindPiece* piece) {
  if (delegate_) delegate_->onPieceOfHandMoved(this, piece);
}

void BlindHand::onPieceReleased(BlindPiece* piece) {
  if (delegate_) delegate_->onPieceOfHandReleased(this, piece);
}

void BlindHand::onFastPlaced(BlindPiece& piece) { piece.fastOpen(); }
