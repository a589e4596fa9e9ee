/*
 * Looks up a table's clock settings by its kind, public or private, and its mode code. The answers
 * come from one constant list of rows: the constructor resolves its row once through findMode, and
 * the label and clock methods then read that row or their fallback. The rows are static, so the
 * pointers handed out stay valid for the whole run.
 */
#include "scenes/match/TimeControl.h"

#include "core/GameModes.h"
#include "core/UserModel.h"
#include "core/cuti.h"

namespace {

constexpr TimeControl::Mode kModes[] = {
    // The public tables, by TIME_MODE.
    {false, TIME_8_MIN, 60, 480, 0, nullptr},
    {false, TIME_20_MIN, 120, 1200, 1, nullptr},
    {false, TIME_15_MIN, 60, 900, std::nullopt, nullptr},
    // The private rooms, by PRIVATE_TIME_MODE.
    {true, PRIVATE_15_MIN, 60, 900, std::nullopt, "15'/match, 1'/move"},
    {true, PRIVATE_30_MIN, 300, 1800, std::nullopt, "30'/match, 5'/move"},
    {true, PRIVATE_60_MIN, 3600, 3600, std::nullopt, "60'/match"},
};
constexpr float kPublicPerMoveOutsideTheTable = 60;

}  // namespace

const TimeControl::Mode* TimeControl::findMode(bool isPrivate, int code) {
  for (const Mode& mode : kModes) {
    // Both fields must match, so a public and a private mode can carry the same number without
    // being mistaken for each other.
    if (mode.isPrivate == isPrivate && mode.code == code) return &mode;
  }
  return nullptr;
}

std::vector<const TimeControl::Mode*> TimeControl::privateModes() {
  std::vector<const Mode*> modes;
  for (const Mode& mode : kModes) {
    if (mode.isPrivate) modes.push_back(&mode);
  }
  return modes;
}

TimeControl TimeControl::ofTable(bool isPrivate) {
  const UserModel* model = UserModel::getInstance();
  // The flag picks both the getter and, in the constructor, the rows searched, so a private code
  // is not looked up among the public rows.
  return {isPrivate, isPrivate ? static_cast<int>(model->getPrivateTimeMode())
                               : static_cast<int>(model->getTimeMode())};
}

std::optional<float> TimeControl::perMoveSeconds() const {
  if (mode_) return mode_->perMove;
  if (!isPrivate_) return kPublicPerMoveOutsideTheTable;
  return std::nullopt;
}

std::optional<std::string> TimeControl::perMoveLabel() const {
  if (const auto seconds = perMoveSeconds()) return cuti::timeToString(*seconds);
  return std::nullopt;
}

std::string TimeControl::totalLabel() const {
  return mode_ ? cuti::timeToString(mode_->total) : "";
}
