/*
 * Gives a gun record its saved side: stock, unlocked flag, upgrade level and damage go through the
 * preferences under keys made from gunID, while the rest of the record comes through Fields.
 * Changing a gunID or a key word therefore leaves earlier saved values behind under the old keys.
 * Level and damage are stored separately; UpgradeCharacter moves both together, whereas a direct
 * CurrentUpgrade write leaves the damage as it was.
 */
#include "weapons/gun_type_id.h"

#include <algorithm>

#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/prefs/player_prefs.h"
#include "progress/prefs_key.h"

namespace evacgame {

using engine::PlayerPrefs;

namespace {
// The identifier follows the fixed word in the first two keys and precedes it in the others.
PrefsKey BulletKey(const std::string& id) { return {"gunID", id}; }
PrefsKey UnlockedKey(const std::string& id) { return {"isUnlocked", id}; }
PrefsKey UpgradeKey(const std::string& id) { return {id, "upgradeCurrent"}; }
PrefsKey DamageKey(const std::string& id) { return {id, "UpgradeRangeDamage"}; }
}  // namespace

// Only writes are capped: a stock saved under a larger maxBullet reads back uncapped until the
// next write.
int GunTypeID::bullet() const { return PlayerPrefs::GetInt(BulletKey(gunID), maxBullet); }
void GunTypeID::bullet(int value) { PlayerPrefs::SetInt(BulletKey(gunID), std::min(value, maxBullet)); }

// The default wins over the store, so writing false does not lock a gun with unlockDefault set.
bool GunTypeID::isUnlocked() const { return PlayerPrefs::GetInt(UnlockedKey(gunID), 0) == 1 || unlockDefault; }
void GunTypeID::isUnlocked(bool value) { PlayerPrefs::SetInt(UnlockedKey(gunID), value ? 1 : 0); }

int GunTypeID::CurrentUpgrade() const {
  const int stored = PlayerPrefs::GetInt(UpgradeKey(gunID), 0);
  // With 3 steps, a stored 2 reads as 2 and a stored 3 as -1; without steps a stored 0 already
  // reads as -1.
  return stored >= static_cast<int>(UpgradeSteps.size()) ? -1 : stored;
}
void GunTypeID::CurrentUpgrade(int value) { PlayerPrefs::SetInt(UpgradeKey(gunID), value); }

int GunTypeID::UpgradeRangeDamage() const {
  return PlayerPrefs::GetInt(DamageKey(gunID), UpgradeSteps.empty() ? 0 : UpgradeSteps.front().damage);
}
void GunTypeID::UpgradeRangeDamage(int value) { PlayerPrefs::SetInt(DamageKey(gunID), value); }

void GunTypeID::ResetBullet() { bullet(maxBullet); }

void GunTypeID::UpgradeCharacter() {
  // From -1 the next step is 0; from the last of 3 steps it is 3, which the test below refuses. No
  // coins are taken here.
  const int next = CurrentUpgrade() + 1;
  // A stored level below -1 would otherwise index before the first step.
  if (next < 0 || next >= static_cast<int>(UpgradeSteps.size())) {
    engine::Log::Error("GunTypeID '" + gunID + "': no upgrade step " + std::to_string(next));
    return;
  }
  CurrentUpgrade(next);
  UpgradeRangeDamage(UpgradeSteps[static_cast<size_t>(next)].damage);
}

void GunTypeID::Start() {
  if (UpgradeSteps.empty()) engine::Log::Error("GunTypeID '" + gunID + "' has no upgrade steps; its damage reads as 0");
}

void GunTypeID::Fields(engine::FieldVisitor& v) {
  v("unlockDefault", unlockDefault);
  v("gunType", gunType);
  v("gunID", gunID);
  v("icon", icon);
  v("unlockPrice", unlockPrice);
  v("animatorOverride", animatorOverride);
  v("maxBullet", maxBullet);
  v("shootingMethob", shootingMethob);
  v("minPercentAffect", minPercentAffect);
  v("rate", rate);
  v("reloadTime", reloadTime);
  v("accuracy", accuracy);
  v("shellFX", shellFX);
  v("shellPoint", shellPoint);
  v("soundFire", soundFire);
  v("soundFireVolume", soundFireVolume);
  v("shellSound", shellSound);
  v("shellSoundVolume", shellSoundVolume);
  v("reloadSound", reloadSound);
  v("reloadSoundVolume", reloadSoundVolume);
  v("reloadPerShoot", reloadPerShoot);
  v("dualShot", dualShot);
  v("fireSecondGunDelay", fireSecondGunDelay);
  v("maxBulletPerShoot", maxBulletPerShoot);
  v("muzzleTracerFX", muzzleTracerFX);
  v("muzzleFX", muzzleFX);
  v("UpgradeSteps", UpgradeSteps);
}

}  // namespace evacgame
