/*
 * Turns each reported health fraction into a fill scale and a spell of visibility. Awake stores
 * the two authored colours and makes both sprites transparent; UpdateValue puts the stored colours
 * back and schedules HideBar, whose coroutines fade them out again. Awake must therefore run
 * before UpdateValue, which would otherwise restore colours that were never stored. Following the
 * target is separate: LateUpdate uses whatever Init last set.
 */
#include "enemies/health_bar_enemy_new.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/fade.h"
#include "platform/content/content.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"

namespace evacgame {

namespace {

constexpr const char* kTemplate = "HealthBar";

engine::Color Transparent(engine::Color color) { return {color.r, color.g, color.b, 0.0f}; }

}  // namespace

HealthBarEnemyNew* HealthBarEnemyNew::Create() {
  engine::Content& content = engine::Content::Current();
  auto source = content.resources().LoadTemplate(kTemplate);
  if (!source) {
    engine::Log::Error("HealthBarEnemyNew: no resource template \"HealthBar\"");
    return nullptr;
  }
  engine::GameObject* object = content.Instantiate(*source, std::nullopt, std::nullopt);
  auto* bar = object ? object->GetComponent<HealthBarEnemyNew>() : nullptr;
  if (!bar) {
    engine::Log::Error("HealthBarEnemyNew: the resource template \"HealthBar\" has no HealthBarEnemyNew");
    // The caller gets only nullptr and could not remove the copy itself, so it is destroyed here.
    if (object) engine::Destroy(object);
  }
  return bar;
}

void HealthBarEnemyNew::Awake() {
  SetFill(1.0f);
  if (backgroundImage) {
    oriBGImage = backgroundImage->color;
    backgroundImage->color = Transparent(oriBGImage);
  }
  if (barImage) {
    oriBarImage = barImage->color;
    barImage->color = Transparent(oriBarImage);
  }
}

void HealthBarEnemyNew::Init(engine::Transform* follow, engine::Vec3 at) {
  target = follow;
  offset = at;
}

void HealthBarEnemyNew::LateUpdate() {
  if (engine::Transform* followed = target.Get()) transform()->SetPosition(followed->position() + offset);
}

void HealthBarEnemyNew::UpdateValue(float value) {
  // Once switched off at zero the bar stays off, whatever its owner reports later.
  if (!gameObject()->activeInHierarchy()) return;
  // A fade still running would overwrite the colours restored below, and an older pending call
  // would cut the new showing short. With showTime 1, reports at 0 s and 0.6 s hide the bar at 1.6
  // s.
  StopAllCoroutines();
  CancelInvoke("HideBar");
  if (backgroundImage) backgroundImage->color = oriBGImage;
  if (barImage) barImage->color = oriBarImage;
  // max(0, NaN) is 0 here, so a broken fraction ends the bar rather than hiding it.
  const float v = std::max(0.0f, value);
  SetFill(v);
  if (v <= 0.0f) {
    gameObject()->SetActive(false);
  } else {
    Invoke("HideBar", showTime);
  }
}

void HealthBarEnemyNew::HideBar() {
  StartCoroutine(engine::FadeColor(backgroundImage, Transparent(oriBGImage), hideSpeed));
  StartCoroutine(engine::FadeColor(barImage, Transparent(oriBarImage), hideSpeed));
}

void HealthBarEnemyNew::SetScaleSign(bool negative) {
  const engine::Vec3 scale = transform()->localScale();
  // Taking the magnitude first makes repeated calls harmless: -2 stays -2 when negative is asked
  // again, where a bare sign change would flip it every frame.
  transform()->SetLocalScale({std::fabs(scale.x) * (negative ? -1.0f : 1.0f), scale.y, scale.z});
}

void HealthBarEnemyNew::SetFill(float fraction) {
  if (engine::Transform* fill = healthBar.Get()) {
    const engine::Vec3 scale = fill->localScale();
    // The fraction replaces x instead of multiplying it, so successive reports do not compound.
    fill->SetLocalScale({fraction, scale.y, scale.z});
  }
}

void HealthBarEnemyNew::Fields(engine::FieldVisitor& v) {
  v("healthBar", healthBar);
  v("showTime", showTime);
  v("hideSpeed", hideSpeed);
  v("backgroundImage", backgroundImage);
  v("barImage", barImage);
}

}  // namespace evacgame
