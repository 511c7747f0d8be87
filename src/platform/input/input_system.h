#pragma once
// InputSystem: the frame's input. Apps, on-screen controls and input scripts feed it
// between frames; BeginFrame latches what was pressed and released since the last frame,
// so a press and release within one frame still reads as both.
//
// Axes and buttons have names. A virtual axis (the on-screen stick) adds to the device's
// axis of the same name (arrow keys and WASD, a gamepad stick); the sum is clamped to
// [-1, 1].
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine_service.h"
#include "platform/input/key_code.h"
#include "platform/math/vec2.h"

namespace engine {

struct Touch {
  int fingerId = 0;
  Vec2 position;
  enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class InputSystem final : public EngineService {
 public:
  InputSystem();
  static InputSystem& Current();

  // Feeding, between frames.
  void SetKey(KeyCode key, bool down);
  void SetVirtualAxis(std::string_view name, float value);
  void SetDeviceAxis(std::string_view name, float value);
  void SetVirtualButton(std::string_view name, bool down);
  void SetDeviceButton(std::string_view name, bool down);
  void PointerDown(Vec2 screen, int id = 0);
  void PointerMove(Vec2 screen, int id = 0);
  void PointerUp(Vec2 screen, int id = 0);
  /// Names the game reads; the automation interface rejects others.
  bool HasAxis(std::string_view name) const;
  bool HasButton(std::string_view name) const;
  void AddAxis(std::string name);
  void AddButton(std::string name);
  /// Releases everything held (focus lost, scene reset by a test).
  void ReleaseAll();

  void BeginFrame() override;
  /// Takes virtual button changes made since BeginFrame into this frame: the on-screen
  /// controls are routed after the input is latched, and a press read a frame late would
  /// make every touch button lag behind its key.
  void SettleVirtualButtons();
  /// A key press that clicked a control goes no further: GetKeyDown answers false for the
  /// rest of the frame, so game code that reads the key (a back key) does not act on it too.
  void UseKeyDown(KeyCode key);

  // Reading, during the frame.
  /// The on-screen control and the device together, clamped to [-1, 1].
  float GetAxis(std::string_view name) const;
  /// Each source alone, in [-1, 1]: code that adds them itself may exceed 1.
  float GetVirtualAxis(std::string_view name) const;
  float GetDeviceAxis(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool anyKeyDown() const;
  Vec2 mousePosition() const { return pointer_; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  const std::vector<Touch>& touches() const { return touches_; }

 private:
  struct Latch {
    bool held = false;
    bool pressedSince = false;
    bool releasedSince = false;
    bool down = false;  // pressed this frame
    bool up = false;    // released this frame
    void Set(bool value);
    void Advance();
    /// Adds what changed since Advance to this frame's down and up.
    void Settle();
  };
  struct Axis {
    float virtualValue = 0.0f;
    float deviceValue = 0.0f;
  };
  struct Button {
    Latch virtualLatch;
    Latch deviceLatch;
  };
  struct Pointer {
    Vec2 position;
    Latch latch;
    bool movedSince = false;  // moved since the last frame began
  };

  float KeyAxis(std::string_view name) const;
  const Button* FindButton(std::string_view name) const;

  std::array<Latch, static_cast<size_t>(KeyCode::Count)> keys_{};
  std::map<std::string, Axis, std::less<>> axes_;
  std::map<std::string, Button, std::less<>> buttons_;
  std::map<int, Pointer> pointers_;
  std::vector<Touch> touches_;
  Vec2 pointer_;
};

}  // namespace engine
