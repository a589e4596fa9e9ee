#include "scenes/watch/CapturedPieceTrays.h"

#include <algorithm>

#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "scenes/watch/BoardEdges.h"

namespace {

constexpr const char* kPieceWords[] = {"xe_", "phao_", "ma_", "tuong_", "xi_", "bo_", "tot_"};
// Per board theme; theme 0 is never used by a board.
constexpr float kInsets[] = {0, 51, 0, 46, 45, 49, 0, 10, 10};
constexpr unsigned char kBadgeOpacity = 127;

const char* pieceWord(int key) {
  return key == CapturedPieceTrays::kFaceDownKey ? "blind_" : kPieceWords[key % 7];
}

const char* colorWord(PIECE_COLOR color) { return color == RED ? "do_" : "xanh_"; }

int themeIndex(int theme) { return theme >= 1 && theme <= 8 ? theme : 0; }

void fillFresh(std::map<int, int>& counts, std::vector<int>& order) {
  counts.clear();
  order.clear();
  for (int key = 0; key < CapturedPieceTrays::kKeyCount; ++key) {
    counts[key] = 0;
    order.push_back(key);
  }
}

}  // namespace

CapturedPieceTrays::CapturedPieceTrays(PIECE_COLOR upperColor, bool lowerTrayGathers)
    : upperColor_(upperColor), lowerTrayGathers_(lowerTrayGathers) {
  fillFresh(myLostCount, myLostMark);
  fillFresh(opponentLostCount, opponentLostMark);
}

void CapturedPieceTrays::count(PIECE_TYPE type, PIECE_COLOR color, bool wasFaceUp) {
  const int key = wasFaceUp ? type : type + kFirstHiddenKey;
  if (color == upperColor_) {
    myLostCount[key] += 1;
    sortMyLostMark(key);
  } else {
    opponentLostCount[key] += 1;
    sortOpponentLostMark(key);
  }
}

void CapturedPieceTrays::drawInGameLostPieces(const Stage& stage) const {
  stage.layer.detachAllNamed(kNodeName);
  drawTray(stage, true, Form::Gathered);
  drawTray(stage, false, lowerTrayGathers_ ? Form::Gathered : Form::OneIconAKey);
}

void CapturedPieceTrays::drawLostPieces(const Stage& stage) const {
  stage.layer.detachAllNamed(kNodeName);
  drawTray(stage, true, Form::OneIconAKey);
  drawTray(stage, false, Form::OneIconAKey);
}

void CapturedPieceTrays::reset(engine::Node& layer) {
  layer.detachAllNamed(kNodeName);
  fillFresh(myLostCount, myLostMark);
  fillFresh(opponentLostCount, opponentLostMark);
}

void CapturedPieceTrays::moveToEnd(std::vector<int>& order, int key) {
  const auto found = std::find(order.begin(), order.end(), key);
  if (found == order.end()) return;
  order.erase(found);
  order.push_back(key);
}

void CapturedPieceTrays::drawTray(const Stage& stage, bool isUpper, Form form) const {
  const std::map<int, int>& counts = isUpper ? myLostCount : opponentLostCount;
  const std::vector<int>& order = isUpper ? myLostMark : opponentLostMark;
  const PIECE_COLOR trayColor = isUpper ? upperColor_ : (upperColor_ == RED ? GREEN : RED);

  const engine::Size visible = engine::director().visibleSize();
  const int t = themeIndex(stage.theme);
  const engine::Point boardScale = stage.boardPicture.scale();
  const float bw = stage.boardPicture.size().width * boardScale.x;
  const float bh = stage.boardPicture.size().height * boardScale.y;
  const float inset = (visible.width - bw) / 2 + kInsets[t];
  const bool isTablet = UserModel::getInstance()->getIsTablet();
  const float iconScale = 0.7f * stage.panelScale;

  float x = isUpper ? (isTablet ? visible.width - inset : visible.width) : (isTablet ? inset : 0);
  float y = visible.height / 2 + (isUpper ? 1 : -1) * bh * boardEdgeFactor(t);
  if (!isUpper && isTablet) y += 10;

  // The gathered face-down icon stands where the face-down kind taken last stands.
  int gatherAt = -1;
  if (form == Form::Gathered) {
    for (int j = static_cast<int>(order.size()) - 1; j >= 0; --j) {
      if (order[j] >= kFirstHiddenKey && counts.at(order[j]) >= 1) {
        gatherAt = j;
        break;
      }
    }
  }

  int hiddenSum = 0;
  for (int j = 0; j < static_cast<int>(order.size()); ++j) {
    int key = order[j];
    int shownCount = counts.at(key);
    if (shownCount < 1 || key == kFaceDownKey) continue;
    const bool isHidden = key >= kFirstHiddenKey;
    if (isHidden && form == Form::Gathered) {
      hiddenSum += shownCount;
      if (j != gatherAt) continue;
      key = kFaceDownKey;
      shownCount = hiddenSum;
    }

    engine::Sprite* icon =
        engine::Sprite::create(std::string(pieceWord(key)) + colorWord(trayColor) +
                               cuti::doubleToString(stage.theme) + ".png");
    if (!icon) continue;
    icon->setAnchor(isUpper ? engine::Point{1, 0} : engine::Point{0, 1});
    icon->setPosition({x, y});
    icon->setScale(iconScale);
    if (isHidden && key != kFaceDownKey) icon->setOpacity(kHiddenOpacity);
    stage.layer.attachNamed(icon, kNodeName);

    if (engine::Sprite* badge = engine::Sprite::create("black_circle.png")) {
      badge->setAnchor({1, 0});
      badge->setPosition({icon->size().width, 0});
      badge->setOpacity(kBadgeOpacity);
      icon->attach(badge);
      engine::Label* label =
          engine::Label::create(cuti::doubleToString(shownCount), kPlainFont, 60);
      label->setAnchor({0.5f, 0.5f});
      label->setPosition(badge->size().center());
      label->setTextColor(engine::kWhite);
      label->setBold(true);
      badge->attach(label);
    }

    const float step =
        isTablet ? 1.1f * icon->size().width * iconScale : 0.75f * icon->size().width;
    x += isUpper ? -step : step;
  }
}
