#pragma once

#include <string>
#include <vector>

namespace engine {

struct PlayOptions {
  float gain = 1;
  bool loops = false;
  float pitch = 1;
  float pan = 0;
};

// The sound effects and the music. It makes no sound: it records every call, and logs a file that
// is missing.
class AudioPlayer {
 public:
  static constexpr int kNoSound = 0;

  enum class Command {
    Preload,
    Play,
    Stop,
    PauseMusic,
    ResumeMusic,
    PauseEffects,
    ResumeEffects,
    SetEffectsVolume,
    ShutDown,
  };
  struct Call {
    Command command;
    std::string file = {};
    int sound = kNoSound;
    PlayOptions options = {};
  };

  void preload(const std::string& file);
  // The id of the playing sound, or kNoSound when the file is missing.
  int play(const std::string& file, const PlayOptions& options = {});
  void stop(int sound) { calls_.push_back({Command::Stop, {}, sound}); }

  void pauseMusic() { calls_.push_back({Command::PauseMusic}); }
  void resumeMusic() { calls_.push_back({Command::ResumeMusic}); }
  void pauseEffects() { calls_.push_back({Command::PauseEffects}); }
  void resumeEffects() { calls_.push_back({Command::ResumeEffects}); }

  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }

  // The next use finds the player as new.
  void shutDown();

  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::vector<Call> calls_;
  float effectsVolume_ = 1;
  int lastSound_ = kNoSound;
};

}  // namespace engine
