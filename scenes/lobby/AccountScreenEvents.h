#pragma once

#include <string>

// The host's events for the account screens, as the native entry points hand them on: the device
// change's five reach the device-change screen, the deletion's report the deletion screen. Any
// other running screen drops them, with a log line.
class AccountScreenEvents {
 public:
  static void onLoginRequestRcv(const std::string& device);
  // An approval must name the account; one without a user id is dropped.
  static void onLoginRequestAnswerRcv(int approved, const std::string& uid);
  static void onUserIDNotFound();
  static void onNewDeviceInfoSent();
  static void didApprovedLoginRequest();
  static void onAccountDeleted();
};
