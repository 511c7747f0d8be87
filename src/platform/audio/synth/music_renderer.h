#pragma once
// Rendering a music score to a mono loop of exactly its bars: notes ringing past the end
// wrap round to the start, so the loop plays on without a seam.
#include <vector>

#include "platform/audio/synth/music_score.h"

namespace engine {

/// round(bars x beats per bar x seconds per beat x sample rate) samples, scaled to the peak.
std::vector<float> RenderMusic(const MusicScore& score);

}  // namespace engine
