/*
 * Finds the Button on its own object at start and makes a click load the scene "main"; without a
 * Button it logs an error and adds no listener.
 */
#include "frontend/back.h"

#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"

namespace evacgame {

void Back::Start() {
  Backbtn = gameObject()->GetComponent<engine::Button>();
  engine::Button* button = Backbtn.Get();
  if (!button) {
    engine::Log::Error("Back '" + gameObject()->name() + "': no Button on its object");
    return;
  }
  button->AddListener([] { engine::SceneManager::LoadScene("main"); });
}

}  // namespace evacgame
