#include "platform/audio/synth/synth_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/synth_voice.h"
#include "platform/time/random_stream.h"

namespace engine {
namespace {

// Raised cosine from 0 at x = 0 to 1 at x = 1: no corner at either end.
float Rise(double x) { return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x)); }

void Fade(std::vector<float>& samples, size_t fadeIn, size_t fadeOut) {
  fadeIn = std::min(fadeIn, samples.size());
  fadeOut = std::min(fadeOut, samples.size());
  for (size_t i = 0; i < fadeIn; ++i) samples[i] *= Rise(static_cast<double>(i) / static_cast<double>(fadeIn));
  // The last sample lands on 0, so the clip stops exactly where silence begins.
  for (size_t i = 0; i < fadeOut; ++i) {
    samples[samples.size() - 1 - i] *= Rise(static_cast<double>(i) / static_cast<double>(fadeOut));
  }
}

// The frames past `frames` are laid over the start, fading out as the start fades in, so the
// loop's last frame runs straight on into its first. The weights sum to 1: a loop whose
// content repeats in its length (a tremolo of whole cycles) crosses without a bump.
void FoldLoop(std::vector<float>& samples, size_t frames) {
  const size_t overlap = std::min(samples.size() - frames, frames);
  for (size_t i = 0; i < overlap; ++i) {
    const float in = Rise(static_cast<double>(i) / static_cast<double>(overlap));
    samples[i] = samples[i] * in + samples[frames + i] * (1.0f - in);
  }
  samples.resize(frames);
}

// A 20 Hz high-pass: a lopsided transient (a kick's first half-cycle) would otherwise leave
// the clip off centre, which costs headroom and thumps when the mixer stops it.
void BlockDc(std::vector<float>& samples, int sampleRate) {
  const auto keep = static_cast<float>(std::exp(-2.0 * std::numbers::pi * 20.0 / sampleRate));
  float lastIn = 0.0f;
  float lastOut = 0.0f;
  for (float& s : samples) {
    lastOut = s - lastIn + keep * lastOut;
    lastIn = s;
    s = lastOut;
  }
}

}  // namespace

size_t Frames(double seconds, int sampleRate) { return static_cast<size_t>(std::llround(seconds * sampleRate)); }

double VoiceEnd(const SynthVoiceDef& voice, double gate) {
  return voice.delay + Envelope(voice.envelope, gate).duration();
}

std::vector<float> RenderPatchNote(const SynthPatch& patch, int sampleRate, double pitchScale, double gate) {
  double end = 0.0;
  for (const SynthVoiceDef& voice : patch.voices) end = std::max(end, VoiceEnd(voice, gate));
  std::vector<float> mix(static_cast<size_t>(std::ceil(end * sampleRate)));
  RandomStream noise(patch.seed);
  for (const SynthVoiceDef& voice : patch.voices) {
    const std::vector<float> samples = SynthVoice(voice, sampleRate, pitchScale, gate).Render(noise);
    const size_t offset = std::min(Frames(voice.delay, sampleRate), mix.size());
    const size_t count = std::min(samples.size(), mix.size() - offset);
    for (size_t i = 0; i < count; ++i) mix[offset + i] += samples[i];
  }
  return mix;
}

std::vector<float> RenderPatch(const SynthPatch& patch) {
  std::vector<float> samples = RenderPatchNote(patch, patch.sampleRate, 1.0, -1.0);
  const size_t frames = patch.length > 0.0 ? Frames(patch.length, patch.sampleRate) : samples.size();
  if (patch.loop) {
    samples.resize(frames + Frames(patch.crossfade, patch.sampleRate));
    FoldLoop(samples, frames);
    CentreLoop(samples);
  } else {
    samples.resize(frames);
    BlockDc(samples, patch.sampleRate);
    Fade(samples, Frames(patch.fadeIn, patch.sampleRate), Frames(patch.fadeOut, patch.sampleRate));
  }
  NormalisePeak(samples, patch.peak);
  return samples;
}

void CentreLoop(std::span<float> samples) {
  if (samples.empty()) return;
  double sum = 0.0;
  for (float s : samples) sum += s;
  const auto mean = static_cast<float>(sum / static_cast<double>(samples.size()));
  for (float& s : samples) s -= mean;
}

void NormalisePeak(std::span<float> samples, double peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::abs(s));
  if (largest == 0.0f) return;
  const auto scale = static_cast<float>(peak / largest);
  for (float& s : samples) s *= scale;
}

}  // namespace engine
