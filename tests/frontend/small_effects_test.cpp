// The self-ending effect components and the animation questions they time themselves by,
// run in a game session at 1/60 s.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "frontend/anim_disable_auto.h"
#include "frontend/animation_helper.h"
#include "frontend/auto_destroy.h"
#include "frontend/auto_disable_particle_system_helper.h"
#include "frontend/shell_particle_sound.h"
#include "frontend/sound_manager.h"
#include "frontend/sound_on_enable.h"
#include "platform/anim/animation_set.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"
#include "progress/global_value.h"
#include "support/recorded_session.h"

namespace evacgame {
namespace {

using engine::GameObject;

// A session over tests/data/effects, whose animation set "Anim/Pulse" has the clips "Long"
// (0.91 s, the default state) and "Pop" (0.41 s). Lengths sit between frames, so that
// float time cannot move an end by a frame.
class SmallEffectsTest : public ::testing::Test {
 protected:
  // The session reads the small test content folder instead of the game's own, so clip lengths and
  // names are under the tests' control.
  SmallEffectsTest() {
    auto made = engine::test_support::MakeRecordedSession(
        evacapp::SessionSettings{EVAC_SOURCE_DIR "/tests/data/effects", 1, {}});
    session = std::move(made.session);
    audio = made.audio;
  }

  void Step(int frames = 1) {
    // At 60 frames a second the frame counts in these tests turn into game seconds by dividing by
    // 60, as long as the time scale is 1.
    for (int i = 0; i < frames; ++i) session->engine().Step(1.0f / 60.0f);
  }
  // Frames stepped until the object is off or gone; limit + 1 when it outlived the limit.
  int FramesUntilOff(const engine::Ref<GameObject>& object, int limit = 600) {
    for (int frame = 1; frame <= limit; ++frame) {
      Step();
      if (!object || !object->activeSelf()) return frame;
    }
    return limit + 1;
  }
  // An object switched off while set up, so that its components first wake as configured.
  template <class Setup>
  GameObject* Effect(Setup setup) {
    // The object returned is already switched on, so the first life has begun but no frame of it
    // has been stepped. The setup callback gets it by reference and may keep pointers to what it
    // adds, valid until the object is destroyed.
    GameObject* object = GameObject::Create("Effect");
    object->SetActive(false);
    setup(*object);
    object->SetActive(true);
    return object;
  }
  engine::Animator* PulseAnimator(GameObject& object) {
    auto* animator = object.AddComponent<engine::Animator>();
    // The set comes from the session's resources and is passed together with its path. With no
    // clip asked for, the animator plays the default state, "Long".
    animator->SetAnimationSet({session->content().resources().Load<engine::AnimationSet>("Anim/Pulse"), "Anim/Pulse"});
    return animator;
  }
  static engine::AssetRef<engine::AudioClip> Clip(const std::string& name) {
    // The clip is made in memory, so no sound file is needed. Its name also serves as its path,
    // and the tests later look up playback by that name.
    return {std::make_shared<engine::AudioClip>(name, std::vector<float>(800, 0.25f), 8000, 1), name};
  }

  engine::LogCapture log;
  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
};

TEST_F(SmallEffectsTest, AutoDestroyWaitsAFrameThenItsTimeAndEndsItsObjectEitherWay) {
  struct Case {
    bool onlyDisactive;
    float delay;
    float timeScale;
    int frames;  // from the switch-on to the end
  };
  // The wait starts a frame late: 0.255 s at 1/60 s runs out on frame 1 + 16, not 16.
  const Case cases[] = {
      {true, 0.255f, 1.0f, 17},
      {false, 0.255f, 1.0f, 17},
      {true, 0.255f, 2.0f, 9},
      {false, 1.505f, 1.0f, 92},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "onlyDisactive " << c.onlyDisactive << ", " << c.delay << " s at x"
                                    << c.timeScale);
    // The scale is set before the object exists, so the whole wait runs at one speed. At x2 a
    // frame is 1/30 s of game time: 0.255 s takes 8 frames, plus the one the wait starts late,
    // which makes 9.
    engine::Time::SetTimeScale(c.timeScale);
    GameObject* object = GameObject::Create("Effect");
    auto* timer = object->AddComponent<AutoDestroy>();
    // As a caller does right after taking the object from the pool.
    timer->onlyDisactive = c.onlyDisactive;
    // Init is called on an object that is already on, so the delay given here must be the one that
    // counts, not one the component came with.
    timer->Init(c.delay);
    const engine::Ref<GameObject> handle = object;
    // FramesUntilOff accepts both endings, switched off or destroyed, so one count serves both
    // settings. For 1.505 s it is 91 frames of waiting plus 1, which is 92.
    EXPECT_EQ(FramesUntilOff(handle), c.frames);
    Step();
    // The handle tells the two endings apart: it still holds an object that was merely switched
    // off and is empty for a destroyed one.
    EXPECT_EQ(static_cast<bool>(handle), c.onlyDisactive) << "switched off, not destroyed, only when asked";
  }
}

TEST_F(SmallEffectsTest, AutoDestroyStartsOverOnEverySwitchOnAndASwitchOffDropsTheOldWait) {
  GameObject* object = GameObject::Create("Effect");
  auto* timer = object->AddComponent<AutoDestroy>();
  timer->onlyDisactive = true;
  timer->Init(0.255f);
  // Ten of the 17 frames pass before the switch-off. A wait that survived it would end 7 frames
  // into the next life, or sooner if the 3 frames spent off counted too.
  Step(10);
  object->SetActive(false);
  Step(3);
  object->SetActive(true);
  EXPECT_EQ(FramesUntilOff(object), 17) << "the first wait would have ended 7 frames in";
  // Init is not called again, so the component must keep its delay while its object is off and
  // start a new wait from it.
  object->SetActive(true);
  EXPECT_EQ(FramesUntilOff(object), 17) << "a pooled copy coming back lives its full time again";
}

TEST_F(SmallEffectsTest, AnimDisableAutoSwitchesOffWhenItsClipHasPlayed) {
  struct Case {
    const char* clip;
    float timeScale;
    int frames;
  };
  // The clip length is rounded up to whole frames, with no extra frame as in AutoDestroy: 0.41 s
  // is 24.6 frames, so 25, and 0.91 s is 54.6, so 55. At x2 the 0.41 s take 12.3 frames, so 13. An
  // unknown clip has length 0 and ends on the first frame.
  const Case cases[] = {{"Pop", 1.0f, 25}, {"Long", 1.0f, 55}, {"Pop", 2.0f, 13}, {"NoSuchClip", 1.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clip << " at x" << c.timeScale);
    engine::Time::SetTimeScale(c.timeScale);
    GameObject* object = Effect([&](GameObject& o) {
      PulseAnimator(o);
      o.AddComponent<AnimDisableAuto>()->clipName = c.clip;
    });
    EXPECT_EQ(FramesUntilOff(object), c.frames);
  }
  // An unknown clip name is accepted quietly, and the object simply ends at once.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(SmallEffectsTest, AnimDisableAutoDropsAnEarlierSwitchOffWhenSwitchedOnAgain) {
  GameObject* object = Effect([&](GameObject& o) {
    PulseAnimator(o);
    o.AddComponent<AnimDisableAuto>()->clipName = "Pop";
  });
  Step(10);
  // Off and on again with no frame in between, so the pending switch-off has to be dropped by the
  // switching itself. Code that noticed the change only on its next frame would miss it.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(FramesUntilOff(object), 25) << "the first life's switch-off was due 15 frames in";
}

TEST_F(SmallEffectsTest, AnimDisableAutoDrawsAScaleAndASpriteOnEachSwitchOn) {
  std::vector<engine::AssetRef<engine::Sprite>> sprites;
  for (const char* name : {"A", "B", "C"}) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprites.emplace_back(std::move(sprite), name);
  }
  AnimDisableAuto* effect = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  GameObject* object = Effect([&](GameObject& o) {
    // A width and height of 7 lie outside both ranges set below, so a switch-on that left the
    // scale alone would fail the range checks. The depth of 4 has to survive.
    o.transform()->SetLocalScale({7, 7, 4});
    renderer = o.AddComponent<engine::SpriteRenderer>();
    PulseAnimator(o);
    effect = o.AddComponent<AnimDisableAuto>();
    effect->clipName = "Long";
    effect->minScale = {0.5f, 2.0f};
    effect->maxScale = {1.0f, 3.0f};
    effect->RandomSprite = sprites;
    effect->SpriteRandom = renderer;
  });
  std::set<float> widths;
  std::set<std::string> shown;
  // The checks come first and the switch after them, so the life begun by Effect is covered too.
  // No frame is stepped in this loop, so the scale and sprite must be drawn during the switch-on
  // itself.
  for (int life = 0; life < 30; ++life) {
    const engine::Vec3 scale = object->transform()->localScale();
    EXPECT_GE(scale.x, 0.5f);
    EXPECT_LE(scale.x, 1.0f);
    EXPECT_GE(scale.y, 2.0f);
    EXPECT_LE(scale.y, 3.0f);
    EXPECT_EQ(scale.z, 4.0f) << "depth stays as authored";
    widths.insert(scale.x);
    ASSERT_NE(renderer->sprite.get(), nullptr);
    shown.insert(renderer->sprite->name);
    object->SetActive(false);
    object->SetActive(true);
  }
  // More than one width shows that the scale is drawn anew and not fixed at the first switch-on.
  EXPECT_GT(widths.size(), 1u);
  // With even draws, the chance that one of three sprites never appears in 30 lives is about 3 ×
  // (2/3)^30, or 1 in 60,000.
  EXPECT_EQ(shown, (std::set<std::string>{"A", "B", "C"}));

  effect->RandomSprite.clear();
  // Sprite A is put in place by hand after the list is emptied, so a switch-on that cleared or
  // replaced the sprite would show.
  renderer->sprite = sprites[0];
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(renderer->sprite->name, "A") << "an empty list leaves the sprite alone";
}

TEST_F(SmallEffectsTest, AnimationHelperReadsClipLengthsAndTheTimePlayed) {
  engine::Animator* animator = nullptr;
  GameObject* object = Effect([&](GameObject& o) { animator = PulseAnimator(o); });
  // This animator never gets a set. Asking it for a length must give 0, the same as an unknown
  // clip.
  auto* bare = GameObject::Create("Bare")->AddComponent<engine::Animator>();
  EXPECT_FLOAT_EQ(AnimationHelper::getAnimationLength(animator, "Pop"), 0.41f);
  EXPECT_FLOAT_EQ(AnimationHelper::getAnimationLength(animator, "Long"), 0.91f);
  EXPECT_EQ(AnimationHelper::getAnimationLength(animator, "pop"), 0.0f) << "names match exactly";
  EXPECT_EQ(AnimationHelper::getAnimationLength(bare, "Pop"), 0.0f) << "an animator without a set";
  // Nothing asked so far counts as an error, neither a wrong name nor an animator without a set.
  // The count of 3 further down relies on starting from zero.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  Step(30);
  EXPECT_NEAR(AnimationHelper::getCurrentStateTime(animator, 0), 0.5f, 1e-4f);
  Step(30);
  // After 60 frames the state has run 1.0 s although "Long" lasts 0.91 s. A time wrapped at the
  // loop would read 0.09 s.
  EXPECT_NEAR(AnimationHelper::getCurrentStateTime(animator, 0), 1.0f, 1e-4f) << "counts on past a loop";
  animator->Play("Pop");
  // Play starts the count over: 6 frames later the time is 0.1 s, not 1.1 s.
  Step(6);
  EXPECT_NEAR(AnimationHelper::getCurrentStateTime(animator, 0), 0.1f, 1e-4f);

  EXPECT_EQ(AnimationHelper::getAnimationLength(nullptr, "Pop"), 0.0f);
  EXPECT_EQ(AnimationHelper::getCurrentStateTime(nullptr, 0), 0.0f);
  // The animator is valid here but has just layer 0, so asking for layer 1 gives 0 and logs an
  // error, as a null animator does.
  EXPECT_EQ(AnimationHelper::getCurrentStateTime(animator, 1), 0.0f);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u) << "no animator, no animator, no layer 1";
  EXPECT_TRUE(object->activeSelf());
}

TEST_F(SmallEffectsTest, TheParticleHelperEndsItsObjectOnceEveryEmitterHasFinished) {
  struct Case {
    const char* what;
    bool onChild;
    float lifetime;  // of the burst's particles
    bool onlyDeactivate;
    int stillOn;  // frames after which the object is still on
    int offBy;    // frames by which it is off
  };
  // Checked every 0.5 s: a 0.7 s burst is seen finished at 1 s, a 1.2 s one at 1.5 s.
  const Case cases[] = {
      {"own emitter", false, 0.7f, true, 54, 66},
      {"child emitter", true, 1.2f, true, 84, 96},
      {"destroyed", false, 0.7f, false, 54, 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* object = Effect([&](GameObject& o) {
      GameObject* host = &o;
      if (c.onChild) {
        // The child is parented to the switched-off object before its emitter is added, so the
        // emitter is configured while its parent is still off.
        host = GameObject::Create("Sparks");
        host->transform()->SetParent(o.transform());
      }
      auto* emitter = host->AddComponent<engine::ParticleEmitter>();
      emitter->burstCount = 3;
      emitter->lifetime = c.lifetime;
      // The helper sits on the parent in all three cases, so in the child case it has to find an
      // emitter further down.
      o.AddComponent<AutoDisableParticleSystemHelper>()->OnlyDeactivate = c.onlyDeactivate;
    });
    const engine::Ref<GameObject> handle = object;
    // The frame limits lie 6 frames either side of the check that should end the object. For 0.7 s
    // the check at 0.5 s still sees particles and the one at 1 s, frame 60, does not, hence 54 and
    // 66. For 1.2 s it is the check at 1.5 s, frame 90.
    Step(c.stillOn);
    ASSERT_TRUE(handle && handle->activeSelf());
    Step(c.offBy - c.stillOn);
    EXPECT_EQ(static_cast<bool>(handle), c.onlyDeactivate);
    // In the destroyed case the handle is empty and there is no object to ask.
    if (handle) {
      EXPECT_FALSE(handle->activeSelf());
    }
  }
}

TEST_F(SmallEffectsTest, TheParticleHelperWaitsForAnEmitterThatKeepsEmitting) {
  engine::ParticleEmitter* emitter = nullptr;
  GameObject* object = Effect([&](GameObject& o) {
    emitter = o.AddComponent<engine::ParticleEmitter>();
    emitter->emissionRate = 10;
    emitter->lifetime = 0.3f;
    o.AddComponent<AutoDisableParticleSystemHelper>();
  });
  // Three seconds are several checks and ten particle lifetimes, so the emitter is kept alive by
  // its steady emission and not by particles from the start.
  Step(180);
  ASSERT_TRUE(object->activeSelf());
  // No new particles come after Stop, but those in the air live on. With 0.3 s for the last of
  // them and up to 0.5 s until the next check, the end is due within 48 frames, under the limit of
  // 60.
  emitter->Stop();
  EXPECT_LE(FramesUntilOff(object), 60) << "the last particles live 0.3 s, and a check follows within 0.5 s";

  object->SetActive(true);
  // Stopped straight after the switch-on, the emitter has nothing to wait for. The object still
  // stays on for 30 frames because the first check is due after 0.5 s.
  emitter->Stop();
  EXPECT_GE(FramesUntilOff(object), 30) << "a pooled copy is watched afresh, first after 0.5 s";
}

TEST_F(SmallEffectsTest, AShellSoundsOnceWhenItFirstLandsAfterEachSwitchOn) {
  engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  struct Case {
    bool lands;
    size_t sounds;
  };
  const Case cases[] = {{true, 1}, {false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lands ? "landing" : "never landing");
    GameObject* shells = Effect([&](GameObject& o) {
      o.transform()->SetPosition({0, 2, 0});
      auto* emitter = o.AddComponent<engine::ParticleEmitter>();
      emitter->burstCount = 3;
      // Two seconds outlast the 60 frames each life is watched, so the particles cannot run out
      // before they had time to land.
      emitter->lifetime = 2;
      emitter->spread = 40;
      emitter->gravity = 20;
      emitter->useGround = c.lands;
      // The object stands at y 2, so the shells have half a unit to fall. With useGround off there
      // is nothing to land on, and falling past this height must stay silent.
      emitter->groundY = 1.5f;
      auto* sound = o.AddComponent<ShellParticleSound>();
      sound->shellSound = Clip("Sounds/Tink");
      sound->shellSoundVolume = 0.5f;
    });
    // The first life began in Effect and the second begins with the switch at the end of this
    // loop. The sound must be allowed once more in the second life.
    for (int life = 0; life < 2; ++life) {
      audio->Clear();
      Step(5);
      EXPECT_TRUE(audio->StartsOf("Sounds/Tink").empty()) << "still in the air";
      Step(55);
      const auto starts = audio->StartsOf("Sounds/Tink");
      ASSERT_EQ(starts.size(), c.sounds) << "life " << life << ": three shells land, one sound";
      // With no sounds expected the list is empty and has no first entry to read.
      if (c.sounds) {
        EXPECT_NEAR(starts[0].volume, SoundManager::SoundVolume() * 0.5f, 1e-6f);
      }
      shells->SetActive(false);
      shells->SetActive(true);
    }
    engine::Destroy(shells);
  }
}

// A burst's sound: one of its clips at each switch-on, new or pooled, through the sound
// manager, so the player's sound switch silences it too.
TEST_F(SmallEffectsTest, SoundOnEnablePlaysOneOfItsClipsAtEverySwitchOnWhileSoundIsOn) {
  engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  struct Case {
    bool soundOn;
    size_t starts;  // over two switch-ons
  };
  const Case cases[] = {{true, 2}, {false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soundOn ? "sound on" : "sound off");
    // Set before the burst is made, since its first sound is due at the switch-on inside Effect.
    GlobalValue::isSound = c.soundOn;
    audio->Clear();
    GameObject* burst = Effect([&](GameObject& o) {
      auto* sound = o.AddComponent<SoundOnEnable>();
      sound->sounds = {Clip("Sounds/Splat_1"), Clip("Sounds/Splat_2")};
      sound->volume = 0.7f;
    });
    Step(30);
    burst->SetActive(false);
    Step();
    burst->SetActive(true);
    Step();
    // Which of the two clips plays is left to chance, so their starts are added up: two switch-ons
    // give 2 in any mix.
    const size_t starts = audio->StartsOf("Sounds/Splat_1").size() + audio->StartsOf("Sounds/Splat_2").size();
    EXPECT_EQ(starts, c.starts);
    EXPECT_EQ(audio->starts().size(), c.starts) << "nothing else plays";
    for (const engine::PlaybackStart& start : audio->starts()) {
      EXPECT_NEAR(start.volume, SoundManager::SoundVolume() * 0.7f, 1e-6f);
    }
    engine::Destroy(burst);
  }
  // The switch is a global that outlives this test, and the last case leaves it off. Without this
  // line later tests in the same process would run silent.
  GlobalValue::isSound = true;
}

}  // namespace
}  // namespace evacgame
