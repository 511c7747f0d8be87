#pragma once
// Rendering a music score to a mono loop of exactly its bars: notes ringing past the end
// wrap round to the start, so the loop plays on without a seam.
#include <cstddef>
#include <vector>

#include "platform/audio/synth/music_score.h"

namespace engine {

/// round(bars x beats per bar x seconds per beat x sample rate) samples, scaled to the peak.
std::vector<float> RenderMusic(const MusicScore& score);
/// How many times a track's echo runs over the whole loop before it settles; each pass costs
/// about what one voice sounding for the loop's length does.
size_t EchoPasses(const MusicScore& score, const EchoDef& echo);

}  // namespace engine
