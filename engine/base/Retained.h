#pragma once

#include <utility>

#include "engine/base/Counted.h"

namespace engine {

// A strong handle to a Counted object.
template <class T>
class Retained {
 public:
  Retained() = default;
  Retained(T* object) : object_(object) {  // Implicit: any raw view may be made a holder.
    if (object_) object_->Counted::addHolder();
  }
  Retained(const Retained& other) : Retained(other.object_) {}
  Retained(Retained&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  Retained& operator=(Retained other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~Retained() {
    if (object_) object_->Counted::dropHolder();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

  friend bool operator==(const Retained& a, const Retained& b) { return a.object_ == b.object_; }

 private:
  T* object_ = nullptr;
};

}  // namespace engine
