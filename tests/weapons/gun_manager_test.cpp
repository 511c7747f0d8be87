#include "weapons/gun_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "core/game_manager.h"
#include "platform/audio/audio_service.h"
#include "platform/audio/recording_audio_backend.h"
#include "platform/content/content.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/scene_manager.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "support/recorded_session.h"
#include "weapons/gun_components.h"

namespace evacgame {
namespace {

// A game over the test catalogue (tests/data/guns): guns A1 and A2 in slot A, B1 and its
// twin B1Twin (same gunID "B1") in slot B. "Menu" holds the settings object and a gun
// manager; "Level" a hub, a sound manager, the soldier and another gun manager.
//
// Every gun handed to the soldier plays the swap sound twice: the soldier's own as it takes
// the gun, then the manager's.
class GunGame {
 public:
  GunGame() {
    auto made =
        engine::test_support::MakeRecordedSession(evacapp::SessionSettings{EVAC_SOURCE_DIR "/tests/data/guns", 1, {}});
    session = std::move(made.session);
    audio = made.audio;
    RegisterGunComponents(session->content().registry());
  }

  /// Chooses the slots' guns by gunID ("" leaves a slot empty), then opens the scene.
  GunManager* Start(const std::string& scene, const std::string& slotA = "", const std::string& slotB = "") {
    if (!slotA.empty()) GlobalValue::pickGun(0, slotA);
    if (!slotB.empty()) GlobalValue::pickGun(1, slotB);
    std::string error;
    EXPECT_TRUE(session->Start(scene, error)) << error;
    return GunManager::Instance();
  }
  /// Switches scene at the end of a frame, then runs the new scene's first frame.
  void Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    session->engine().Step(1.0f / 60.0f);
    session->engine().Step(1.0f / 60.0f);
  }
  GunTypeID* Gun(const std::string& name) const {
    engine::GameObject* object = session->engine().world().Find(name, true);
    return object ? object->GetComponent<GunTypeID>() : nullptr;
  }
  static std::vector<std::string> Names(const std::vector<engine::Ref<GunTypeID>>& guns) {
    std::vector<std::string> names;
    for (const auto& gun : guns) names.push_back(gun ? gun->name() : "none");
    return names;
  }
  static std::string NameOf(const GunTypeID* gun) { return gun ? gun->name() : "none"; }
  /// The gun in the soldier's hand; "none" without one, "no soldier" outside a level.
  std::string SoldiersGun() const {
    const PlayerController* soldier = GameManager::RegisteredSoldier();
    return soldier ? NameOf(soldier->gunTypeID.Get()) : "no soldier";
  }
  /// Guns handed to the soldier since the sounds were last cleared.
  size_t Handovers() const { return audio->StartsOf("Sounds/Swap").size() / 2; }

  std::unique_ptr<evacapp::GameSession> session;
  engine::RecordingAudioBackend* audio = nullptr;
};

using Names = std::vector<std::string>;

TEST(GunManagerTest, CarriesTheChosenGunsOrTheWholeCatalogueWhenTheLevelIsOpenedDirectly) {
  struct Case {
    const char* scene;
    const char* slotA;
    const char* slotB;
    bool unlockB;
    Names carried;
  };
  const Case cases[] = {
      {"Menu", "A2", "B1", false, {"A2", "B1", "B1Twin"}},
      {"Menu", "A2", "", false, {"A2"}},
      // Nothing chosen: the first catalogue gun, so no level starts empty-handed.
      {"Menu", "", "", false, {"A1"}},
      // The defaults of the slots are the gun choice's: an empty slot stays empty here.
      {"Menu", "A2", "", true, {"A2"}},
      {"Menu", "", "B1", false, {"B1", "B1Twin"}},
      // Without the settings object the picks do not matter.
      {"Level", "A2", "", false, {"A1", "A2", "B1", "B1Twin"}},
  };
  for (const Case& c : cases) {
    GunGame game;
    if (c.unlockB) engine::PlayerPrefs::SetInt("isUnlockedB1", 1);
    GunManager* manager = game.Start(c.scene, c.slotA, c.slotB);
    ASSERT_NE(manager, nullptr) << c.scene;
    EXPECT_EQ(GunGame::Names(manager->listGun), (Names{"A1", "A2", "B1", "B1Twin"}));
    EXPECT_EQ(GunGame::Names(manager->listGunPicked), c.carried) << c.scene << " " << c.slotA << " " << c.slotB;
    EXPECT_EQ(GlobalValue::isPicked(0, "A1"), std::string(c.slotA) == "A1") << "the manager stores no choice";
    EXPECT_EQ(GlobalValue::isPicked(1, "B1"), std::string(c.slotB) == "B1");
  }
}

TEST(GunManagerTest, ALaterManagerDestroysItselfAndTheFirstOutlivesTheLevel) {
  GunGame game;
  GunManager* first = game.Start("Menu", "A1");
  ASSERT_NE(first, nullptr);
  const engine::Ref<GunManager> survivor(first);
  game.Load("Level");
  ASSERT_TRUE(survivor);
  EXPECT_EQ(GunManager::Instance(), first);
  EXPECT_EQ(game.session->engine().world().FindObjectsOfType<GunManager>(true).size(), 1u);
  EXPECT_EQ(game.session->engine().world().FindObjectsOfType<GunTypeID>(true).size(), 4u);
  EXPECT_EQ(GunGame::Names(first->listGun), (Names{"A1", "A2", "B1", "B1Twin"}));
  EXPECT_EQ(GunGame::Names(first->listGunPicked), (Names{"A1"}));

  // Leaving the level rebuilds the carried guns from the picks, with the first in hand.
  GlobalValue::pickGun(1, "B1");
  first->AddGun(game.Gun("A2"));
  first->NextGun();
  game.Load("Empty");
  ASSERT_TRUE(survivor);
  EXPECT_EQ(GunManager::Instance(), first);
  EXPECT_EQ(GunGame::Names(first->listGunPicked), (Names{"A1", "B1", "B1Twin"}));
  EXPECT_EQ(GunGame::NameOf(first->getGunID()), "A1");
}

TEST(GunManagerTest, NextGunWrapsRoundAndHandsEachGunToTheSoldierWithTheSwapSound) {
  GunGame game;
  GunManager* manager = game.Start("Level");
  ASSERT_NE(manager, nullptr);
  Names inHand;
  Names soldiersGun;
  for (int i = 0; i < 4; ++i) {
    manager->NextGun();
    inHand.push_back(GunGame::NameOf(manager->getGunID()));
    soldiersGun.push_back(game.SoldiersGun());
  }
  EXPECT_EQ(inHand, (Names{"A2", "B1", "B1Twin", "A1"}));
  EXPECT_EQ(soldiersGun, inHand);
  EXPECT_EQ(game.Handovers(), 4u);

  engine::LogCapture log;
  manager->listGunPicked.clear();
  manager->NextGun();
  EXPECT_EQ(manager->getGunID(), nullptr);
  EXPECT_TRUE(log.Contains("NextGun with no carried gun"));
  EXPECT_TRUE(log.Contains("no carried gun at position"));
  EXPECT_EQ(game.SoldiersGun(), "A1");
  EXPECT_EQ(game.Handovers(), 4u);
}

TEST(GunManagerTest, OutsideALevelNextGunOnlyMovesTheGunInHand) {
  GunGame game;
  GunManager* manager = game.Start("Menu", "A1", "B1");
  ASSERT_NE(manager, nullptr);
  manager->NextGun();
  EXPECT_EQ(GunGame::NameOf(manager->getGunID()), "B1");
  EXPECT_EQ(game.SoldiersGun(), "no soldier");
}

TEST(GunManagerTest, NextGunToAGunSwitchesToEveryCarriedEntryOfItsIdUnlessItIsInHand) {
  struct Case {
    const char* gun;
    const char* removedFirst;
    size_t handovers;  ///< one per carried entry of the gun's id
    const char* inHand;
    const char* soldiersGun;
  };
  const Case cases[] = {
      {"A1", "", 0, "A1", "none"},
      {"B1Twin", "", 2, "B1Twin", "B1Twin"},
      {"A2", "A2", 0, "A1", "none"},
  };
  for (const Case& c : cases) {
    GunGame game;
    GunManager* manager = game.Start("Level");
    ASSERT_NE(manager, nullptr);
    manager->RemoveGun(game.Gun(c.removedFirst));
    manager->NextGun(game.Gun(c.gun));
    EXPECT_EQ(game.Handovers(), c.handovers) << c.gun;
    EXPECT_EQ(GunGame::NameOf(manager->getGunID()), c.inHand) << c.gun;
    EXPECT_EQ(game.SoldiersGun(), c.soldiersGun) << c.gun;
  }
}

TEST(GunManagerTest, APickedUpGunIsCarriedTakenInHandAndFull) {
  struct Case {
    const char* slotA;
    const char* slotB;
    const char* pickedUp;  ///< gunID of the pickup's own record
    Names carried;
    size_t handovers;
    const char* inHand;
  };
  const Case cases[] = {
      // The gun in hand is only refilled: no swap, no sound.
      {"A1", "", "A1", {"A1"}, 0, "A1"},
      {"A1", "", "A2", {"A1", "A2"}, 1, "A2"},
      // Both catalogue entries of the id join; the hand ends on the last.
      {"A1", "", "B1", {"A1", "B1", "B1Twin"}, 2, "B1Twin"},
      {"A1", "B1", "B1", {"A1", "B1", "B1Twin"}, 2, "B1Twin"},
  };
  for (const Case& c : cases) {
    GunGame game;
    GunManager* manager = game.Start("Menu", c.slotA, c.slotB);
    ASSERT_NE(manager, nullptr);
    game.Load("Level");
    ASSERT_EQ(game.SoldiersGun(), "A1") << "the soldier starts with the first carried gun";
    game.audio->Clear();
    for (GunTypeID* gun : {game.Gun("A1"), game.Gun("A2"), game.Gun("B1")}) gun->bullet(1);
    auto* pickup = engine::GameObject::Create("Pickup")->AddComponent<GunTypeID>();
    pickup->gunID = c.pickedUp;
    manager->SetNewGunDuringGameplay(pickup);
    EXPECT_EQ(GunGame::Names(manager->listGunPicked), c.carried) << c.pickedUp;
    EXPECT_EQ(game.Handovers(), c.handovers) << c.pickedUp;
    GunTypeID* inHand = manager->getGunID();
    ASSERT_NE(inHand, nullptr) << c.pickedUp;
    EXPECT_EQ(inHand->name(), c.inHand) << c.pickedUp;
    EXPECT_EQ(game.SoldiersGun(), c.inHand) << c.pickedUp;
    EXPECT_EQ(inHand->bullet(), inHand->maxBullet) << c.pickedUp;
  }
}

TEST(GunManagerTest, AGunMissingFromTheCatalogueChangesNothing) {
  GunGame game;
  GunManager* manager = game.Start("Level");
  ASSERT_NE(manager, nullptr);
  auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<GunTypeID>();
  stranger->gunID = "Z";
  engine::LogCapture log;
  manager->SetNewGunDuringGameplay(stranger);
  EXPECT_TRUE(log.Contains("'Z' is not in the catalogue", engine::LogLevel::Warning));
  EXPECT_EQ(manager->listGunPicked.size(), 4u);
  EXPECT_EQ(game.Handovers(), 0u);
}

TEST(GunManagerTest, StockChangesReachEveryCarriedGunCappedAtItsMaximum) {
  GunGame game;
  GunManager* manager = game.Start("Level");
  ASSERT_NE(manager, nullptr);
  GunTypeID* a1 = game.Gun("A1");
  GunTypeID* a2 = game.Gun("A2");
  manager->RemoveGun(game.Gun("B1Twin"));  // its twin shares the stock: one entry keeps sums plain
  a1->bullet(5);
  a2->bullet(15);
  manager->AddBullet(3);
  EXPECT_EQ(a1->bullet(), 8);
  EXPECT_EQ(a2->bullet(), 18);
  manager->AddBullet(30);
  EXPECT_EQ(a1->bullet(), 10);
  EXPECT_EQ(a2->bullet(), 20);
  manager->AddBullet(-25);
  EXPECT_EQ(a1->bullet(), -15);
  manager->AddBullet(INT_MAX);
  EXPECT_EQ(a1->bullet(), 10);
  a1->bullet(0);
  game.Gun("B1")->bullet(2);
  manager->ResetGunBullet();
  EXPECT_EQ(a1->bullet(), 10);
  EXPECT_EQ(game.Gun("B1")->bullet(), 30);

  // A gun may be carried twice; removing takes its first entry only.
  manager->AddGun(a1, true);
  manager->RemoveGun(a1);
  EXPECT_EQ(GunGame::Names(manager->listGunPicked), (Names{"A2", "B1", "A1"}));
}

}  // namespace
}  // namespace evacgame
