/*
 * Polls for the escape key on each Update and, on a press, asks TarnSdk to exit if it has one.
 */
#include "sdk/exit_btn_checker.h"

#include "platform/input/input_system.h"
#include "sdk/tarn_sdk.h"

namespace Tarn {

void ExitBtnChecker::Update() {
  if (!engine::InputSystem::Current().GetKeyDown(engine::KeyCode::Escape)) return;
  TarnSdk& sdk = TarnSdk::Instance();
  if (sdk.HasExit()) sdk.Exit();
}

}  // namespace Tarn
