#pragma once
// PlayerView: what a player has to go on in one frame, and nothing more. The world part is
// the camera's view: every visible thing inside it with its place, its drawn size and the
// kind a player tells it by (an enemy, a barrel, a pickup, the helicopter, the fence, the
// girl, a missile, a zone to pick). The HUD part is what the play display shows: the
// soldier's bar, the coins, the prices on the support buttons, the gun in hand and its
// ammo, the mission line, the zone buttons and the start and result panels. Hidden
// numbers (an enemy's health, wave tables, spawn timers) never reach it; a bar's shown
// fraction does.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/vec2.h"
#include "platform/render/draw_list.h"

namespace engine {
class World;
}  // namespace engine

namespace evacapp {

class PlayerView {
 public:
  /// Something drawn in the view, in world units: where it stands (a character's feet)
  /// and the box its picture covers.
  struct Thing {
    std::string kind;  ///< the name it shows under, e.g. "Brute" or "Coin 4"
    engine::Vec2 at;
    engine::Vec2 size;
    engine::Vec2 low;  ///< the picture's bottom left corner
  };
  struct Foe : Thing {
    bool windingUp = false;  ///< in the middle of a blow or a shot
    bool shoots = false;     ///< carries a gun or something to throw
    bool rising = false;     ///< still coming out of the ground or down on a parachute
  };
  struct Shown : Thing {
    float fraction = 1.0f;  ///< what its bar or its picture shows left of it
  };
  struct ScreenButton {
    engine::Vec2 centre;  ///< screen pixels
    bool ready = false;
  };
  enum class Panel { None, Mission, Playing, Won, Lost, Paused };

  /// The view of the current engine's world and interface.
  static PlayerView Capture(const engine::World& world);
  /// Whether the thing's picture shows inside the view, at least in part.
  bool InView(const Thing& thing) const;
  /// Where a world point shows on the screen, in pixels from the top left.
  engine::Vec2 ScreenPoint(engine::Vec2 world) const;

  Panel panel = Panel::None;
  std::optional<engine::Vec2> startButton;  ///< the mission panel's, while it shows
  std::optional<engine::Vec2> nextButton;   ///< the victory panel's, while it shows

  float viewLeft = 0.0f, viewRight = 0.0f, viewBottom = 0.0f, viewTop = 0.0f;
  float screenWidth = 0.0f, screenHeight = 0.0f;
  float streetTop = -0.8f, streetBottom = -3.65f;  ///< where feet can stand

  bool hasSoldier = false;
  engine::Vec2 soldier;
  bool facingRight = true;
  float health = 1.0f;  ///< the soldier's bar

  std::vector<Foe> foes;
  std::vector<Thing> barrels;
  std::vector<Thing> pickups;
  std::vector<Thing> missiles;  ///< thrown or fired things in the air, the soldier's own too
  std::vector<Thing> zones;     ///< zones offered for a pick
  std::optional<Thing> helicopter;
  bool helicopterBoardable = false;
  std::optional<Shown> fence;
  std::optional<Shown> girl;

  int coins = 0;
  int grenadePrice = 0;
  int rocketPrice = 0;
  int ammo = 0;
  bool automaticGun = false;
  std::string mission;      ///< the mission line on the play display
  int helicopterArrow = 0;  ///< the edge arrow toward a helicopter out of sight: -1 left, 1 right
  std::vector<ScreenButton> zoneButtons;

 private:
  void SeeCamera();
  void SeeHud(const engine::World& world);
  void SeePanels();
  void SeeSoldier();
  void SeeObjectives();
  void SeeWorld(const engine::World& world);
};

}  // namespace evacapp
