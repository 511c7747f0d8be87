/*
 * Runs a shooting range for one gun. Awake puts the gun named by RangeTrial into the carried list,
 * Start begins the game, and each Update counts the rounds spent, resets the stock and rewrites
 * the labels. Rounds spent and reported hits go into two separate meters stamped with game time,
 * from which the measured rate and damage are read. Back leaves for the home scene.
 */
#include "progress/firing_range.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_manager.h"
#include "core/menu_manager.h"
#include "frontend/sound_manager.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "player/player_controller.h"
#include "progress/range_trial.h"
#include "weapons/gun_manager.h"

namespace evacgame {

namespace {
engine::Ref<FiringRange> instance;

constexpr const char* kHomeScene = "Menu";

// Matches by id text and returns the first hit; empty references in the catalogue are skipped.
GunTypeID* CatalogueGun(const GunManager& guns, const std::string& id) {
  for (const engine::Ref<GunTypeID>& ref : guns.listGun) {
    if (GunTypeID* gun = ref.Get(); gun && gun->gunID == id) return gun;
  }
  return nullptr;
}

GunTypeID* GunInHand() {
  PlayerController* soldier = GameManager::RegisteredSoldier();
  return soldier ? soldier->gunTypeID.Get() : nullptr;
}

// A label left unset is passed over, so a scene may show only some of the figures.
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->SetText(text);
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The lowest roll of a pellet, as the shot truncates it.
int LowestDamage(const GunTypeID& gun) {
  // With minPercentAffect 90 and full damage 35 the product is 31.5, shown as 31.
  const float full = static_cast<float>(gun.UpgradeRangeDamage());
  return static_cast<int>(std::trunc(static_cast<float>(gun.minPercentAffect) * 0.01f * full));
}

std::string DamageText(const GunTypeID& gun) {
  std::string text = "伤害 " + std::to_string(LowestDamage(gun)) + "-" + std::to_string(gun.UpgradeRangeDamage());
  // The second volley fires as many pellets as the first, so 6 per shot with dualShot reads as 12.
  const int pellets = gun.maxBulletPerShoot * (gun.dualShot ? 2 : 1);
  if (pellets > 1) text += " ×" + std::to_string(pellets);
  return text;
}
// A pump or bolt action waits out its reload pause after every shot, whatever its rate.
std::string RateText(const GunTypeID& gun) {
  // With rate 0.2 and reloadTime 0.5, a gun that reloads per shot shows 2.0 a second, any other
  // 5.0. A period of zero takes the separate text instead of dividing by it.
  const float period = gun.reloadPerShoot ? std::max(gun.rate, gun.reloadTime) : gun.rate;
  return period > 0.0f ? "射速 " + OneDecimal(1.0 / period) + " 发/秒" : "射速 每帧一发";
}
}  // namespace

FiringRange* FiringRange::Instance() { return instance.Get(); }

void FiringRange::Awake() {
  instance = this;
  PutTrialGunInHand();
}

// Before the soldier starts, so the gun he takes is the one on trial.
void FiringRange::PutTrialGunInHand() const {
  GunManager* guns = GunManager::Instance();
  if (!guns) {
    engine::Log::Error("FiringRange: there is no gun manager to take the gun on trial from");
    return;
  }
  // No id means no trial was asked for: the soldier keeps his own guns and nothing is logged.
  if (RangeTrial::gunID.empty()) return;
  GunTypeID* gun = CatalogueGun(*guns, RangeTrial::gunID);
  if (!gun) {
    engine::Log::Error("FiringRange: the gun on trial '" + RangeTrial::gunID +
                       "' is not in the catalogue; the soldier keeps his own");
    return;
  }
  guns->ResetPlayerCarryGun();
  // Overwrites the list after the reset, so the trial gun is its only entry whatever the reset
  // left there.
  guns->listGunPicked.assign(1, engine::Ref<GunTypeID>(gun));
}

void FiringRange::Start() {
  if (GameManager* hub = GameManager::Instance()) {
    hub->StartGame();
  } else {
    engine::Log::Error("FiringRange: there is no GameManager in the scene; the soldier cannot fire");
  }
}

void FiringRange::Update() {
  if (GunTypeID* gun = GunInHand()) {
    Refill(*gun);
    ShowGun(*gun);
  }
  ShowFigures();
}

void FiringRange::Refill(GunTypeID& gun) {
  const int used = gun.maxBullet - gun.bullet();
  if (used <= 0) return;
  // Counts rounds, not pellets: a stock of 29 out of 30 adds one, even for a dual shot, whose
  // second volley takes no round. The reset has to follow, or the same round would be counted
  // again next frame.
  shots.Add(engine::Time::time(), used);
  gun.ResetBullet();
}

void FiringRange::ShowGun(const GunTypeID& gun) const {
  // The trial's display name is used only while that very gun is in hand; otherwise the id is
  // shown.
  const bool onTrial = gun.gunID == RangeTrial::gunID && !RangeTrial::gunName.empty();
  SetText(gunNameTxt, onTrial ? RangeTrial::gunName : gun.gunID);
  // The upgrade index starts at zero, so index 0 of 5 steps reads 1/5.
  SetText(levelTxt, "等级 " + std::to_string(gun.CurrentUpgrade() + 1) + "/" + std::to_string(gun.UpgradeSteps.size()));
  SetText(damageTxt, DamageText(gun));
  SetText(rateTxt, RateText(gun));
  if (engine::Image* icon = gunIcon.Get()) icon->sprite = gun.icon;
}

void FiringRange::ShowFigures() {
  SetText(measuredTxt, "实测 " + OneDecimal(ShotsPerSecond()) + " 发/秒");
  SetText(dpsTxt, "每秒伤害 " + std::to_string(std::llround(DamagePerSecond())));
}

double FiringRange::ShotsPerSecond() { return shots.PerSecond(engine::Time::time()); }

double FiringRange::DamagePerSecond() { return damage.PerSecond(engine::Time::time()); }

// Stamped with the same clock that DamagePerSecond reads, so hits and readings line up.
void FiringRange::AddHit(float amount) { damage.Add(engine::Time::time(), amount); }

void FiringRange::Back() {
  RangeTrial::ReturnToShop();
  if (MenuManager* menu = MenuManager::Instance()) {
    menu->LoadHomeMenuScene();
    // Leaves here so that the fallback below does not load a scene a second time.
    return;
  }
  SoundManager::Click();
  engine::SceneManager::LoadScene(kHomeScene);
}

void FiringRange::Fields(engine::FieldVisitor& v) {
  v("gunNameTxt", gunNameTxt);
  v("levelTxt", levelTxt);
  v("damageTxt", damageTxt);
  v("rateTxt", rateTxt);
  v("measuredTxt", measuredTxt);
  v("dpsTxt", dpsTxt);
  v("gunIcon", gunIcon);
}

}  // namespace evacgame
