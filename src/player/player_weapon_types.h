#pragma once
// The soldier's handling states, stored and written in content as their numbers.

namespace evacgame {

/// What the soldier holds: the melee weapon or the gun in hand.
enum class WEAPON_STATE { MELEE = 0, GUN = 1 };

/// The gun's handling. A shot needs AVAILABLE; the soldier's own code sets only AVAILABLE
/// and RELOADING, the other two are for animation events (PlayerController::SetState).
enum class GunHandlerState { AVAILABLE = 0, SWAPPING = 1, RELOADING = 2, EMPTY = 3 };

}  // namespace evacgame
