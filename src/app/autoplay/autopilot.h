#pragma once
// Autopilot: a careful player of one level, deciding from what it sees (a PlayerView) what
// its thumbs do next. It lines up with the nearest enemy and fires, steps back from one that
// came too close (further from the big ones, whose blows reach further), throws a grenade
// into a crowd, calls a rocket strike when the screen fills or a giant comes, arms a zone
// under a crowd, picks up what lies on its way, waits where there is room while the screen
// is held for a wave, and walks on to the helicopter when the street is clear.
//
// Like a player it takes a moment to react: a choice holds for a few frames before the next
// look, that moment and its aim vary a little from its own stream of chance, and so it
// loses now and then. Its stream is seeded once, so a run replays exactly.
#include <optional>

#include "app/autoplay/player_view.h"
#include "platform/math/vec2.h"
#include "platform/time/random_stream.h"

namespace evacapp {

class Autopilot {
 public:
  /// What the thumbs do this frame. Presses (grenade, rocket, next gun, a tap) are single
  /// presses; stick and fire are held while set.
  struct Hands {
    float stickX = 0.0f;
    float stickY = 0.0f;
    bool fire = false;
    bool grenade = false;
    bool rocket = false;
    bool nextGun = false;
    std::optional<engine::Vec2> tap;  ///< screen pixels
  };

  explicit Autopilot(std::uint64_t seed) : chance_(seed) {}

  /// The hands for the frame the view shows.
  Hands Decide(const PlayerView& view);
  /// Forgets the level played so far, for the next one in the same run.
  void NewLevel();

 private:
  /// One choice and how many frames it holds.
  struct Move {
    Hands hands;
    int frames = 1;
  };

  Move Choose(const PlayerView& view);
  std::optional<Move> SupportStrike(const PlayerView& view);
  std::optional<Move> ZonePick(const PlayerView& view);
  std::optional<Move> Fight(const PlayerView& view);
  std::optional<Move> Gather(const PlayerView& view);
  Move Advance(const PlayerView& view);
  std::optional<Move> Tap(const std::optional<engine::Vec2>& where, int waitFrames);
  void WatchTheScreen(const PlayerView& view);
  int ReactionFrames();

  engine::RandomStream chance_;
  int frame_ = 0;
  Move held_;
  int heldUntil_ = 0;
  int lastGrenade_ = -10000;
  int lastRocket_ = -10000;
  int lastZone_ = -10000;
  int lastTap_ = -10000;
  int seenButtonSince_ = -1;
  float lastViewLeft_ = 0.0f;
  int viewStillFor_ = 0;     ///< frames the view has not scrolled
  bool screenHeld_ = false;  ///< the view stopped scrolling with the soldier at its right edge
  float aimSlack_ = 0.25f;
};

}  // namespace evacapp
