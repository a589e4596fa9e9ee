#pragma once

#include <string>
#include <vector>

namespace engine {

// Requests to the phone itself. There is no phone here, so they are only recorded.
class Device {
 public:
  void keepScreenOn(bool on) { isScreenKeptOn_ = on; }
  bool isScreenKeptOn() const { return isScreenKeptOn_; }

  void openInBrowser(const std::string& address) { openedAddresses_.push_back(address); }
  const std::vector<std::string>& openedAddresses() const { return openedAddresses_; }

 private:
  bool isScreenKeptOn_ = false;
  std::vector<std::string> openedAddresses_;
};

}  // namespace engine
