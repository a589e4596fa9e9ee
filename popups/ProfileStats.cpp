/*
 * Stacks a rating, a win line and a loss line down a frame, each placed from the measured height
 * of the label above it. Because the heights come from finished labels, the order of creation is
 * also the order of layout, and add() returns the labels so that a card can change their text
 * later.
 */
#include "popups/ProfileStats.h"

#include <string>
#include <tuple>
#include <utility>

#include "core/Fonts.h"
#include "core/UserModel.h"
#include "core/cuti.h"

namespace {

constexpr float kStatsFontSize = 70;

engine::Label* addLabel(engine::Node& frame, const std::string& text, engine::Point anchor,
                        engine::Point position) {
  engine::Label* label = engine::Label::create(text, kTitleFont, kStatsFontSize);
  label->setTextColor(engine::kBlack);
  label->setAnchor(anchor);
  label->setPosition(position);
  frame.attach(label);
  return label;
}

// A caption whose top-right corner ends at the frame's middle, and its number level with it.
std::pair<engine::Label*, engine::Label*> addLine(engine::Node& frame, const std::string& caption,
                                                  int count, float top) {
  const float width = frame.size().width;
  engine::Label* captionLabel = addLabel(frame, caption, {1, 1}, {0.5f * width, top});
  // The caption hangs from its top while the number is centred on its own height, so the number
  // needs the caption's middle: a top of 500 and a height of 80 give 460.
  const float middle = top - 0.5f * captionLabel->size().height;
  engine::Label* countLabel =
      addLabel(frame, ProfileStats::countText(count), {0, 0.5f}, {0.52f * width, middle});
  return {captionLabel, countLabel};
}

}  // namespace

ProfileStats ProfileStats::add(engine::Node& frame, const engine::Label& nameLabel, int elo,
                               int wins, int losses) {
  const UserModel* model = UserModel::getInstance();
  ProfileStats stats;
  const engine::Point name = nameLabel.position();
  // The name hangs from its top, so 1.1 heights down leaves a tenth of a height as the gap: a name
  // at 600 and 100 high ends at 500, and the rating starts at 490.
  stats.elo =
      addLabel(frame, eloText(elo), {0.5f, 1}, {name.x, name.y - 1.1f * nameLabel.size().height});
  const float winsTop = stats.elo->position().y - 1.7f * stats.elo->size().height;
  std::tie(stats.winsCaption, stats.wins) = addLine(frame, model->getText("Win"), wins, winsTop);
  const float lossesTop = winsTop - 1.1f * stats.winsCaption->size().height;
  std::tie(stats.lossesCaption, stats.losses) =
      addLine(frame, model->getText("Lose"), losses, lossesTop);
  return stats;
}

std::string ProfileStats::eloText(int elo) { return "Elo: " + cuti::doubleToString(elo); }

std::string ProfileStats::countText(int count) { return ": " + cuti::doubleToString(count); }
