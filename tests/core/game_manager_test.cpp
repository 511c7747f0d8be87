/*
 * Drives the level's hub through a loaded level scene and checks its effect on listeners, time
 * scale, music, adverts and stored progress. The fixture starts the scene named Level before each
 * test and keeps the hub found there. Hub calls leave events in a log shared by the listener
 * probes, and Heard() copies and empties it, so a test calls it once to drop earlier events and
 * again to see only what followed. Adverts are counted on the fake host and are not cleared that
 * way, so their counts add up within a test.
 */
#include "core/game_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level_session.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/object/ref.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "progress/global_value.h"
#include "sdk/sdk_fixture.h"
#include "weapons/gun_manager.h"

namespace evacgame {
namespace {

using test::LevelSession;
using test::ListenerProbe;
using Events = std::vector<std::string>;

// A level on the Android platform with a pretend host that has an interstitial ready.
class GameManagerTest : public Tarn::testing::SdkTest {
 protected:
  void SetUp() override {
    // A static value outlives the test that set it: two tests below leave 4 here, so it is set
    // again before the level loads.
    GlobalValue::levelPlaying = 1;
    // Straight into the level: the settings object has developer keys of its own.
    ASSERT_TRUE(level.Start("Level"));
    hub = GameManager::Instance();
    ASSERT_NE(hub, nullptr);
    Tarn::TarnSdk::Instance();
  }

  // Interstitials the host was asked to show (the facade does not pass the placement on).
  long Adverts() { return Fake().Count("ShowInters"); }

  // Events heard since the last call.
  Events Heard() {
    // The copy has to come before the clear, because ListenerProbe::Heard() gives access to the
    // shared log itself.
    Events heard = ListenerProbe::Heard();
    ListenerProbe::Heard().clear();
    return heard;
  }
  bool MusicMuted() const { return level.Find("SoundManager")->GetComponents<engine::AudioSource>().front()->mute(); }

  LevelSession level;
  GameManager* hub = nullptr;
};

TEST_F(GameManagerTest, StartGameAppendsEveryActiveListenerAgainSoASelfRegisteredOneHearsTwice) {
  EXPECT_EQ(hub->State, GameState::Menu);
  EXPECT_EQ(hub->listeners.size(), 1u);  // the sentry registered itself when enabled

  hub->StartGame();
  EXPECT_EQ(hub->State, GameState::Playing);
  // Three entries: the sentry's own, then Sentry and Crate appended by StartGame(). Asleep is
  // inactive, so it is left out.
  EXPECT_EQ(Heard(), (Events{"Sentry:IPlay", "Sentry:IPlay", "Crate:IPlay"}));

  hub->Gamepause();
  EXPECT_EQ(hub->State, GameState::Pause);
  hub->UnPause();
  EXPECT_EQ(hub->State, GameState::Playing);
  EXPECT_EQ(Heard(), (Events{"Sentry:IPause", "Sentry:IPause", "Crate:IPause", "Sentry:IUnPause", "Sentry:IUnPause",
                             "Crate:IUnPause"}));

  // An enemy that dies leaves its first entry only; a second play appends everyone again.
  hub->RemoveListener(level.Find("Sentry")->GetComponent<ListenerProbe>());
  hub->StartGame();
  // The removal turned Sentry, Sentry, Crate into Sentry, Crate; the second start appended the
  // same pair, which makes four.
  EXPECT_EQ(Heard(), (Events{"Sentry:IPlay", "Crate:IPlay", "Sentry:IPlay", "Crate:IPlay"}));
}

TEST_F(GameManagerTest, ListenersMadeAfterPlayBeganAreInTheListOnceAndGoneOnesAreSkipped) {
  hub->StartGame();
  level.Find("Asleep")->SetActive(true);
  ListenerProbe* late = level.Find("Asleep")->GetComponent<ListenerProbe>();
  // The flag can only be set on a probe already in hand, so the object is woken first, then
  // switched off and on twice. Two enables must still give one entry.
  late->registersOnEnable = true;
  late->gameObject()->SetActive(false);
  late->gameObject()->SetActive(true);
  late->gameObject()->SetActive(false);
  late->gameObject()->SetActive(true);
  engine::Destroy(level.Find("Crate"));
  level.Step();
  Heard();

  hub->GameOver();
  EXPECT_EQ(Heard(), (Events{"Sentry:IGameOver", "Sentry:IGameOver", "Asleep:IGameOver"}));
  level.Step();  // the crate was destroyed at the end of the earlier frame
  // Sentry twice, Crate and Asleep made four entries; without the crate three remain.
  EXPECT_EQ(hub->listeners.size(), 3u) << "the crate's entry went with it";
}

TEST_F(GameManagerTest, VictoryRestoresTimeMutesMusicOffersTheAdvertAndRecordsTheLevelEveryTime) {
  GlobalValue::levelPlaying = 4;
  hub->StartGame();
  Heard();
  // Time is stopped so that the 1.0 expected below can only come from Victory().
  engine::Time::SetTimeScale(0.0f);

  hub->Victory();
  EXPECT_EQ(hub->State, GameState::Success);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(MusicMuted());
  EXPECT_EQ(GlobalValue::LevelPass(), 4);
  // A repeated victory is not held back: it shows a second advert and sends the three events
  // again, hence two adverts and six events.
  hub->Victory();
  EXPECT_EQ(Adverts(), 2);
  EXPECT_EQ(Heard(), (Events{"Sentry:ISuccess", "Sentry:ISuccess", "Crate:ISuccess", "Sentry:ISuccess",
                             "Sentry:ISuccess", "Crate:ISuccess"}));

  // A game over after victory is carried out.
  hub->GameOver();
  EXPECT_EQ(hub->State, GameState::GameOver);
  EXPECT_EQ(Adverts(), 3);
  EXPECT_EQ(Heard(), (Events{"Sentry:IGameOver", "Sentry:IGameOver", "Crate:IGameOver"}));
}

TEST_F(GameManagerTest, TheLevelPassedNeverGoesDown) {
  struct Case {
    int levelPass;
    int levelPlaying;
    int expected;
  };
  // The larger of the stored level and the one played is kept: 3 then 4 gives 4, while 7 then 4
  // stays 7.
  for (const Case& c : {Case{0, 1, 1}, Case{3, 4, 4}, Case{7, 4, 7}, Case{4, 4, 4}}) {
    GlobalValue::LevelPass(c.levelPass);
    GlobalValue::levelPlaying = c.levelPlaying;
    // One hub serves all four rows, which works only because Victory() records the level even when
    // the state is already Success.
    hub->Victory();
    EXPECT_EQ(GlobalValue::LevelPass(), c.expected) << c.levelPass << " then level " << c.levelPlaying;
  }
}

TEST_F(GameManagerTest, ASecondGameOverOnlyRestoresTimeAndMutesTheMusic) {
  hub->StartGame();
  hub->GameOver();
  Heard();
  // Both effects of the first game over are undone here, so the checks below see what the second
  // call does by itself.
  engine::Time::SetTimeScale(0.5f);
  level.Find("SoundManager")->GetComponents<engine::AudioSource>().front()->SetMute(false);

  hub->GameOver();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(MusicMuted());
  // The one advert belongs to the first game over.
  EXPECT_EQ(Adverts(), 1);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(GameManagerTest, NoAdvertIsShownWhenNoneIsReady) {
  // Turned off before either ending, so both Victory() and GameOver() have to respect it.
  Fake().intersFlag = false;
  hub->Victory();
  hub->GameOver();
  EXPECT_EQ(Adverts(), 0);
}

TEST_F(GameManagerTest, TheEnemyRegistryCountsEntriesAndRemovesTheFirst) {
  engine::GameObject* a = level.Find("Crate");
  engine::GameObject* b = level.Find("Sentry");
  hub->RigisterEnemy(a);
  hub->RigisterEnemy(b);
  hub->RigisterEnemy(a);
  hub->RemoveEnemy(a);
  hub->RemoveEnemy(level.Find("Asleep"));
  // The entries a, b, a become b, a when the first a goes. Removing Asleep, which was not
  // registered, changes nothing, so two remain with b in front.
  EXPECT_EQ(hub->EnemyAlive(), 2);
  EXPECT_EQ(hub->enemyAlives.front().Get(), b);
}

TEST_F(GameManagerTest, LeavingTheLevelRebuildsTheCarriedGunsAndEndsTheHub) {
  engine::GameObject* catalogue = level.Make("Guns/TestGuns");
  ASSERT_NE(catalogue, nullptr);
  // A Ref turns false once its object is destroyed, so it can be tested after the scene change
  // where a raw pointer would dangle.
  const engine::Ref<GunManager> guns(catalogue->GetComponent<GunManager>());
  auto carried = [&guns] {
    std::vector<std::string> names;
    for (const auto& gun : guns->listGunPicked) names.push_back(gun ? gun->name() : "none");
    return names;
  };
  // Moves the hand off the first gun and then adds a second A1, so that both the carried list and
  // the gun in hand differ from what the scene change must restore.
  guns->NextGun();
  guns->AddGun(guns->listGun.front().Get());
  ASSERT_EQ(carried(), (std::vector<std::string>{"A1", "A2", "A1"}));

  level.Load("Start");
  ASSERT_TRUE(guns) << "the gun manager outlives the level";
  EXPECT_EQ(carried(), (std::vector<std::string>{"A1", "A2"}));
  EXPECT_EQ(guns->getGunID(), guns->listGun.front().Get()) << "the first gun is in hand again";
  EXPECT_EQ(GameManager::Instance(), nullptr);
}

TEST_F(GameManagerTest, DeveloperKeysReloadOrResetInAnyState) {
  struct Case {
    std::initializer_list<engine::KeyCode> keys;
    const char* scene;
    bool prefsKept;
    int levelPass;
  };
  using K = engine::KeyCode;
  // R alone reloads and keeps the store, while Control with R wipes it. Control with U also drops
  // the coins, yet level 9999 must read back afterwards.
  const Case cases[] = {
      {{K::R}, "Level", true, 5},
      {{K::LeftControl, K::R}, "Level", false, 0},
      {{K::LeftControl, K::U}, "Start", false, 9999},
  };
  for (const Case& c : cases) {
    level.Load("Level");
    // The hub is put in its final state first, to show that the keys do not depend on play being
    // under way.
    GameManager::Instance()->GameOver();
    GlobalValue::LevelPass(5);
    // Writes the Coins key, whose presence later tells whether the store was erased.
    GlobalValue::SavedCoins(10);
    const engine::Ref<GameManager> before(GameManager::Instance());

    level.Press(c.keys);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), c.scene);
    EXPECT_FALSE(before) << "the scene was built anew";
    EXPECT_EQ(engine::PlayerPrefs::HasKey("Coins"), c.prefsKept);
    EXPECT_EQ(GlobalValue::LevelPass(), c.levelPass);
  }
}

}  // namespace
}  // namespace evacgame
