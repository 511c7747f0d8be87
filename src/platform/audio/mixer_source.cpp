#include "platform/audio/mixer_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/audio_mixer.h"
#include "platform/log/log.h"

namespace engine {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// Adds one voice, linearly interpolated from its clip's rate to the output rate. Returns
// false once a voice that does not loop has run past its clip's last frame.
bool MixerSource::MixVoice(Voice& voice, bool loop, float gain, double step, float* out, size_t frames) {
  const AudioClip& clip = *voice.clip;
  const size_t count = clip.frames();
  if (count == 0) return false;
  const auto end = static_cast<double>(count);
  const bool stereo = clip.channels() == 2;
  for (size_t f = 0; f < frames; ++f) {
    const auto i = static_cast<size_t>(voice.position);
    const auto t = static_cast<float>(voice.position - static_cast<double>(i));
    // Past the last frame a loop blends into its first; a one-off holds its last.
    const size_t next = i + 1 < count ? i + 1 : (loop ? 0 : i);
    const float left = Lerp(clip.Sample(i, 0), clip.Sample(next, 0), t);
    const float right = stereo ? Lerp(clip.Sample(i, 1), clip.Sample(next, 1), t) : left;
    out[2 * f] += left * gain;
    out[2 * f + 1] += right * gain;
    voice.position += step;
    if (voice.position >= end) {
      if (!loop) return false;
      voice.position = std::fmod(voice.position, end);
    }
  }
  return true;
}

MixerSource::MixerSource(AudioMixer& mixer, MixerSourceId id) : mixer_(&mixer), id_(id) {}

void MixerSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  mainActive_ = false;
  main_ = {};
  clip_ = std::move(clip);
}

void MixerSource::SetVolume(float volume) { volume_ = ClampVolume(volume); }

void MixerSource::Play() {
  if (!clip_) return;
  main_ = {clip_, 0.0, 1.0f, false};
  mainActive_ = true;
  ReportStart(*clip_, 1.0f, false);
}

void MixerSource::Pause() {
  main_.paused = true;
  for (Voice& v : oneShots_) v.paused = true;
}

void MixerSource::UnPause() {
  main_.paused = false;
  for (Voice& v : oneShots_) v.paused = false;
}

void MixerSource::Stop() {
  mainActive_ = false;
  main_ = {};
  oneShots_.clear();
}

bool MixerSource::isPlaying() const {
  if (mainActive_ && !main_.paused) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.paused; });
}

double MixerSource::time() const {
  if (!mainActive_) return 0.0;
  return main_.position / static_cast<double>(main_.clip->sampleRate());
}

void MixerSource::SetTime(double seconds) {
  if (!mainActive_ || std::isnan(seconds)) return;
  const auto last = static_cast<double>(main_.clip->frames());
  const double position = seconds * static_cast<double>(main_.clip->sampleRate());
  // Strictly inside the clip, so setting the very end does not end the voice early.
  main_.position = std::clamp(position, 0.0, std::max(0.0, std::nextafter(last, 0.0)));
}

void MixerSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) {
    Log::Error("Audio: PlayOneShot on a source without a clip to play");
    return;
  }
  const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
  ReportStart(*clip, scale, true);
  oneShots_.push_back({std::move(clip), 0.0, scale, false});
}

void MixerSource::Mix(float* out, size_t frames) {
  const float gain = mute_ ? 0.0f : volume_;
  const int rate = mixer_->sampleRate();
  auto stepOf = [rate](const Voice& v) {
    return static_cast<double>(v.clip->sampleRate()) / static_cast<double>(rate);
  };
  if (mainActive_ && !main_.paused && !MixVoice(main_, loop_, gain, stepOf(main_), out, frames)) {
    mainActive_ = false;
    main_ = {};
  }
  for (Voice& v : oneShots_) {
    if (v.paused) continue;
    if (!MixVoice(v, false, gain * v.volumeScale, stepOf(v), out, frames)) v.clip.reset();
  }
  std::erase_if(oneShots_, [](const Voice& v) { return v.clip == nullptr; });
}

void MixerSource::ReportStart(const AudioClip& clip, float volumeScale, bool oneShot) const {
  AudioObserver* observer = mixer_->observer();
  if (observer == nullptr) return;
  PlaybackStart start;
  start.clip = clip.name();
  start.source = id_;
  start.time = mixer_->time();
  start.volume = volume_ * volumeScale;
  start.effectiveVolume = mute_ ? 0.0f : start.volume * mixer_->volume();
  start.oneShot = oneShot;
  observer->OnPlaybackStarted(start);
}

}  // namespace engine
