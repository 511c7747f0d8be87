#pragma once
// The state of a running level, as the hub holds it and every frame-driven part tests it.

namespace evacgame {

enum class GameState {
  Menu = 0,      ///< the mission panel is up, play has not begun
  Playing = 1,   ///< the only state in which frame-driven level parts act
  GameOver = 2,  ///< the level is lost
  Success = 3,   ///< the level is won (set on boarding, before the victory broadcast)
  Pause = 4,     ///< the pause panel is up
};

}  // namespace evacgame
