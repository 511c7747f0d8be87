/*
 * Builds a snapshot of one frame by reading the camera, the menus, the play display and the
 * world's objects into plain values. Capture starts from a default view and fills it in steps, and
 * a step that finds nothing leaves the defaults standing. World objects are measured by their
 * largest sprite and kept only if that box overlaps the camera's rectangle, so the camera has to
 * be read before them. Buttons and bars are reduced to a centre point and a fraction, and
 * ScreenPoint turns world places into pixels for input.
 */
#include "app/autoplay/player_view.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/menu_manager.h"
#include "core/menu_victory.h"
#include "enemies/barrel.h"
#include "enemies/smart_enemy_grounded.h"
#include "objectives/babe_follower.h"
#include "objectives/helicopter_ui.h"
#include "objectives/hellicopter_finish_point.h"
#include "objectives/mission_manager.h"
#include "objectives/the_fortrest.h"
#include "platform/object/game_object.h"
#include "platform/object/world.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "player/player_controller.h"
#include "progress/global_value.h"
#include "progress/i_can_collect.h"
#include "weapons/affect_zone.h"
#include "weapons/affect_zone_button.h"
#include "weapons/grenade.h"
#include "weapons/grenade_btn.h"
#include "weapons/gun_type_id.h"
#include "weapons/projectile.h"
#include "weapons/rocket_btn.h"

namespace evacapp {
namespace {

// The picture of an object: its largest sprite, scaled as drawn; a unit box about its place
// when it draws nothing of its own (a trigger zone), so it still has one.
PlayerView::Thing ThingOf(const engine::GameObject& object) {
  const engine::Vec3 at = object.transform()->position();
  PlayerView::Thing thing{object.name(), {at.x, at.y}, {1.0f, 1.0f}, {at.x - 0.5f, at.y - 0.5f}};
  float largest = 0.0f;
  for (const engine::SpriteRenderer* renderer : object.GetComponentsInChildren<engine::SpriteRenderer>()) {
    const engine::Sprite* sprite = renderer->sprite.get();
    // Disabled renderers draw nothing, so they must not decide the box.
    if (!sprite || !renderer->enabled()) continue;
    const engine::Vec3 scale = renderer->gameObject()->transform()->lossyScale();
    const engine::Vec2 size{sprite->worldSize().x * std::fabs(scale.x), sprite->worldSize().y * std::fabs(scale.y)};
    // The comparison is strict from 0, so a sprite scaled to no area never replaces the unit box,
    // and of two equal sprites the first stays.
    if (size.x * size.y <= largest) continue;
    largest = size.x * size.y;
    const engine::Transform& placed = *renderer->gameObject()->transform();
    const engine::Vec3 pivot = placed.position();
    // A yaw of 180, a negative x scale and flipX each mirror the picture about its pivot.
    const bool turned = std::fabs(std::fabs(placed.eulerAngles().y) - 180.0f) < 1.0f;
    // Two mirrorings cancel out: flipX with a yaw of 180 and a positive scale gives true != (true
    // != false), which is false, so the picture counts as unmirrored.
    const bool mirrored = renderer->flipX != (turned != (scale.x < 0.0f));
    // With pivot.x 0.25 and a width of 2, the left edge lies 0.5 left of the pivot, or 1.5 when
    // mirrored.
    const float leftOfPivot = mirrored ? 1.0f - sprite->pivot.x : sprite->pivot.x;
    thing.size = size;
    thing.low = {pivot.x - leftOfPivot * size.x, pivot.y - sprite->pivot.y * size.y};
  }
  return thing;
}

// A bar's fill shows the fraction as its horizontal scale.
float BarFraction(const evacgame::HealthBarEnemyNew* bar) {
  // A missing bar reads as full, so a character without one never looks hurt.
  if (!bar || !bar->healthBar) return 1.0f;
  return std::clamp(std::fabs(bar->healthBar->localScale().x), 0.0f, 1.0f);
}

// A button that is hidden or has no rectangle gives no point, so a caller cannot aim at something
// that is not on the screen.
std::optional<engine::Vec2> ButtonCentre(const engine::GameObject* button) {
  if (!button || !button->activeInHierarchy()) return std::nullopt;
  const engine::UiRect* rect = button->GetComponent<engine::UiRect>();
  if (!rect) return std::nullopt;
  return engine::Vec2{rect->rect().x + rect->rect().width / 2, rect->rect().y + rect->rect().height / 2};
}

constexpr const char* kStartButton = "StartButton";

bool Shows(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

// Two boxes overlap when neither lies wholly to one side of the other; touching edges count as in
// view. The test reads the view bounds, which SeeCamera must have set.
bool PlayerView::InView(const Thing& thing) const {
  return thing.low.x + thing.size.x >= viewLeft && thing.low.x <= viewRight &&
         thing.low.y + thing.size.y >= viewBottom && thing.low.y <= viewTop;
}

// World y grows upward and screen y downward, hence viewTop - world.y. With a view from -8 to 8 on
// a screen 1600 wide, x = 4 lands at 12 / 16 * 1600 = 1200. The floor of 1e-3 prevents a division
// by zero when no camera has set the bounds.
engine::Vec2 PlayerView::ScreenPoint(engine::Vec2 world) const {
  const float width = std::max(viewRight - viewLeft, 1e-3f);
  const float height = std::max(viewTop - viewBottom, 1e-3f);
  return {(world.x - viewLeft) / width * screenWidth, (viewTop - world.y) / height * screenHeight};
}

// The order matters: SeeObjectives and SeeWorld test against the bounds from SeeCamera, and SeeHud
// looks for the next button only after SeePanels has found the victory panel.
PlayerView PlayerView::Capture(const engine::World& world) {
  PlayerView view;
  view.SeeCamera();
  view.SeePanels();
  view.SeeHud(world);
  view.SeeSoldier();
  view.SeeObjectives();
  view.SeeWorld(world);
  return view;
}

void PlayerView::SeeCamera() {
  const engine::Camera* camera = engine::Camera::main();
  // Without a main camera the view stays the single point 0, 0 and the screen size stays 0.
  if (!camera) return;
  const engine::Vec3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
  const engine::Vec3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
  viewLeft = low.x;
  viewBottom = low.y;
  viewRight = high.x;
  viewTop = high.y;
  screenWidth = static_cast<float>(engine::Screen::width());
  screenHeight = static_cast<float>(engine::Screen::height());
}

void PlayerView::SeePanels() {
  const evacgame::MenuManager* menus = evacgame::MenuManager::Instance();
  if (!menus) return;
  // Panels can be active together, so the first match wins: a result outranks the pause and
  // mission panels, and the play display counts only when none of the others shows.
  if (Shows(menus->VictotyUI)) {
    panel = Panel::Won;
  } else if (Shows(menus->FailUI)) {
    panel = Panel::Lost;
  } else if (Shows(menus->PauseUI)) {
    panel = Panel::Paused;
  } else if (Shows(menus->MissionInfor)) {
    panel = Panel::Mission;
    for (const engine::UiRect* part : menus->MissionInfor->GetComponentsInChildren<engine::UiRect>()) {
      // The button is found by its object name, so renaming it in the content would leave
      // startButton empty.
      if (part->gameObject()->name() == kStartButton) startButton = ButtonCentre(part->gameObject());
    }
  } else if (Shows(menus->UI)) {
    panel = Panel::Playing;
  }
}

void PlayerView::SeeHud(const engine::World& world) {
  coins = evacgame::GlobalValue::SavedCoins();
  // With no such button the price stays 0, which therefore does not mean free; with several, the
  // last one read stands. Rocket prices follow the same rule.
  for (const evacgame::GrenadeBtn* button : world.FindObjectsOfType<evacgame::GrenadeBtn>()) {
    grenadePrice = button->Price();
  }
  for (const evacgame::RocketBtn* button : world.FindObjectsOfType<evacgame::RocketBtn>()) {
    rocketPrice = button->Price();
  }
  if (const evacgame::PlayerController* hero = evacgame::GameManager::RegisteredSoldier()) {
    // Without a soldier or a gun in hand, ammo stays 0 and automaticGun false.
    if (const evacgame::GunTypeID* gun = hero->gunTypeID.Get()) {
      ammo = gun->bullet();
      automaticGun = gun->shootingMethob == evacgame::ShootingMethob::AutoShoot;
    }
  }
  if (const auto* arrows = world.FindObjectOfType<evacgame::HelicopterUI>()) {
    if (Shows(arrows->helicopterLeft)) helicopterArrow = -1;
    // Should both arrows show, the right one wins because it is read last.
    if (Shows(arrows->helicopterRight)) helicopterArrow = 1;
  }
  if (const auto* missions = world.FindObjectOfType<evacgame::MissionManager>()) {
    if (const engine::Text* line = missions->missionTxt.Get()) mission = line->text();
  }
  for (const evacgame::AffectZoneButton* button : world.FindObjectsOfType<evacgame::AffectZoneButton>()) {
    // A zone button that is visible but cannot be used yet is still listed, with ready false.
    if (auto centre = ButtonCentre(button->gameObject())) zoneButtons.push_back({*centre, button->CanUse()});
  }
  if (panel == Panel::Won) {
    if (const auto* result = world.FindObjectOfType<evacgame::Menu_Victory>())
      nextButton = ButtonCentre(result->Next.Get());
  }
}

void PlayerView::SeeSoldier() {
  const evacgame::PlayerController* hero = evacgame::GameManager::RegisteredSoldier();
  // On this return hasSoldier stays false while health still reads 1 and the street limits keep
  // their defaults, so hasSoldier has to be checked before the soldier's place or bar is used.
  if (!hero || !hero->gameObject()->activeInHierarchy()) return;
  hasSoldier = true;
  const engine::Vec3 at = hero->transform()->position();
  soldier = {at.x, at.y};
  facingRight = hero->isFacingRight();
  health = BarFraction(hero->healthBar.Get());
  streetTop = hero->limitAbovePos;
  streetBottom = hero->limitBelowPos;
}

void PlayerView::SeeObjectives() {
  if (const evacgame::HellicopterFinishPoint* ride = evacgame::HellicopterFinishPoint::Instance()) {
    const engine::GameObject& object = *ride->gameObject();
    Thing seen = ThingOf(object);
    // A helicopter outside the view is left out here; only the edge arrow read in SeeHud hints at
    // it. The boarding flag is set only together with a recorded helicopter.
    if (object.activeInHierarchy() && ride->isShowing && InView(seen)) {
      helicopter = seen;
      helicopterBoardable = ride->sign && ride->sign->activeInHierarchy();
    }
  }
}

void PlayerView::SeeWorld(const engine::World& world) {
  for (const auto& owned : world.objects()) {
    const engine::GameObject& object = *owned;
    // Objects being destroyed or hidden can still be in the world's list, and a player would not
    // see them.
    if (!object.isLive() || object.IsDestroying() || !object.activeInHierarchy()) continue;
    for (const auto& component : object.components()) {
      const engine::Component* part = component.get();
      if (part->IsDestroying()) continue;
      Thing seen;
      // Measuring walks all the child sprites, so it is put off until a component proves to be of
      // a wanted kind. It fills seen as a side effect, which is why each branch calls it before
      // using seen.
      auto look = [&] {
        seen = ThingOf(object);
        return InView(seen);
      };
      // The casts are tried in order and the first match decides the kind of that component. Kinds
      // are found per component, so an object with two matching components is entered twice.
      if (const auto* enemy = dynamic_cast<const evacgame::SmartEnemyGrounded*>(part)) {
        // The look comes last, so dead or disabled enemies are dropped without being measured, and
        // seen is filled for those that pass.
        if (enemy->isDead || enemy->enemyState == evacgame::ENEMYSTATE::DEATH || !enemy->enabled() || !look()) continue;
        Foe foe;
        // Copies only the Thing part; the three flags below are Foe's own.
        static_cast<Thing&>(foe) = seen;
        foe.windingUp = enemy->enemyState == evacgame::ENEMYSTATE::ATTACK;
        foe.shoots =
            enemy->attackType == evacgame::ATTACKTYPE::RANGE || enemy->attackType == evacgame::ATTACKTYPE::THROW;
        foe.rising = enemy->enemyState == evacgame::ENEMYSTATE::SPAWNING;
        foes.push_back(std::move(foe));
      } else if (dynamic_cast<const evacgame::Barrel*>(part)) {
        if (look()) barrels.push_back(std::move(seen));
      } else if (dynamic_cast<const evacgame::ICanCollect*>(part)) {
        if (look()) pickups.push_back(std::move(seen));
      } else if (dynamic_cast<const evacgame::Projectile*>(part) || dynamic_cast<const evacgame::Grenade*>(part)) {
        if (look()) missiles.push_back(std::move(seen));
      } else if (dynamic_cast<const evacgame::AffectZone*>(part)) {
        if (look()) zones.push_back(std::move(seen));
      } else if (const auto* wall = dynamic_cast<const evacgame::TheFortrest*>(part)) {
        if (!look()) continue;
        // At least 1, so a fence without state pictures does not divide by zero. With 4 pictures,
        // showing number 1 gives 1 - 1/4 = 0.75.
        const size_t pictures = std::max<size_t>(wall->stateFortrestSprites.size(), 1);
        fence = Shown{seen, 1.0f - static_cast<float>(wall->ShownPicture()) / static_cast<float>(pictures)};
      } else if (const auto* escort = dynamic_cast<const evacgame::BabeFollower*>(part)) {
        // There is room for one escort and one fence; if several are in view, the last one visited
        // stays.
        if (look()) girl = Shown{seen, BarFraction(escort->healthBar.Get())};
      }
    }
  }
}

}  // namespace evacapp
