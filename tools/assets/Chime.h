#pragma once

#include <string>
#include <vector>

namespace assets {

// A sound effect made of notes played one after another, each struck and left to fade.
class Chime {
 public:
  bool addNote(int hertz, int milliseconds);
  bool saveMp3(const std::string& path) const;

 private:
  std::vector<short> samples_;
};

}  // namespace assets
