#include "objectives/hellicopter_finish_point.h"

#include <cmath>

#include "core/game_manager.h"
#include "frontend/sound_manager.h"
#include "objectives/babe_follower.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/world.h"
#include "platform/physics/collider_2d.h"
#include "progress/global_value.h"
#include "weapons/rocket_manager.h"

namespace evacgame {

namespace {

engine::Ref<HellicopterFinishPoint> instance;

constexpr float kNearVolume = 0.8f;
constexpr float kFarVolume = 0.3f;
constexpr float kNearDistance = 8.0f;
constexpr float kFarDistance = 15.0f;
constexpr int kSalvoRockets = 3;
constexpr float kSalvoSpacing = 0.2f;
/// The girl boards a little below the helicopter's origin, at its open door on the street.
constexpr engine::Vec2 kBoardingOffset{0.0f, -0.5f};
/// The state of helliAnim in which it stands on the street.
constexpr const char* kLandedState = "Landed";

}  // namespace

HellicopterFinishPoint* HellicopterFinishPoint::Instance() { return instance.Get(); }

float HellicopterFinishPoint::EngineVolume(float distance, bool soundOn) {
  if (distance > kFarDistance || !soundOn) return 0.0f;
  return distance > kNearDistance ? kFarVolume : kNearVolume;
}

void HellicopterFinishPoint::Awake() {
  instance = this;
  isShowing = true;
  engine::AudioSource* source = gameObject()->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(soundFX);
  source->SetLoop(true);
  source->SetVolume(0.0f);
  source->Play();
  audioSource = source;
}

void HellicopterFinishPoint::Update() {
  if (!GameManager::IsPlaying() || !isShowing) return;
  const engine::Behaviour* soldier = GameManager::RegisteredPlayer();
  engine::AudioSource* source = audioSource.Get();
  if (!soldier || !source) return;
  const float distance = std::fabs(transform()->position().x - soldier->transform()->position().x);
  source->SetVolume(EngineVolume(distance, GlobalValue::isSound));
}

void HellicopterFinishPoint::Hide() {
  if (!isShowing) return;
  isShowing = false;
  if (engine::AudioSource* source = audioSource.Get()) source->Pause();
  if (engine::Animator* anim = helliAnim.Get()) anim->SetBool("show", false);
  if (landing.IsRunning()) StopCoroutine(landing);
  SetReachable(false);
}

void HellicopterFinishPoint::Show() {
  if (isShowing) return;
  isShowing = true;
  if (engine::AudioSource* source = audioSource.Get()) {
    source->Play();
    source->SetVolume(GlobalValue::isSound ? kNearVolume : 0.0f);
  }
  StartCoroutine(RocketSalvo());
  SoundManager::PlaySfx(soundLand);
  if (engine::Animator* anim = helliAnim.Get()) anim->SetBool("show", true);
  if (HasLanded()) {
    SetReachable(true);
  } else {
    landing = StartCoroutine(OpenOnceLanded());
  }
}

// The landing clip brings it down from the sky: a soldier standing under it boards when it
// touches the street, not while it still hangs above him.
bool HellicopterFinishPoint::HasLanded() const {
  engine::Animator* anim = helliAnim.Get();
  return !anim || anim->GetCurrentAnimatorStateInfo().IsName(kLandedState);
}

engine::Routine HellicopterFinishPoint::OpenOnceLanded() {
  co_await engine::Until([this] { return HasLanded(); });
  SetReachable(true);
}

// Touching the helicopter boards it whether or not it is shown, so a hidden one must be
// out of reach: its trigger areas are switched off with it (and the sign taken down), and
// switched on again when it comes in. A soldier already standing on the spot then counts
// as arriving.
void HellicopterFinishPoint::SetReachable(bool reachable) {
  for (engine::Collider2D* area : gameObject()->GetComponents<engine::Collider2D>()) {
    if (area->isTrigger()) area->SetEnabled(reachable);
  }
  engine::SetActiveIfSet(sign, reachable && !isWorking);
}

void HellicopterFinishPoint::OnTriggerEnter2D(engine::Collider2D* other) {
  engine::GameObject* entering = other->gameObject();
  if (isWorking) {
    if (entering->GetComponent<BabeFollower>()) entering->SetActive(false);
    return;
  }
  const engine::Behaviour* soldier = GameManager::RegisteredPlayer();
  if (!soldier || entering != soldier->gameObject()) return;
  StartCoroutine(RocketSalvo());
  isWorking = true;
  engine::SetActiveIfSet(sign, false);
  StartCoroutine(Departure());
}

engine::Routine HellicopterFinishPoint::RocketSalvo() {
  if (isFireRocket) co_return;
  isFireRocket = true;
  for (int i = 0; i < kSalvoRockets; ++i) {
    RocketManager* rockets = RocketManager::Instance();
    if (!rockets) {
      engine::Log::Error("HellicopterFinishPoint: no RocketManager in the level to cover the soldier");
      co_return;
    }
    rockets->FireRocket();
    co_await engine::Seconds(kSalvoSpacing);
  }
}

engine::Routine HellicopterFinishPoint::Departure() {
  GameManager* hub = GameManager::Instance();
  if (hub) hub->State = GameState::Success;
  if (engine::Behaviour* soldier = GameManager::RegisteredPlayer()) soldier->gameObject()->SetActive(false);
  if (BabeFollower* girl = engine::FindObjectOfType<BabeFollower>()) {
    const engine::Vec3 at = transform()->position();
    girl->MoveToHelicopter({at.x + kBoardingOffset.x, at.y + kBoardingOffset.y});
    engine::Ref<engine::GameObject> her = girl->gameObject();
    co_await engine::Until([her] { return !her || !her->activeInHierarchy(); });
  }
  co_await engine::Seconds(1.0f);
  if (engine::Animator* anim = helliAnim.Get()) anim->SetTrigger("flyaway");
  SoundManager::PlaySfx(soundTakeOff);
  co_await engine::Seconds(1.0f);
  if (GameManager* winner = GameManager::Instance()) winner->Victory();
  co_await engine::Seconds(1.0f);
  if (engine::AudioSource* source = audioSource.Get()) source->SetVolume(0.0f);
}

void HellicopterFinishPoint::Fields(engine::FieldVisitor& v) {
  v("helliAnim", helliAnim);
  v("sign", sign);
  v("soundFX", soundFX);
  v("soundLand", soundLand);
  v("soundTakeOff", soundTakeOff);
  v("isShowing", isShowing);
}

}  // namespace evacgame
