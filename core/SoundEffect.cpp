#include "core/SoundEffect.h"

#include "core/UserModel.h"
#include "engine/Engine.h"

int playSoundEffect(const std::string& file) {
  engine::PlayOptions options;
  options.gain = UserModel::getInstance()->getIsSoundFx() ? 1 : 0;
  return engine::audio().play(file, options);
}
