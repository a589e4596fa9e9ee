#pragma once

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "popups/PopUpDelegate.h"

struct PopUpReport {
  POPUP_TYPE type;
  POPUP_BUTTON_TYPE button;
};

inline bool operator==(PopUpReport a, PopUpReport b) {
  return a.type == b.type && a.button == b.button;
}
inline void PrintTo(PopUpReport report, std::ostream* out) {
  *out << "type " << report.type << ", button " << report.button;
}
inline PopUpReport layerReport(POPUP_BUTTON_TYPE button) { return {POPUP_TYPE_LAYER, button}; }

// A popup's receiver for tests: it keeps every report, and reading them consumes them, so a second
// report shows up in the next check.
class RecordingPopUpDelegate : public PopUpDelegate {
 public:
  void onPopUpClose(POPUP_TYPE type, POPUP_BUTTON_TYPE button) override {
    reports_.push_back({type, button});
    if (onReport) onReport(button);
  }

  std::vector<PopUpReport> take() { return std::exchange(reports_, {}); }

  // Runs inside the report, as a screen's answer does.
  std::function<void(POPUP_BUTTON_TYPE)> onReport;

 private:
  std::vector<PopUpReport> reports_;
};
