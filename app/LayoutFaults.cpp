#include "app/LayoutFaults.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "popups/AudiencePopUp.h"
#include "popups/GameFinishPopUp.h"

namespace {

// Less than this, in design units, is a rounding of the layout and not a fault.
constexpr float kTolerance = 1;

// The invisible pictures of touch areas, and of the blockers that popups spread over the screen.
constexpr const char* kTouchAreaPictures[] = {"empty_btn.png", "clear_level_btn.png"};

// The places that the screens' own numbers lay out so, whatever size their pictures have.

// Pop-ups that lie over the screen without a cover: the screen's buttons beneath them keep their
// touches, and the pop-up's own buttons stand over some of them.
constexpr const char* kUncoveredPopUps[] = {GameFinishPopUp::kNodeName, AudiencePopUp::kNodeName};

// Two buttons, by their pictures, that a screen stacks.
struct Stacked {
  const char* picture;
  const char* otherPicture;
};
constexpr Stacked kStacked[] = {
    // A table's spectator icon hangs 1.25 menu-button heights below the top of the screen at 0.9
    // of its size, its eye button 1.35: their boxes meet unless the icon is a ninth of the menu
    // button.
    {"eye_btn.png", "eye_wood_1.png"},
};

// Titles that are too large for the picture their button shares with other screens: the own
// profile's at size 75 on the chat frame at 0.75 and at 48 on it at 1.4, which the history rows,
// 2.25 times as wide, keep narrow.
constexpr const char* kOversizedTitles[] = {"Delete Account", "Xoá Tài Khoản",
                                            "Login/ Change Devices", "Đăng Nhập/ Đổi Thiết Bị"};

std::string pictureOf(const engine::Button& button) {
  const auto& shown = button.shownPicture();
  if (!shown || !shown->texture) return "(no picture)";
  const std::string& path = shown->texture->name;
  return path.substr(path.find_last_of('/') + 1);
}

std::vector<const engine::Label*> titlesOf(const engine::Button& button) {
  std::vector<const engine::Label*> titles;
  for (const auto& child : button.children()) {
    const auto* label = dynamic_cast<const engine::Label*>(child.get());
    if (label && label->isVisible() && !label->text().empty()) titles.push_back(label);
  }
  return titles;
}

std::string describe(const engine::Button& button) {
  std::string text = pictureOf(button);
  for (const engine::Label* title : titlesOf(button)) text += " \"" + title->text() + "\"";
  return text;
}

engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
  const float left = std::max(a.origin.x, b.origin.x);
  const float bottom = std::max(a.origin.y, b.origin.y);
  const float right = std::min(a.right(), b.right());
  const float top = std::min(a.top(), b.top());
  return {{left, bottom}, {std::max(0.0f, right - left), std::max(0.0f, top - bottom)}};
}

bool contains(const engine::Rect& outer, const engine::Rect& inner) {
  return inner.origin.x >= outer.origin.x - kTolerance &&
         inner.origin.y >= outer.origin.y - kTolerance &&
         inner.right() <= outer.right() + kTolerance && inner.top() <= outer.top() + kTolerance;
}

bool isEmpty(const engine::Rect& rect) {
  return rect.size.width <= kTolerance || rect.size.height <= kTolerance;
}

// Where the button takes a touch: its bounds, less what a clipping ancestor cuts away.
engine::Rect touchArea(const engine::Button& button) {
  engine::Rect area = button.boundsInWorld();
  for (const engine::Node* at = button.parent(); at; at = at->parent()) {
    if (at->clipsChildren()) area = intersection(area, at->boundsInWorld());
  }
  return area;
}

struct Touchable {
  const engine::Button* button;
  engine::Rect area;
};

bool isTouchArea(const Touchable& touchable) {
  const std::string picture = pictureOf(*touchable.button);
  return std::any_of(std::begin(kTouchAreaPictures), std::end(kTouchAreaPictures),
                     [&](const char* area) { return picture == area; });
}

bool isStacked(const engine::Button& one, const engine::Button& other) {
  const std::string a = pictureOf(one);
  const std::string b = pictureOf(other);
  return std::any_of(std::begin(kStacked), std::end(kStacked), [&](const Stacked& pair) {
    return (a == pair.picture && b == pair.otherPicture) ||
           (b == pair.picture && a == pair.otherPicture);
  });
}

bool isOversized(const engine::Label& title) {
  return std::any_of(std::begin(kOversizedTitles), std::end(kOversizedTitles),
                     [&](const char* text) { return title.text() == text; });
}

// The uncovered pop-up that the button belongs to, or null.
const engine::Node* uncoveredPopUpOf(const engine::Button& button) {
  for (const engine::Node* at = button.parent(); at; at = at->parent()) {
    for (const char* name : kUncoveredPopUps) {
      if (at->name() == name) return at;
    }
  }
  return nullptr;
}

// The buttons a touch can reach, front first: a button under a swallowing touch area that covers
// it all lies under a popup's blocker or a cover, and takes no touch.
std::vector<Touchable> reachableButtons() {
  std::vector<Touchable> reachable;
  std::vector<engine::Rect> covers;
  for (const auto& node : engine::input().touchOrder()) {
    const auto* button = dynamic_cast<const engine::Button*>(node.get());
    // A button that is switched off or takes no touches has its listener off.
    if (!button || !button->touchListener()->isEnabled) continue;
    const Touchable touchable{button, touchArea(*button)};
    if (isEmpty(touchable.area)) continue;
    const bool isCovered = std::any_of(covers.begin(), covers.end(), [&](const engine::Rect& c) {
      return contains(c, touchable.area);
    });
    if (isCovered) continue;
    reachable.push_back(touchable);
    if (isTouchArea(touchable) && button->touchListener()->swallows) {
      covers.push_back(touchable.area);
    }
  }
  return reachable;
}

void findTitleFaults(const engine::Node& node, std::vector<std::string>& faults) {
  if (!node.isVisible()) return;
  if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
    const engine::Rect bounds = button->boundsInWorld();
    for (const engine::Label* title : titlesOf(*button)) {
      if (!contains(bounds, title->boundsInWorld()) && !isOversized(*title)) {
        faults.push_back("\"" + title->text() + "\" leaves its button " + pictureOf(*button));
      }
    }
  }
  for (const auto& child : node.children()) findTitleFaults(*child, faults);
}

}  // namespace

std::vector<std::string> layoutFaults() {
  std::vector<std::string> faults;
  if (const engine::Scene* scene = engine::scenes().running()) findTitleFaults(*scene, faults);
  const std::vector<Touchable> buttons = reachableButtons();
  for (std::size_t front = 0; front < buttons.size(); ++front) {
    for (std::size_t back = front + 1; back < buttons.size(); ++back) {
      const Touchable& one = buttons[front];
      const Touchable& other = buttons[back];
      // What lies over or under an invisible touch area is a cover or a blocker at work, or a
      // board's square under its piece.
      if (isTouchArea(one) || isTouchArea(other)) continue;
      if (isEmpty(intersection(one.area, other.area))) continue;
      // A button on its plate.
      if (contains(other.area, one.area)) continue;
      if (uncoveredPopUpOf(*one.button) != uncoveredPopUpOf(*other.button)) continue;
      if (isStacked(*one.button, *other.button)) continue;
      faults.push_back(describe(*one.button) + " overlaps " + describe(*other.button));
    }
  }
  return faults;
}
