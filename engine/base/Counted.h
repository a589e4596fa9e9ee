#pragma once

namespace engine {

// Base of objects that live as long as some Retained handle points to them. Only handles touch
// the count, and only on the engine thread.
class Counted {
 public:
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;

 protected:
  Counted() = default;
  virtual ~Counted() = default;

 private:
  template <class T>
  friend class Retained;

  void addHolder();
  void dropHolder();

  int holders_ = 0;
};

}  // namespace engine
