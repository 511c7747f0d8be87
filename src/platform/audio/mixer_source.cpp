#include "platform/audio/mixer_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/audio_mixer.h"
#include "platform/log/log.h"

namespace engine {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

struct StereoFrame {
  float left = 0.0f;
  float right = 0.0f;
};

// The voice's sound at a position in its clip, linearly interpolated between two frames.
StereoFrame FrameAt(const AudioClip& clip, double position, bool loop) {
  const size_t count = clip.frames();
  const auto i = static_cast<size_t>(position);
  const auto t = static_cast<float>(position - static_cast<double>(i));
  // Past the last frame a loop blends into its first; a one-off holds its last.
  const size_t next = i + 1 < count ? i + 1 : (loop ? 0 : i);
  const float left = Lerp(clip.Sample(i, 0), clip.Sample(next, 0), t);
  const float right = clip.channels() == 2 ? Lerp(clip.Sample(i, 1), clip.Sample(next, 1), t) : left;
  return {left, right};
}

}  // namespace

// Adds one voice, linearly interpolated from its clip's rate to the output rate. Returns
// false once a voice that does not loop has run past its clip's last frame.
bool MixerSource::MixVoice(Voice& voice, bool loop, float gain, double step, float* out, size_t frames) {
  const AudioClip& clip = *voice.clip;
  const size_t count = clip.frames();
  if (count == 0) return false;
  const auto end = static_cast<double>(count);
  for (size_t f = 0; f < frames; ++f) {
    if (out != nullptr) {
      const StereoFrame frame = FrameAt(clip, voice.position, loop);
      out[2 * f] += frame.left * gain;
      out[2 * f + 1] += frame.right * gain;
    }
    voice.position += step;
    if (voice.position >= end) {
      if (!loop) return false;
      voice.position = std::fmod(voice.position, end);
    }
  }
  return true;
}

// A one-shot starts at position 0 and steps the same way every time it plays, so the frames
// it sounds are the same every time: worked out once per clip, the mix only adds them. A
// crowd striking at once plays thousands of one-shots, and the mix was most of a frame.
std::vector<float> MixerSource::Resample(const AudioClip& clip, double step) {
  std::vector<float> frames;
  const size_t count = clip.frames();
  if (count == 0) return frames;
  const auto end = static_cast<double>(count);
  frames.reserve(2 * (static_cast<size_t>(end / step) + 1));
  for (double position = 0.0;;) {
    const StereoFrame frame = FrameAt(clip, position, false);
    frames.push_back(frame.left);
    frames.push_back(frame.right);
    position += step;
    if (position >= end) return frames;
  }
}

bool MixerSource::MixResampled(Voice& voice, float gain, float* out, size_t frames) {
  const std::vector<float>& sound = *voice.resampled;
  const size_t total = sound.size() / 2;
  const size_t count = std::min(frames, total - voice.played);
  const float* from = sound.data() + 2 * voice.played;
  for (size_t i = 0; out != nullptr && i < 2 * count; ++i) out[i] += from[i] * gain;
  voice.played += count;
  return voice.played < total;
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
  main_ = {clip_, 0.0, 1.0f, false, nullptr, 0};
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
  oneShots_.push_back({std::move(clip), 0.0, scale, false, nullptr, 0});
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
    if (!v.resampled) v.resampled = mixer_->ResampledOf(v.clip, stepOf(v));
    if (!MixResampled(v, gain * v.volumeScale, out, frames)) v.clip.reset();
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
