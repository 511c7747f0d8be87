#pragma once
// Helper_Swipe: the play display's move-on hint. While the level is playing and the main
// camera has stood still for showHelperIfCameraIdle seconds, it shows helperObj; the camera
// moving hides it again. It shows at most once per level, and never again once the user
// has dismissed it ("DontShowAgain" stored as 1), after which the component goes.
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/object/transform.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class Helper_Swipe : public engine::Behaviour {
 public:
  static constexpr const char* kDontShowAgainKey = "DontShowAgain";

  float showHelperIfCameraIdle = 5.0f;  ///< seconds
  engine::Ref<engine::GameObject> helperObj;

  /// The dismiss button.
  void DontShowAgain();
  /// The idle check, every 0.1 s from 5 s after the start.
  void CheckCameraIdle();

  void Awake() override;
  void Start() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  void HideHelper();

  float cameraLastPos = 0.0f;  ///< the camera's x at its last move
  engine::Ref<engine::Transform> cameraMain;
  double lastMoveTime = 0.0;  ///< game time of the camera's last move
  bool isShown = false;       ///< never cleared: one showing per level
};

}  // namespace evacgame
