#pragma once
// FloatingTextLinks: where floating texts go on the screen. They live under the in-level
// menu's object (MenuManager.Instance), which belongs to the in-level menus. Until that
// menu is part of the build the link finds none and ShowText says so instead of putting
// a text outside every canvas; tests point it at a canvas of their own.
#include <functional>

namespace engine {
class Transform;
}

namespace evacgame {

struct FloatingTextLinks {
  /// The in-level menu's transform, or nullptr when the scene has no in-level menu.
  std::function<engine::Transform*()> menuTransform = [] { return nullptr; };

  /// The links in use; a test may assign new ones and should restore FloatingTextLinks{} after.
  static FloatingTextLinks& Current();
};

}  // namespace evacgame
