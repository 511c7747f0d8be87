/*
 * Collects input events as they arrive and turns them into state that holds still for a frame.
 * Setters write to latches, axis values and pointers; BeginFrame then moves the gathered presses
 * and releases into the down and up flags that the getters read. Virtual and device sources are
 * stored apart and joined when read. Axis and button names must be added first: setters ignore
 * unknown ones, and getters answer zero or false.
 */
#include "platform/input/input_system.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"

namespace engine {

// Only a change counts as an edge, so a repeated Set(true) from key repeat gives no second press.
// A press and release between two frames leave held false but both edges recorded, so a quick tap
// isn't lost.
void InputSystem::Latch::Set(bool value) {
  if (value && !held) pressedSince = true;
  if (!value && held) releasedSince = true;
  held = value;
}

// Replaces last frame's edges, so each lasts one frame: a key pressed during frame 1 and kept down
// reads down in frame 2 but not in frame 3, while held stays true.
void InputSystem::Latch::Advance() {
  down = pressedSince;
  up = releasedSince;
  pressedSince = false;
  releasedSince = false;
}

// Adds to this frame's edges instead of replacing them, so those already showing survive. Clearing
// the gathered ones keeps the next Advance from reporting the same press twice.
void InputSystem::Latch::Settle() {
  down = down || pressedSince;
  up = up || releasedSince;
  pressedSince = false;
  releasedSince = false;
}

InputSystem::InputSystem() {
  for (const char* axis : {"Horizontal", "Vertical"}) AddAxis(axis);
  // Submit and Cancel: a gamepad's confirm and back in the menus (the keyboard's are
  // Return and Escape).
  for (const char* button : {"Shoot", "Melee", "Submit", "Cancel"}) AddButton(button);
}

// Made on first use and owned by the engine, so a fresh Engine starts with fresh input state.
InputSystem& InputSystem::Current() {
  Engine& engine = Engine::Current();
  if (InputSystem* input = engine.GetService<InputSystem>()) return *input;
  return *engine.AddService(std::make_unique<InputSystem>());
}

// try_emplace leaves an existing entry alone, so adding a name twice doesn't reset its state.
void InputSystem::AddAxis(std::string name) { axes_.try_emplace(std::move(name)); }
void InputSystem::AddButton(std::string name) { buttons_.try_emplace(std::move(name)); }
bool InputSystem::HasAxis(std::string_view name) const { return axes_.find(name) != axes_.end(); }
bool InputSystem::HasButton(std::string_view name) const { return buttons_.find(name) != buttons_.end(); }

void InputSystem::SetKey(KeyCode key, bool down) {
  if (key == KeyCode::None || key == KeyCode::Count) return;
  keys_[static_cast<size_t>(key)].Set(down);
}

void InputSystem::SetVirtualAxis(std::string_view name, float value) {
  auto it = axes_.find(name);
  if (it != axes_.end()) it->second.virtualValue = std::clamp(value, -1.0f, 1.0f);
}

void InputSystem::SetDeviceAxis(std::string_view name, float value) {
  auto it = axes_.find(name);
  if (it != axes_.end()) it->second.deviceValue = std::clamp(value, -1.0f, 1.0f);
}

void InputSystem::SetVirtualButton(std::string_view name, bool down) {
  auto it = buttons_.find(name);
  if (it != buttons_.end()) it->second.virtualLatch.Set(down);
}

void InputSystem::SetDeviceButton(std::string_view name, bool down) {
  auto it = buttons_.find(name);
  if (it != buttons_.end()) it->second.deviceLatch.Set(down);
}

void InputSystem::PointerDown(Vec2 screen, int id) {
  Pointer& p = pointers_[id];
  p.position = screen;
  p.latch.Set(true);
  if (id == 0) pointer_ = screen;
}

void InputSystem::PointerMove(Vec2 screen, int id) {
  Pointer& p = pointers_[id];
  // Gathered over all moves since the last frame, so a pointer that returns to where it started
  // still counts as moved.
  p.movedSince = p.movedSince || p.position != screen;
  p.position = screen;
  if (id == 0) pointer_ = screen;
}

void InputSystem::PointerUp(Vec2 screen, int id) {
  Pointer& p = pointers_[id];
  p.position = screen;
  // The entry stays in the map after release, because BeginFrame still has to report the up edge.
  p.latch.Set(false);
  if (id == 0) pointer_ = screen;
}

// Latches are released through Set, so whatever was held gives a normal up edge in the next frame.
// Axes have no edges and are reset at once.
void InputSystem::ReleaseAll() {
  for (Latch& key : keys_) key.Set(false);
  for (auto& [name, axis] : axes_) axis = {};
  for (auto& [name, button] : buttons_) {
    button.virtualLatch.Set(false);
    button.deviceLatch.Set(false);
  }
  for (auto& [id, pointer] : pointers_) pointer.latch.Set(false);
}

void InputSystem::BeginFrame() {
  for (Latch& key : keys_) key.Advance();
  for (auto& [name, button] : buttons_) {
    button.virtualLatch.Advance();
    button.deviceLatch.Advance();
  }
  touches_.clear();
  for (auto& [id, pointer] : pointers_) {
    pointer.latch.Advance();
    // Cleared before the skip below, so movement while hovering isn't carried over into a later
    // touch.
    bool moved = std::exchange(pointer.movedSince, false);
    if (!pointer.latch.held && !pointer.latch.down && !pointer.latch.up) continue;
    // The order sets priority: a pointer that went down and also moved since the last frame reads
    // Began, not Moved.
    Touch::Phase phase = pointer.latch.down ? Touch::Phase::Began
                         : pointer.latch.up ? Touch::Phase::Ended
                         : moved            ? Touch::Phase::Moved
                                            : Touch::Phase::Stationary;
    touches_.push_back({id, pointer.position, phase});
  }
}

// Lets virtual buttons set after BeginFrame show their edges in the same frame; keys, device
// buttons and pointers wait for the next one.
void InputSystem::SettleVirtualButtons() {
  for (auto& [name, button] : buttons_) button.virtualLatch.Settle();
}

// Clears the down edge alone, so later GetKeyDown and anyKeyDown calls in this frame miss the
// press while GetKey still sees the key held.
void InputSystem::UseKeyDown(KeyCode key) {
  if (key < KeyCode::Count) keys_[static_cast<size_t>(key)].down = false;
}

// Opposite keys cancel out: Right with Left gives 1 - 1 = 0. Right with D is still 1, as the pair
// counts once.
float InputSystem::KeyAxis(std::string_view name) const {
  auto held = [this](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
  if (name == "Horizontal") {
    return (held(KeyCode::RightArrow, KeyCode::D) ? 1.0f : 0.0f) - (held(KeyCode::LeftArrow, KeyCode::A) ? 1.0f : 0.0f);
  }
  if (name == "Vertical") {
    return (held(KeyCode::UpArrow, KeyCode::W) ? 1.0f : 0.0f) - (held(KeyCode::DownArrow, KeyCode::S) ? 1.0f : 0.0f);
  }
  return 0.0f;
}

float InputSystem::GetAxis(std::string_view name) const {
  // Summed, then clamped: 0.7 virtual with 0.6 device gives 1, and 0.7 with -0.2 gives 0.5.
  return std::clamp(GetVirtualAxis(name) + GetDeviceAxis(name), -1.0f, 1.0f);
}

float InputSystem::GetVirtualAxis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second.virtualValue;
}

float InputSystem::GetDeviceAxis(std::string_view name) const {
  auto it = axes_.find(name);
  // Keys count as part of the device source, so a stick at 0.4 with Right held reads 1.
  return it == axes_.end() ? 0.0f : std::clamp(it->second.deviceValue + KeyAxis(name), -1.0f, 1.0f);
}

const InputSystem::Button* InputSystem::FindButton(std::string_view name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : &it->second;
}

bool InputSystem::GetButton(std::string_view name) const {
  const Button* b = FindButton(name);
  return b && (b->virtualLatch.held || b->deviceLatch.held);
}

bool InputSystem::GetButtonDown(std::string_view name) const {
  const Button* b = FindButton(name);
  return b && (b->virtualLatch.down || b->deviceLatch.down);
}

bool InputSystem::GetButtonUp(std::string_view name) const {
  const Button* b = FindButton(name);
  // Either source's release counts, so this can be true while the other source still holds the
  // button.
  return b && (b->virtualLatch.up || b->deviceLatch.up);
}

bool InputSystem::GetKey(KeyCode key) const { return key < KeyCode::Count && keys_[static_cast<size_t>(key)].held; }
bool InputSystem::GetKeyDown(KeyCode key) const { return key < KeyCode::Count && keys_[static_cast<size_t>(key)].down; }
bool InputSystem::GetKeyUp(KeyCode key) const { return key < KeyCode::Count && keys_[static_cast<size_t>(key)].up; }

bool InputSystem::anyKeyDown() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const Latch& k) { return k.down; });
}

bool InputSystem::GetMouseButton(int button) const {
  // Button numbers are looked up as pointer ids, so button 0 answers for pointer 0. Using find
  // keeps a query for an unseen id from adding an entry.
  auto it = pointers_.find(button);
  return it != pointers_.end() && it->second.latch.held;
}

bool InputSystem::GetMouseButtonDown(int button) const {
  auto it = pointers_.find(button);
  return it != pointers_.end() && it->second.latch.down;
}

bool InputSystem::GetMouseButtonUp(int button) const {
  auto it = pointers_.find(button);
  return it != pointers_.end() && it->second.latch.up;
}

}  // namespace engine
