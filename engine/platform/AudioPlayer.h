#pragma once

#include <cstddef>
#include <deque>
#include <string>

namespace engine {

struct PlayOptions {
  float gain = 1;
  bool loops = false;
  float pitch = 1;
  float pan = 0;
};

// The sound effects and the music. It makes no sound: it records the latest calls, and logs a
// file that is missing. An app that runs for days makes calls without end, so older ones go.
class AudioPlayer {
 public:
  static constexpr int kNoSound = 0;
  static constexpr std::size_t kRecentCalls = 1000;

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
  void stop(int sound) { record({Command::Stop, {}, sound}); }

  void pauseMusic() { record({Command::PauseMusic}); }
  void resumeMusic() { record({Command::ResumeMusic}); }
  void pauseEffects() { record({Command::PauseEffects}); }
  void resumeEffects() { record({Command::ResumeEffects}); }

  void setEffectsVolume(float volume);
  float effectsVolume() const { return effectsVolume_; }

  // The next use finds the player as new.
  void shutDown();

  // The latest kRecentCalls calls, oldest first.
  const std::deque<Call>& calls() const { return calls_; }
  // Every call so far; the first of calls() is number callCount() - calls().size().
  std::size_t callCount() const { return callCount_; }

 private:
  void record(Call call);

  std::deque<Call> calls_;
  std::size_t callCount_ = 0;
  float effectsVolume_ = 1;
  int lastSound_ = kNoSound;
};

}  // namespace engine
