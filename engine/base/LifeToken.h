#pragma once

#include <memory>

namespace engine {

// A member that lets late answers find out whether the object they were meant for still exists.
class LifeToken {
 public:
  using Watch = std::weak_ptr<const void>;

  LifeToken() = default;
  LifeToken(const LifeToken&) = delete;
  LifeToken& operator=(const LifeToken&) = delete;

  // Expires when the token is destroyed.
  Watch watch() const { return alive_; }

 private:
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace engine
