#pragma once
// FlashScene: the splash of the start scene. As it is made it asks the platform layer to
// log in; it shows the player notice, fades it out over the notice's last second, then
// shows the loading panel and, after its delay, loads the scene it names. It never waits
// for the login's answer.
#include <string>

#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/routine/routine.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {
class GameObject;
}

namespace evacgame {

class FlashScene : public engine::Behaviour {
 public:
  std::string sceneLoad = "scene name";
  float delay = 2.0f;  ///< seconds between showing the loading panel and starting the load
  engine::Ref<engine::GameObject> LoadingObj;
  engine::Ref<engine::Slider> slider;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::CanvasGroup> AdviceNodeGroup;

  /// Restarts the notice's countdown; the load starts again when it runs out.
  void Login();

  void Awake() override;
  void Update() override;
  void Fields(engine::FieldVisitor& v) override;

 private:
  /// Seconds the notice stays, the last of them fading.
  static constexpr float kNoticeSeconds = 2.5f;

  engine::Routine LoadAsynchronously(std::string scene);

  float showTime = kNoticeSeconds;
  bool isLogin = false;  ///< the load has been started
};

}  // namespace evacgame
