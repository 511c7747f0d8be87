#pragma once
// GameManager: the hub of a running level. It holds the level's state and the ordered
// list of listeners every game event goes to; enemies, waves, menus and projectiles react
// through it without knowing each other. One hub per level scene; it is not carried over.
#include <vector>

#include "core/game_state.h"
#include "core/i_listener.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class PlayerController;

class GameManager : public engine::Behaviour {
 public:
  /// The live hub; nullptr when no level scene is loaded.
  static GameManager* Instance();
  /// The live hub's soldier (or stand-in); nullptr without a hub or a registered player.
  static engine::Behaviour* RegisteredPlayer();
  /// The live hub's soldier; nullptr without a hub, without a registered player or for a stand-in.
  static PlayerController* RegisteredSoldier();
  /// A hub is live and its level is being played (not in its menus, paused or over).
  static bool IsPlaying();

  bool isWatchingAd = false;
  GameState State = GameState::Menu;
  int levelStarGot = 0;  ///< stars the level awards; saved by the victory panel
  int layerGround = 0;
  int layerEnemy = 0;
  int layerPlayer = 0;
  /// Broadcast targets in insertion order; an entry may appear more than once (projectiles
  /// append themselves here directly). Entries read as none once their listener is gone,
  /// and are dropped at the hub's next update.
  std::vector<engine::Ref<IListener>> listeners;
  /// The soldier, written by the soldier itself (its PlayerController). Held as a plain
  /// behaviour so that a subsystem's tests can register a stand-in; player() reads it typed.
  engine::Ref<engine::Behaviour> Player;
  std::vector<engine::Ref<engine::GameObject>> enemyAlives;
  std::vector<engine::Ref<engine::GameObject>> listEnemyChasingPlayer;
  GameState stateBeforePause = GameState::Playing;

  /// The registered soldier; nullptr when there is none or it is a stand-in.
  PlayerController* player() const;

  /// Appends the listener unless the list already holds it.
  void AddListener(IListener* listener);
  /// Removes the first entry of the listener, if any.
  void RemoveListener(IListener* listener);

  /// Play begins: every listener found on the active objects is appended (duplicates
  /// included) and hears IPlay.
  void StartGame();
  /// IPause to every listener; the state to resume is the one the pause left.
  void Gamepause();
  /// IUnPause to every listener; a paused hub returns to the state it was paused in, so a
  /// pause and resume on the mission panel does not begin play.
  void UnPause();
  /// The level is won: normal time, music muted, an interstitial if ready, ISuccess, and
  /// the level recorded as passed. Not guarded: a second call repeats every step.
  void Victory();
  /// The level is lost; a repeated call only restores normal time and mutes the music.
  void GameOver();
  /// Unlocking happens in Victory; kept for the buttons bound to it.
  void UnlockNextLevel() {}

  void RigisterEnemy(engine::GameObject* obj);
  void RemoveEnemy(engine::GameObject* obj);
  int EnemyAlive() const;

  void Awake() override;
  void Update() override;
  /// The level scene is left: the gun manager, when there is one, rebuilds the carried guns.
  void OnDisable() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  /// Calls the event on every entry, first to last. Walked by index so that a listener
  /// registering during the walk cannot invalidate it (it hears the event too).
  void Broadcast(void (IListener::*event)());
  std::vector<engine::Ref<IListener>>::iterator FindListener(const engine::Ref<IListener>& wanted);
  void DropGoneListeners();
  void RestoreTimeAndMuteMusic();
  void OfferInterstitial(const char* placement);
  void DeveloperShortcuts();
};

}  // namespace evacgame
