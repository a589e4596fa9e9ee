/*
 * Turns counts of captured pieces into a list of marks, then draws such a list as a row beside the
 * board. trayMarks decides what is shown and touches no node; drawLostPieceTray works out the
 * row's start and step and attaches a picture with its badge for each mark. Between the two calls
 * the caller may alter the marks, for instance by setting isButton, which trayMarks leaves false.
 */
#include "kit/LostPieceTray.h"

#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "kit/ScreenLook.h"

namespace {

constexpr unsigned char kDimmedOpacity = 153;
constexpr unsigned char kBadgeOpacity = 127;

int countOf(const std::map<int, int>& counts, int key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

bool isFaceDown(int key) { return key >= kTrayFirstFaceDownKey; }

void attachBadge(engine::Node& mark, int count) {
  engine::Sprite* badge = engine::Sprite::create("black_circle.png");
  if (!badge) return;
  // The badge sits in the mark's lower right corner and is its child, so it takes on the mark's
  // scale.
  badge->setAnchor({1, 0});
  badge->setPosition({mark.size().width, 0});
  badge->setOpacity(kBadgeOpacity);
  mark.attach(badge);
  engine::Label* label = engine::Label::create(cuti::doubleToString(count), kPlainFont, 60);
  label->setAnchor({0.5f, 0.5f});
  label->setPosition(badge->size().center());
  label->setTextColor(engine::kWhite);
  label->setBold(true);
  badge->attach(label);
}

}  // namespace

std::vector<TrayMark> trayMarks(const std::map<int, int>& counts, const std::vector<int>& order,
                                bool gathers) {
  // Finds the last face-down kind in the order that has a count; -1 means there is none, or that
  // nothing is gathered.
  int gatherAt = -1;
  for (int j = static_cast<int>(order.size()) - 1; j >= 0 && gathers; --j) {
    if (isFaceDown(order[j]) && countOf(counts, order[j]) >= 1) {
      gatherAt = j;
      break;
    }
  }
  std::vector<TrayMark> marks;
  int faceDownSum = 0;
  for (int j = 0; j < static_cast<int>(order.size()); ++j) {
    const int key = order[j];
    const int count = countOf(counts, key);
    if (count < 1 || key == kTrayFaceDownPictureKey) continue;
    if (!isFaceDown(key)) {
      marks.push_back({key, key, count, false});
    } else if (!gathers) {
      marks.push_back({key, key, count, true});
    } else {
      faceDownSum += count;
      // No counted face-down kind follows this place, so the sum is complete. With order 7, 2, 9,
      // 8 and counts 1, 3, 2, 0, the marks are key 2 with 3, then key 9 with the face-down picture
      // and 3.
      if (j == gatherAt) marks.push_back({key, kTrayFaceDownPictureKey, faceDownSum, false});
    }
  }
  return marks;
}

void drawLostPieceTray(const TrayStage& stage, bool isUpper, PIECE_COLOR color,
                       const std::vector<TrayMark>& marks, const std::string& name,
                       const std::function<void(engine::Node&, const TrayMark&)>& onDrawn) {
  const engine::Size visible = engine::director().visibleSize();
  const engine::Point boardScale = stage.boardPicture.scale();
  const float boardWidth = stage.boardPicture.size().width * boardScale.x;
  const float boardHeight = stage.boardPicture.size().height * boardScale.y;
  // Half of what the board leaves free across the screen, plus the theme's own inset: a board 800
  // wide on a screen of 1000 gives 100 before the theme's part.
  const float inset = (visible.width - boardWidth) / 2 + trayInset(stage.theme);
  const bool isTablet = UserModel::getInstance()->getIsTablet();
  const float markScale = 0.7f * stage.panelScale;

  float x = isUpper ? (isTablet ? visible.width - inset : visible.width) : (isTablet ? inset : 0);
  float y = visible.height / 2 + (isUpper ? 1 : -1) * boardHeight * boardEdgeFactor(stage.theme);
  if (!isUpper && isTablet) y += 10;

  for (const TrayMark& shown : marks) {
    const std::string file = lostPiecePicture(shown.pictureKey, color, stage.theme);
    engine::Node* mark = nullptr;
    if (shown.isButton) {
      engine::Button* button = engine::Button::create(file);
      button->setZoomsWhenPressed(true);
      mark = button;
    } else {
      mark = engine::Sprite::create(file);
      // Skipped before x moves on, so a missing picture leaves no hole in the row.
      if (!mark) continue;
    }
    // An upper mark stands on the line at y and reaches left from x; a lower one hangs below the
    // line and reaches right.
    mark->setAnchor(isUpper ? engine::Point{1, 0} : engine::Point{0, 1});
    mark->setPosition({x, y});
    mark->setScale(markScale);
    if (shown.isDimmed) mark->setOpacity(kDimmedOpacity);
    stage.layer.attachNamed(mark, name);
    attachBadge(*mark, shown.count);

    // A picture 100 wide at a mark scale of 0.7 is drawn 70 wide; the step is then 77 on a tablet
    // and 75 on a phone, where the scale plays no part.
    const float step =
        isTablet ? 1.1f * mark->size().width * markScale : 0.75f * mark->size().width;
    x += isUpper ? -step : step;
    if (onDrawn) onDrawn(*mark, shown);
  }
}

std::string lostPiecePicture(int key, PIECE_COLOR color, int theme) {
  static constexpr const char* kWords[] = {"xe_", "phao_", "ma_", "tuong_", "xi_", "bo_", "tot_"};
  // Face-up and face-down keys of one type share a word: 2 and 9 both give "ma_". A key outside 0
  // to 13 takes the face-down picture, so the table is never read past its end.
  const char* word =
      key >= 0 && key < kTrayFaceDownPictureKey ? kWords[key % kTrayFirstFaceDownKey] : "blind_";
  return std::string(word) + (color == GREEN ? "xanh_" : "do_") + cuti::doubleToString(theme) +
         ".png";
}
