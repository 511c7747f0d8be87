#pragma once
// Device keys by the names the automation interface and the apps use.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Escape,
  Space,
  Return,
  Backspace,
  Tab,
  LeftControl,
  RightControl,
  LeftShift,
  RightShift,
  LeftAlt,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  Count
};

/// "A".."Z", "0".."9", "F1".."F12", "Escape", "Space", ... ; nothing for an unknown name.
std::optional<KeyCode> KeyFromName(std::string_view name);
std::string KeyName(KeyCode key);

}  // namespace engine
