#pragma once
// GameMode: the long-lived settings object of the whole game. It is made in the logo scene
// and survives every scene change; it sets the frame rate, carries the prices of grenades
// and rockets and the design resolution, and draws the frame-time overlay. Other parts
// test whether it exists: a scene without it was opened directly, not from the logo scene.
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class GameMode : public engine::Behaviour {
 public:
  /// The live settings object; nullptr when the game was not started from the logo scene.
  static GameMode* Instance();

  bool showTestOption = false;
  int grenadePrice = 50;
  int rocketPrice = 100;
  bool showInfor = true;
  engine::Vec2 resolution{1280.0f, 720.0f};
  int setFPS = 60;

  /// Deletes every stored preference and goes back to the start scene.
  void ResetDATA();

  void Awake() override;
  void Start() override;
  void Update() override;
  /// Asks for the frame-time overlay, which the UI draws after the frame's hooks.
  void LateUpdate() override;
  void Fields(engine::FieldVisitor& visitor) override;

 private:
  void DeveloperShortcuts();

  float deltaTime = 0.0f;  ///< smoothed frame time in seconds, ignoring the time scale
};

}  // namespace evacgame
