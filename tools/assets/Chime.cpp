/*
 * Synthesises notes as 16-bit mono samples and encodes them as MP3. Each addNote() appends to the
 * same buffer, so the order of calls is the order of playing, and saveMp3() encodes the whole
 * buffer at once.
 */
#include "tools/assets/Chime.h"

#include <cmath>
#include <memory>

#include <lame/lame.h>

#include "tools/assets/Values.h"

namespace assets {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kKilobitsPerSecond = 48;
constexpr int kLongestNoteMilliseconds = 10000;
constexpr double kAmplitude = 16000;
// The room LAME asks for beyond 1.25 bytes a sample, and again for its last frames.
constexpr int kEncoderSlack = 7200;

}  // namespace

bool Chime::addNote(int hertz, int milliseconds) {
  // Half the sample rate is the highest pitch samples can carry. Zero hertz is allowed and gives
  // silence, so it works as a rest. The length limit also keeps the product below within an int.
  if (hertz < 0 || hertz > kSampleRate / 2 || milliseconds <= 0 ||
      milliseconds > kLongestNoteMilliseconds) {
    return fail("a note's pitch or length is out of range");
  }
  const int count = kSampleRate * milliseconds / 1000;
  for (int i = 0; i < count; ++i) {
    // The fade is squared: halfway through a note its amplitude is a quarter, 4000 of 16000, and
    // it ends near zero.
    const double fade = std::pow(1 - static_cast<double>(i) / count, 2);
    const double wave = std::sin(2 * M_PI * hertz * i / kSampleRate);
    samples_.push_back(static_cast<short>(kAmplitude * fade * wave));
  }
  return true;
}

bool Chime::saveMp3(const std::string& path) const {
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> owner(lame_init(), lame_close);
  lame_global_flags* lame = owner.get();
  if (!lame) return fail("cannot start LAME");
  lame_set_num_channels(lame, 1);
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_brate(lame, kKilobitsPerSecond);
  lame_set_bWriteVbrTag(lame, 0);
  if (lame_init_params(lame) < 0) return fail("LAME refuses its settings");

  const int count = static_cast<int>(samples_.size());
  // One second is 44100 samples, giving 55125 + 14400 = 69525 bytes.
  const int capacity = count * 5 / 4 + 2 * kEncoderSlack;
  std::vector<unsigned char> mp3(capacity);
  const int body = lame_encode_buffer(lame, samples_.data(), nullptr, count, mp3.data(), capacity);
  // A failed encoding skips the flush and carries its negative code on to the check below.
  const int tail = body < 0 ? body : lame_encode_flush(lame, mp3.data() + body, capacity - body);
  if (tail < 0) return fail("cannot encode " + path);
  return writeFile(path, std::string(mp3.begin(), mp3.begin() + body + tail));
}

}  // namespace assets
