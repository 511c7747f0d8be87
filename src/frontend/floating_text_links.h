#pragma once
// FloatingTextLinks: where floating texts go on the screen. They live under the in-level
// menu's object (MenuManager.Instance); without one ShowText says so instead of putting a
// text outside every canvas. Tests point it at a canvas of their own.
#include <functional>

namespace engine {
class Transform;
}

namespace evacgame {

struct FloatingTextLinks {
  /// The in-level menu's transform, or nullptr when the scene has no in-level menu.
  std::function<engine::Transform*()> menuTransform = InLevelMenu;

  static engine::Transform* InLevelMenu();

  /// The links in use; a test may assign new ones and should restore FloatingTextLinks{} after.
  static FloatingTextLinks& Current();
};

}  // namespace evacgame
