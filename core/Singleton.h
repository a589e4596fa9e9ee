#pragma once

#include <utility>

// Base of the game's services: one object, made on first use and never destroyed. The service
// befriends this class and keeps its constructor private.
template <class Service>
class Singleton {
 public:
  static Service* getInstance() {
    if (!instance_) {
      instance_ = new Service;
      instance_->onFirstUse();
    }
    return instance_;
  }

  // For the test kit only.
  static void resetInstance() { delete std::exchange(instance_, nullptr); }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() = default;
  ~Singleton() = default;

  // A service hides this to do work that may already reach it through getInstance().
  void onFirstUse() {}

 private:
  static inline Service* instance_ = nullptr;
};
