#include "app/autoplay/autopilot.h"

#include <algorithm>
#include <cmath>

namespace evacapp {
namespace {

using Foe = PlayerView::Foe;

constexpr float kWalkSpeed = 4.5f;    // the soldier's walk, units per second
constexpr float kReach = 7.5f;        // fire at enemies this close
constexpr float kCloseBlow = 1.5f;    // an enemy of a soldier's size this close is about to strike
constexpr float kManHeight = 1.8f;    // the height of a soldier-sized figure
constexpr float kHeavyHeight = 2.0f;  // taller than this hits harder and takes more shots
constexpr float kGiantHeight = 3.0f;  // a boss: worth a rocket strike on sight
constexpr int kCrowd = 4;             // this many on screen are worth a rocket strike
constexpr int kRocketEvery = 240;     // frames: let one strike land before paying for the next
constexpr int kGrenadeEvery = 300;
constexpr int kZoneEvery = 300;
constexpr int kZoneCrowd = 3;
constexpr float kDodgeChance = 0.4f;  // of stepping out of an aimed shot's line
constexpr float kEdge = 0.5f;         // the soldier stops this far inside the view
// Learnt from meeting them: one that bursts when it dies close by.
constexpr const char* kBurster = "Bloater";

bool Heavy(const Foe& foe) { return foe.size.y > kHeavyHeight || foe.kind.starts_with(kBurster); }

// Bigger figures reach further with their blows, and one already swinging reaches a
// little further still by the time it lands.
float KeepOff(const Foe& foe) {
  const float reach =
      foe.kind.starts_with(kBurster) ? 2.3f : kCloseBlow + std::max(0.0f, foe.size.y - kManHeight) * 1.8f;
  return foe.windingUp && !foe.shoots ? reach * 1.3f : reach;
}

float Toward(float from, float to) { return to > from ? 1.0f : -1.0f; }

int FramesToWalk(float distance, int most) {
  return std::clamp(static_cast<int>(std::lround(distance / kWalkSpeed * 60.0f)), 2, std::max(2, most));
}

}  // namespace

void Autopilot::NewLevel() {
  frame_ = 0;
  held_ = {};
  heldUntil_ = 0;
  lastGrenade_ = lastRocket_ = lastZone_ = lastTap_ = -10000;
  seenButtonSince_ = -1;
  viewStillFor_ = 0;
  screenHeld_ = false;
}

int Autopilot::ReactionFrames() { return chance_.Range(5, 12); }

Autopilot::Hands Autopilot::Decide(const PlayerView& view) {
  ++frame_;
  WatchTheScreen(view);
  if (view.panel == PlayerView::Panel::Mission) {
    if (auto press = Tap(view.startButton, 40)) return press->hands;
    return {};
  }
  if (view.panel != PlayerView::Panel::Playing || !view.hasSoldier) return {};
  if (frame_ < heldUntil_) {
    Hands hands = held_.hands;
    hands.grenade = hands.rocket = hands.nextGun = false;
    hands.tap.reset();
    return hands;
  }
  aimSlack_ = chance_.Range(0.18f, 0.32f);
  held_ = Choose(view);
  heldUntil_ = frame_ + std::min(held_.frames, ReactionFrames());
  if (held_.hands.grenade) lastGrenade_ = frame_;
  if (held_.hands.rocket) lastRocket_ = frame_;
  return held_.hands;
}

// A button is pressed once it has been in sight a moment, and not again right away.
std::optional<Autopilot::Move> Autopilot::Tap(const std::optional<engine::Vec2>& where, int waitFrames) {
  if (!where) {
    seenButtonSince_ = -1;
    return std::nullopt;
  }
  if (seenButtonSince_ < 0) seenButtonSince_ = frame_;
  if (frame_ - seenButtonSince_ < waitFrames || frame_ - lastTap_ < waitFrames) return std::nullopt;
  lastTap_ = frame_;
  Move press;
  press.hands.tap = where;
  return press;
}

void Autopilot::WatchTheScreen(const PlayerView& view) {
  viewStillFor_ = std::fabs(view.viewLeft - lastViewLeft_) < 1e-3f ? viewStillFor_ + 1 : 0;
  lastViewLeft_ = view.viewLeft;
  if (viewStillFor_ == 0) screenHeld_ = false;
  if (viewStillFor_ > 10 && view.hasSoldier && view.soldier.x > view.viewRight - kEdge - 0.3f) screenHeld_ = true;
}

Autopilot::Move Autopilot::Choose(const PlayerView& view) {
  if (view.ammo <= 0) {
    Move swap;
    swap.hands.nextGun = true;
    return swap;
  }
  if (auto strike = SupportStrike(view)) return *strike;
  if (auto zone = ZonePick(view)) return *zone;
  if (auto fight = Fight(view)) return *fight;
  if (auto gather = Gather(view)) return *gather;
  return Advance(view);
}

std::optional<Autopilot::Move> Autopilot::SupportStrike(const PlayerView& view) {
  const bool giant =
      std::any_of(view.foes.begin(), view.foes.end(), [](const Foe& foe) { return foe.size.y > kGiantHeight; });
  const bool crowded = static_cast<int>(view.foes.size()) >= kCrowd;
  if (!(crowded || giant) || view.rocketPrice <= 0 || view.coins < view.rocketPrice) return std::nullopt;
  if (frame_ - lastRocket_ <= kRocketEvery) return std::nullopt;
  Move strike;
  strike.hands.rocket = true;
  strike.frames = 2;
  return strike;
}

// A zone button arms the zones; then one of them is tapped: the one under most enemies.
std::optional<Autopilot::Move> Autopilot::ZonePick(const PlayerView& view) {
  if (!view.zones.empty()) {
    const PlayerView::Thing* best = nullptr;
    size_t most = 0;
    for (const PlayerView::Thing& zone : view.zones) {
      const size_t inside = std::count_if(view.foes.begin(), view.foes.end(), [&](const Foe& foe) {
        return foe.at.x >= zone.low.x && foe.at.x <= zone.low.x + zone.size.x;
      });
      if (!best || inside > most) {
        best = &zone;
        most = inside;
      }
    }
    Move pick;
    pick.hands.tap = view.ScreenPoint({best->low.x + best->size.x / 2, best->low.y + best->size.y / 2});
    pick.frames = 10;
    return pick;
  }
  if (static_cast<int>(view.foes.size()) < kZoneCrowd || frame_ - lastZone_ <= kZoneEvery) return std::nullopt;
  for (const PlayerView::ScreenButton& button : view.zoneButtons) {
    if (!button.ready) continue;
    lastZone_ = frame_;
    Move arm;
    arm.hands.tap = button.centre;
    arm.frames = 10;
    return arm;
  }
  return std::nullopt;
}

std::optional<Autopilot::Move> Autopilot::Fight(const PlayerView& view) {
  const float sx = view.soldier.x;
  const float sy = view.soldier.y;
  std::vector<const Foe*> near;
  for (const Foe& foe : view.foes) {
    if (std::fabs(foe.at.x - sx) < kReach) near.push_back(&foe);
  }
  if (near.empty()) return std::nullopt;
  std::sort(near.begin(), near.end(),
            [sx](const Foe* a, const Foe* b) { return std::fabs(a->at.x - sx) < std::fabs(b->at.x - sx); });
  const Foe& foe = *near.front();
  const float ex = foe.at.x;
  const float ey = foe.at.y;
  const float side = Toward(sx, ex);
  const float left = view.viewLeft + kEdge;
  const float right = view.viewRight - kEdge;
  const int think = 30;
  Move move;
  if (std::fabs(ex - sx) < KeepOff(foe)) {
    // Step back from the blow when there is room behind; with none, slip up or down the
    // street out of its reach, away from it.
    const float room = side > 0 ? sx - left : right - sx;
    const bool behind = std::any_of(near.begin(), near.end(), [&](const Foe* other) {
      return (other->at.x - sx) * side < 0 && std::fabs(other->at.x - sx) < 3.0f;
    });
    if (room > 2.0f && !behind) {
      move.hands.stickX = -side;
      move.frames = think / 2;
      return move;
    }
    const bool up = std::fabs(ey - sy) > 0.1f ? ey < sy : sy < (view.streetTop + view.streetBottom) / 2;
    if ((up && sy < view.streetTop - 1.0f) || (!up && sy > view.streetBottom + 1.0f)) {
      move.hands.stickX = room > 0.5f ? -side : 0.0f;
      move.hands.stickY = up ? 1.0f : -1.0f;
      move.frames = think / 2;
      return move;
    }
  }
  // One taking aim down the same line: now and then a step off it, out of the shot.
  if (foe.shoots && foe.windingUp && std::fabs(ey - sy) < 0.3f && std::fabs(ex - sx) > 3.0f &&
      chance_.Value() < kDodgeChance) {
    const bool up = sy < (view.streetTop + view.streetBottom) / 2;
    move.hands.stickY = up ? 1.0f : -1.0f;
    move.frames = 12;
    return move;
  }
  // The shot flies along the soldier's feet line: an enemy stands in it when its feet are
  // close to his.
  if (std::fabs(ey - sy) > aimSlack_) {
    move.hands.stickY = Toward(sy, ey);
    move.frames = FramesToWalk(std::fabs(ey - sy), think);
    return move;
  }
  move.frames = think;
  if (std::fabs(ex - sx) < 0.5f) {
    move.hands.fire = true;  // on top of him: the shot starts behind the muzzle, but still hits
    move.frames = think / 2;
    return move;
  }
  if ((side > 0) != view.facingRight) {
    // Pressed against the edge of the view he cannot turn toward it: a step off first.
    const bool pressed = (side > 0 && sx >= right - 0.2f) || (side < 0 && sx <= left + 0.2f);
    move.hands.stickX = pressed ? -side : side;
    move.frames = pressed ? 8 : 2;
    return move;
  }
  // A grenade lands about 4 units ahead: worth one when two stand there, or one big one.
  int crowd = 0;
  for (const Foe* other : near) {
    const float ahead = (other->at.x - sx) * side;
    if (ahead > 2.5f && ahead < 5.5f) crowd += Heavy(*other) && std::fabs(other->at.y - sy) < 0.5f ? 3 : 1;
  }
  move.hands.fire = true;
  move.hands.grenade =
      crowd >= 2 && view.grenadePrice > 0 && view.coins >= view.grenadePrice && frame_ - lastGrenade_ > kGrenadeEvery;
  return move;
}

// What lies on the way is worth a few steps when no enemy is near.
std::optional<Autopilot::Move> Autopilot::Gather(const PlayerView& view) {
  const float sx = view.soldier.x;
  const float sy = view.soldier.y;
  const PlayerView::Thing* best = nullptr;
  float bestCost = 0.0f;
  for (const PlayerView::Thing& pickup : view.pickups) {
    const bool reachable = pickup.at.x > view.viewLeft + kEdge && pickup.at.x < view.viewRight - kEdge &&
                           pickup.at.y <= view.streetTop + 0.3f && pickup.at.y >= view.streetBottom - 0.3f;
    if (!reachable || pickup.at.x < sx - 4.0f || pickup.at.x > sx + 10.0f) continue;
    const float cost = std::fabs(pickup.at.x - sx) + std::fabs(pickup.at.y - sy);
    if (!best || cost < bestCost) {
      best = &pickup;
      bestCost = cost;
    }
  }
  if (!best) return std::nullopt;
  Move move;
  const float dx = best->at.x - sx;
  const float dy = best->at.y - sy;
  move.hands.stickX = std::fabs(dx) < 0.2f ? 0.0f : Toward(sx, best->at.x);
  move.hands.stickY = std::fabs(dy) < 0.2f ? 0.0f : Toward(sy, best->at.y);
  move.frames = FramesToWalk(std::max(std::fabs(dx), std::fabs(dy)), 30);
  return move;
}

Autopilot::Move Autopilot::Advance(const PlayerView& view) {
  const float sx = view.soldier.x;
  const float sy = view.soldier.y;
  Move move;
  move.frames = 30;
  // One firing from beyond reach (a gunner down the street): close in on him, but wait for
  // the big ones where there is room to back away.
  const Foe* shooter = nullptr;
  for (const Foe& foe : view.foes) {
    if (Heavy(foe)) continue;
    if (!shooter || std::fabs(foe.at.x - sx) < std::fabs(shooter->at.x - sx)) shooter = &foe;
  }
  if (shooter) {
    move.hands.stickX = Toward(sx, shooter->at.x);
    move.frames = 15;
    return move;
  }
  if (view.helicopter && view.foes.empty()) {
    move.hands.stickX = Toward(sx, view.helicopter->at.x);
    move.hands.stickY = std::fabs(view.helicopter->at.y - sy) < 0.3f ? 0.0f : Toward(sy, view.helicopter->at.y);
    return move;
  }
  // The arrow at the screen's edge shows the way to a helicopter out of sight.
  if (view.foes.empty() && view.helicopterArrow != 0) {
    move.hands.stickX = static_cast<float>(view.helicopterArrow);
    return move;
  }
  // The girl keeps up at her own pace: wait for her.
  if (view.girl && view.girl->at.x < sx - 4.0f) return move;
  // The screen stops scrolling while a wave is on: wait where there is room to back away,
  // in its middle or, with a big one coming, at the side away from it; now and then try
  // whether the way on is open again.
  if (screenHeld_) {
    float hold = (view.viewLeft + view.viewRight) / 2;
    if (!view.foes.empty()) {
      hold = view.foes.front().at.x > sx ? view.viewLeft + kEdge + 3.0f : view.viewRight - kEdge - 3.0f;
    } else if (frame_ % 180 >= 120) {
      move.hands.stickX = 1.0f;
      return move;
    }
    if (std::fabs(hold - sx) > 1.0f) move.hands.stickX = Toward(sx, hold);
    return move;
  }
  if (!view.foes.empty()) return move;  // they are on their way: hold the line
  move.hands.stickX = 1.0f;
  return move;
}

}  // namespace evacapp
