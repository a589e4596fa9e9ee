#include "engine/platform/AudioPlayer.h"

#include "engine/Engine.h"

namespace engine {
namespace {

bool checkSoundExists(const std::string& file) {
  if (files().exists(file)) return true;
  log("audio", "missing sound " + file);
  return false;
}

}  // namespace

void AudioPlayer::preload(const std::string& file) {
  checkSoundExists(file);
  calls_.push_back({Command::Preload, file});
}

int AudioPlayer::play(const std::string& file, const PlayOptions& options) {
  const int sound = checkSoundExists(file) ? ++lastSound_ : kNoSound;
  calls_.push_back({Command::Play, file, sound, options});
  return sound;
}

void AudioPlayer::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  calls_.push_back({Command::SetEffectsVolume, {}, kNoSound, {volume}});
}

void AudioPlayer::shutDown() {
  effectsVolume_ = 1;
  calls_.push_back({Command::ShutDown});
}

}  // namespace engine
