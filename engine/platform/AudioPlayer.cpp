/*
 * Turns each request into a Call in a bounded history. A missing file is logged, yet its call is
 * still recorded.
 */
#include "engine/platform/AudioPlayer.h"

#include <utility>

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
  record({Command::Preload, file});
}

int AudioPlayer::play(const std::string& file, const PlayOptions& options) {
  // The counter rises before use, so the first id is 1 and differs from kNoSound; a missing file
  // uses up no id.
  const int sound = checkSoundExists(file) ? ++lastSound_ : kNoSound;
  record({Command::Play, file, sound, options});
  return sound;
}

void AudioPlayer::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  record({Command::SetEffectsVolume, {}, kNoSound, {volume}});
}

void AudioPlayer::shutDown() {
  effectsVolume_ = 1;
  record({Command::ShutDown});
}

void AudioPlayer::record(Call call) {
  // The 1001st call pushes out the first, while callCount_ goes on to 1001.
  if (calls_.size() == kRecentCalls) calls_.pop_front();
  calls_.push_back(std::move(call));
  ++callCount_;
}

}  // namespace engine
