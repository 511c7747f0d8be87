/*
 * Runs audio components through the whole content path: JSON templates and a WAV file on disk
 * become a game object whose source plays the clip named by its path. The recorded sound, the
 * serialized fields and calls by method name are then checked on that one object. A second
 * template names a clip that does not exist, to show that the object is still built, only silent.
 */
#include "platform/audio/audio_components.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_clip_loader.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_engine.h"
#include "platform/audio/test_clips.h"
#include "platform/audio/wav_codec.h"
#include "platform/content/content.h"
#include "platform/content/content_files.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace engine {
namespace {

using nlohmann::json;

TEST(AudioComponentsTest, ContentBuildsAPlayingSourceWithItsClipByPathAndCallsItByName) {
  test_support::ScratchDir dir;
  test::WriteContentFile(dir, "resources/Sfx/Alarm.wav",
                         WavCodec::Encode16(*test::ConstantClip("alarm", 0.5f, 1000, test::AudioTestEngine::kRate)));
  test::WriteContentFile(dir, "resources/Siren.json", R"({"name": "Siren", "components": [{"type": "AudioListener"},
      {"type": "AudioSource", "fields": {"clip": "Sfx/Alarm", "loop": true, "volume": 0.5}}]})");
  test::WriteContentFile(dir, "resources/Broken.json", R"({"name": "Broken", "components": [
      {"type": "AudioSource", "fields": {"clip": "Sfx/Missing"}}]})");
  test::AudioTestEngine t;
  Content* content = t.engine.AddService(std::make_unique<Content>(t.engine, dir / ""));
  // Both registrations come before the first template is loaded, because its component types and
  // clip paths are resolved through them.
  RegisterAudioComponents(content->registry());
  RegisterAudioClipLoader(content->resources());
  Log::SetEchoToStderr(false);
  LogCapture capture;

  GameObject* siren = content->Instantiate(*content->resources().LoadTemplate("Siren"), {}, Quaternion::Identity());
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  auto* source = siren->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_NE(siren->GetComponent<AudioListener>(), nullptr);
  EXPECT_TRUE(source->isPlaying());  // playOnAwake defaults to on
  // The clip's constant 0.5 times the volume of 0.5 read from the template.
  EXPECT_FLOAT_EQ(t.Step()[0], 0.25f);
  // Index 1 is the AudioSource, listed second in the template. The fields mute and playOnAwake
  // were not in the JSON, so their defaults are written out too.
  EXPECT_EQ(content->Serialize(*siren)["components"][1]["fields"],
            (json{{"clip", "Sfx/Alarm"}, {"loop", true}, {"volume", 0.5}, {"mute", false}, {"playOnAwake", true}}));

  std::string error;
  EXPECT_TRUE(t.engine.methods().Call(*source, "Stop", {}, &error));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(t.engine.methods().Call(*source, "Play", {}, &error));
  EXPECT_TRUE(source->isPlaying());

  GameObject* broken = content->Instantiate(*content->resources().LoadTemplate("Broken"), {}, Quaternion::Identity());
  // The same capture has run since before the Siren, whose count was 0, so this one error belongs
  // to the missing clip.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(capture.Contains("missing resource 'Sfx/Missing'"));
  EXPECT_FALSE(broken->GetComponent<AudioSource>()->isPlaying());
  Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine
