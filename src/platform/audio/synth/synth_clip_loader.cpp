/*
 * Turns a resource path into a rendered clip. The first overload finds the file's text and hands
 * it to the second, which parses it, reads it into a patch or a score, and renders that to
 * samples. A null result means that neither file was there, or that parsing or reading failed.
 */
#include "platform/audio/synth/synth_clip_loader.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/audio/synth/music_renderer.h"
#include "platform/audio/synth/music_score_reader.h"
#include "platform/audio/synth/synth_patch_reader.h"
#include "platform/audio/synth/synth_renderer.h"
#include "platform/content/content_errors.h"
#include "platform/content/json_reader.h"
#include "platform/content/resources.h"

namespace engine {

std::shared_ptr<AudioClip> LoadSynthClip(Resources& resources, const std::string& path) {
  for (const bool music : {false, true}) {
    const std::string file = "resources/" + path + (music ? ".music.json" : ".synth.json");
    // The first file found settles the result: a faulty .synth.json gives nullptr here and does
    // not fall through to a .music.json beside it.
    if (const std::optional<std::string> text = resources.ReadText(file))
      return LoadSynthClip(path, file, *text, music);
  }
  return nullptr;
}

std::shared_ptr<AudioClip> LoadSynthClip(const std::string& name, const std::string& file, std::string_view text,
                                         bool music) {
  ContentErrors errors(file);
  std::string error;
  const std::optional<nlohmann::json> root = JsonReader::Parse(text, error);
  if (!root) {
    // Text that does not parse has no node to point at, so the error is placed at the root.
    errors.Report("$", error);
    return nullptr;
  }
  SynthJsonReader reader(errors);
  if (music) {
    const std::optional<MusicScore> score = MusicScoreReader(reader).Read(*root);
    if (!score) return nullptr;
    return std::make_shared<AudioClip>(name, RenderMusic(*score), score->sampleRate, 1);
  }
  const std::optional<SynthPatch> patch = SynthPatchReader(reader).ReadSound(*root);
  if (!patch) return nullptr;
  return std::make_shared<AudioClip>(name, RenderPatch(*patch), patch->sampleRate, 1);
}

}  // namespace engine
