#include "scenes/match/TimeControl.h"

#include "core/UserModel.h"
#include "core/cuti.h"

namespace {

// Per-move and total seconds by mode, 0 to 2.
constexpr TimeControl::Allowance kPublicTable[] = {{60, 480}, {120, 1200}, {60, 900}};
constexpr TimeControl::Allowance kPrivateTable[] = {{60, 900}, {300, 1800}, {3600, 3600}};
constexpr int kModes = 3;

}  // namespace

TimeControl TimeControl::ofTable(bool isPrivate) {
  const UserModel* model = UserModel::getInstance();
  return {isPrivate, isPrivate ? static_cast<int>(model->getPrivateTimeMode())
                               : static_cast<int>(model->getTimeMode())};
}

std::optional<TimeControl::Allowance> TimeControl::startingClocks() const {
  if (mode_ < 0 || mode_ >= kModes) return std::nullopt;
  return isPrivate_ ? kPrivateTable[mode_] : kPublicTable[mode_];
}

std::optional<float> TimeControl::perMoveSeconds() const {
  if (!isPrivate_) return mode_ == TIME_20_MIN ? kPublicTable[TIME_20_MIN].perMove : 60.0f;
  if (const auto clocks = startingClocks()) return clocks->perMove;
  return std::nullopt;
}

std::optional<std::string> TimeControl::perMoveLabel() const {
  if (const auto seconds = perMoveSeconds()) return cuti::timeToString(*seconds);
  return std::nullopt;
}

std::string TimeControl::totalLabel() const {
  if (const auto clocks = startingClocks()) return cuti::timeToString(clocks->total);
  return "";
}
