#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log/log.h"

namespace engine {

AudioMixer::AudioMixer(int sampleRate) {
  if (sampleRate <= 0) {
    Log::Error("Audio: mixer sample rate " + std::to_string(sampleRate) + "; using " +
               std::to_string(kDefaultSampleRate));
    sampleRate = kDefaultSampleRate;
  }
  sampleRate_ = sampleRate;
}

AudioMixer::~AudioMixer() = default;

MixerSourceId AudioMixer::CreateSource() {
  std::uint32_t index = 0;
  if (freeSlots_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  }
  Slot& slot = slots_[index];
  const MixerSourceId id{index, slot.generation};
  slot.source.reset(new MixerSource(*this, id));
  ++sourceCount_;
  return id;
}

MixerSource* AudioMixer::Find(MixerSourceId id) const {
  if (id.index >= slots_.size()) return nullptr;
  const Slot& slot = slots_[id.index];
  return slot.generation == id.generation ? slot.source.get() : nullptr;
}

void AudioMixer::DestroySource(MixerSourceId id) {
  if (Find(id) == nullptr) return;
  Slot& slot = slots_[id.index];
  slot.source.reset();
  // Generation 0 is the "none" id, so the counter skips it when it wraps.
  slot.generation = slot.generation == std::numeric_limits<std::uint32_t>::max() ? 1 : slot.generation + 1;
  freeSlots_.push_back(id.index);
  --sourceCount_;
}

void AudioMixer::SetVolume(float volume) { volume_ = ClampVolume(volume); }

std::shared_ptr<const std::vector<float>> AudioMixer::ResampledOf(const std::shared_ptr<const AudioClip>& clip,
                                                                  double step) {
  auto found = resampled_.find(clip.get());
  // The same clip, not one made since at the address of one gone: their owners differ.
  const auto same = [&clip](const Resampled& made) {
    return !made.clip.owner_before(clip) && !clip.owner_before(made.clip);
  };
  if (found != resampled_.end() && same(found->second)) return found->second.frames;
  // A clip seen for the first time; the sounds of clips gone go with it.
  std::erase_if(resampled_, [](const auto& entry) { return entry.second.clip.expired(); });
  auto frames = std::make_shared<const std::vector<float>>(MixerSource::Resample(*clip, step));
  resampled_[clip.get()] = {clip, frames};
  return frames;
}

double AudioMixer::time() const { return static_cast<double>(framesMixed_) / static_cast<double>(sampleRate_); }

void AudioMixer::Mix(float* out, size_t frames) {
  std::fill_n(out, frames * 2, 0.0f);
  if (!paused_) {
    // Slot order is creation order (with reuse), so the float sums replay exactly.
    for (Slot& slot : slots_) {
      if (slot.source) slot.source->Mix(out, frames);
    }
    for (size_t i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i] * volume_, -1.0f, 1.0f);
  }
  framesMixed_ += frames;
}

void AudioMixer::Advance(size_t frames) {
  if (!paused_) {
    for (Slot& slot : slots_) {
      if (slot.source) slot.source->Mix(nullptr, frames);
    }
  }
  framesMixed_ += frames;
}

void AudioMixer::Render(double seconds, AudioBackend& backend) {
  if (!std::isfinite(seconds) || seconds <= 0.0) return;
  // After a stall, stale sound is worse than a gap; this also bounds the frame count.
  renderedSeconds_ += std::min(seconds, kMaxRenderSeconds);
  // Rounding the running total, not each call's share, keeps the fractions from drifting.
  const auto target = static_cast<std::uint64_t>(std::llround(renderedSeconds_ * static_cast<double>(sampleRate_)));
  size_t frames = static_cast<size_t>(target - renderedFrames_);
  renderedFrames_ = target;
  if (!backend.listens()) {
    Advance(frames);
    return;
  }
  block_.resize(kBlockFrames * 2);
  while (frames > 0) {
    const size_t n = std::min(frames, kBlockFrames);
    Mix(block_.data(), n);
    backend.Submit(block_.data(), n, sampleRate_);
    frames -= n;
  }
}

}  // namespace engine
