#pragma once
// Rendering patches to mono PCM at the patch's sample rate.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/audio/synth/synth_patch.h"

namespace engine {

/// The whole number of frames nearest to that many seconds.
size_t Frames(double seconds, int sampleRate);
/// Seconds from a sound's start to the end of the voice, delay included; gate as in
/// RenderPatchNote.
double VoiceEnd(const SynthVoiceDef& voice, double gate);
/// The patch's voices mixed as written at sampleRate, as long as the longest one: one music
/// note, not yet normalised. pitchScale transposes every tonal voice; gate is how long the note
/// is held in seconds, negative for each voice's own attack + decay + hold. Noise is drawn
/// from the patch's seed, so the same note renders the same samples every time.
std::vector<float> RenderPatchNote(const SynthPatch& patch, int sampleRate, double pitchScale, double gate);
/// The whole sound: cut to the patch's length, freed of DC, faded in and out (or crossfaded
/// into its own start when it loops) and scaled to its peak.
std::vector<float> RenderPatch(const SynthPatch& patch);
/// Removes the loop's DC offset; a loop has no ends to fade, so the shift cannot click.
void CentreLoop(std::span<float> samples);
/// Scales the samples so the largest magnitude is peak; silence stays silence.
void NormalisePeak(std::span<float> samples, double peak);

}  // namespace engine
