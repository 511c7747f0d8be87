// The game's effect templates and the guns that name them, loaded from the game's own
// content and run in a game session at 1/60 s.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/session/game_session.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/pool/object_pool.h"
#include "support/recorded_session.h"
#include "weapons/gun_type_id.h"

namespace evacgame {
namespace {

using engine::GameObject;

// Runs the authored effect and gun templates in a recorded session to catch content that loads
// with errors, never ends or names a wrong path. Effects are spawned through the current object
// pool and stepped until they switch off, then spawned again to see the same copy return. Guns are
// instantiated directly, and their effect references are inspected without stepping a frame. The
// log and the audio recorder gather across a whole test, so the loops clear them before each
// measured case.
class SmallEffectTemplatesTest : public ::testing::Test {
 protected:
  SmallEffectTemplatesTest() {
    auto made = engine::test_support::MakeRecordedSession(evacapp::SessionSettings{});
    session = std::move(made.session);
    audio = made.audio;
    // The shell test expects a sound to start, and game sounds go through this manager, so it has
    // to be in the scene before an effect is spawned.
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
  }

  // Frames stepped until the object is off or gone; limit + 1 when it outlived the limit.
  int FramesUntilOff(const engine::Ref<GameObject>& object, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      session->engine().Step(1.0f / 60.0f);
      // The handle is tested first because it turns empty once its object is destroyed, and
      // activeSelf could not be read through it then.
      if (!object || !object->activeSelf()) return frame;
    }
    return limit + 1;
  }

  // Declared before the session, so it is destroyed after it and the session never outlives its
  // log capture.
  engine::LogCapture log;
  std::unique_ptr<evacapp::GameSession> session;
  // Points at the backend the recorded session plays into. The fixture does not own it.
  engine::RecordingAudioBackend* audio = nullptr;
};

TEST_F(SmallEffectTemplatesTest, EveryEffectLoadsCleanlyEndsByItselfAndGoesBackToThePool) {
  struct Case {
    const char* path;
    float life;  // seconds it shows at most
  };
  const Case cases[] = {
      {"Effects/MuzzleFlash", 0.2f},
      {"Effects/MuzzleFlashSmall", 0.2f},
      {"Effects/MuzzleFlashLarge", 0.2f},
      {"Effects/LaserFlash", 0.25f},
      {"Effects/Tracer", 0.15f},
      {"Effects/LaserBeam", 0.15f},
      {"Effects/Shell", 2.5f},
      {"Effects/Blood", 0.4f},
      {"Effects/Spark", 0.25f},
      {"Effects/Explosion", 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    log.Clear();
    const auto effect = session->content().resources().LoadTemplate(c.path);
    ASSERT_NE(effect, nullptr);
    engine::ObjectPool& pool = engine::ObjectPool::Current();
    const engine::Ref<GameObject> first = pool.Spawn(*effect, engine::Vec3{2, -1, 0});
    ASSERT_TRUE(first);
    // The life in seconds becomes a frame budget at 60 frames a second: the shell's 2.5 s allow
    // 150 frames. FramesUntilOff returns 151 if that runs out, which fails the comparison below.
    const int frames = static_cast<int>(c.life * 60.0f);
    EXPECT_LE(FramesUntilOff(first, frames), frames);
    ASSERT_TRUE(first) << "switched off for the pool, not destroyed";

    const engine::Ref<GameObject> again = pool.Spawn(*effect, engine::Vec3{-3, -2, 0});
    EXPECT_EQ(again, first) << "the pool hands the same copy out again";
    EXPECT_TRUE(again->activeSelf());
    EXPECT_LE(FramesUntilOff(again, frames), frames) << "and it ends again";
    // Two spawns with one copy counted means the second reused the first. A second copy would show
    // that the first had not gone back in time.
    EXPECT_EQ(pool.CountFor(effect.get()), 1u);
    for (const engine::LogLine& line : log.Lines()) {
      EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
  }
}

TEST_F(SmallEffectTemplatesTest, AnEjectedShellSoundsOnceAsItLands) {
  const auto shell = session->content().resources().LoadTemplate("Effects/Shell");
  ASSERT_NE(shell, nullptr);
  // Dropped from two heights, since the single sound must not depend on how far the shell falls.
  for (float height : {-2.5f, 0.2f}) {
    SCOPED_TRACE(height);
    audio->Clear();
    const engine::Ref<GameObject> object = engine::ObjectPool::Current().Spawn(*shell, engine::Vec3{0, height, 0});
    // The result is not needed. The 300 frames are 5 s, twice the 2.5 s a shell may live, so a
    // late second sound would still be recorded.
    FramesUntilOff(object, 300);
    EXPECT_EQ(audio->StartsOf("Sounds/Reload_Shell").size(), 1u);
  }
}

TEST_F(SmallEffectTemplatesTest, EveryGunNamesEffectsThatExistAndOnlyTheLaserEjectsNoShell) {
  struct Case {
    const char* gun;
    bool shell;
  };
  const Case cases[] = {{"Pistol", true},  {"DualPistols", true}, {"SMG", true},    {"Rifle", true},
                        {"Shotgun", true}, {"MachineGun", true},  {"Sniper", true}, {"Laser", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gun);
    log.Clear();
    const auto source = session->content().resources().LoadTemplate(std::string("Guns/") + c.gun);
    ASSERT_NE(source, nullptr);
    GameObject* object = engine::Instantiate(source.get(), {});
    ASSERT_NE(object, nullptr);
    const auto* gun = object->GetComponent<GunTypeID>();
    ASSERT_NE(gun, nullptr);
    EXPECT_TRUE(gun->muzzleFX);
    EXPECT_TRUE(gun->muzzleTracerFX);
    // An effect reference converts to true when it names something, so the laser's must be empty
    // while the other guns' are set.
    EXPECT_EQ(static_cast<bool>(gun->shellFX), c.shell);
    for (const GunTypeID::Effect* effect : {&gun->muzzleFX, &gun->muzzleTracerFX, &gun->shellFX}) {
      if (*effect) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test: 0 means the path begins with the folder.
        EXPECT_EQ(effect->path().rfind("Effects/", 0), 0u) << effect->path() << " is not one of the effects";
      }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    engine::Destroy(object);
  }
}

}  // namespace
}  // namespace evacgame
