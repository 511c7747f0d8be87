#pragma once
// Animator: plays an AnimationSet on its object. Each Update advances the current state by
// Time::deltaTime() x speed x the state's speed (a paused game freezes it, speed 0 holds
// the frame but still takes transitions), fires the clip events passed on the way, takes
// the first transition whose conditions hold ("Any" transitions first, then the current
// state's, in file order; the triggers it used are consumed) and shows the frame in the
// object's SpriteRenderer.
//
// An event calls its operation (registered with ComponentRegistry::Register<T>().Method)
// on every active, enabled behaviour of this object that has it. It fires once per pass of
// the clip at its time, even when one frame steps over that time or over the loop point.
//
// Re-enabling an animator (a pooled object coming back) restarts it at the default state
// with the parameters' defaults. Asking for a parameter or state the set does not have
// logs one warning per name and does nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/animation_set.h"
#include "platform/content/asset_ref.h"
#include "platform/object/behaviour.h"
#include "platform/object/ref.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

/// The state an animator is in, as of its last update.
struct AnimatorStateInfo {
  std::string_view name;  ///< lives as long as the set does: read it, do not keep it
  float length = 0.0f;    ///< seconds of one pass of the state's clip; 0 for a state without one
  /// Passes played: 0.5 is halfway through the first; past 1 a clip loops or holds its last
  /// frame. A state without a clip reads 1, finished at once.
  float normalizedTime = 0.0f;
  bool loop = false;

  bool IsName(std::string_view state) const { return !name.empty() && name == state; }
};

class Animator : public Behaviour {
 public:
  float speed = 1.0f;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  const AssetRef<AnimationSet>& animationSet() const { return animationSet_; }
  /// Swaps the set (a gun's own animations): parameters whose name and type the new set
  /// also has keep their values, and playback restarts at its default state.
  void SetAnimationSet(AssetRef<AnimationSet> set);

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name);
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name);

  /// Seconds of one pass of the named clip; 0 when the set has none of that name or there is no set.
  float GetClipLength(std::string_view clip) const;
  /// The current set's anchor of that name ("Muzzle"), in this object's own space; nullopt
  /// without a set or when the set names no such point.
  std::optional<Vec2> Point(std::string_view name) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo();
  /// Switches to the state from its start; a state already playing goes on undisturbed.
  void Play(std::string_view state);
  /// Switches (or restarts) the state at that normalised time.
  void Play(std::string_view state, float normalizedTime);

 private:
  using Type = AnimationSet::ParameterType;

  /// Takes the set the field names, keeping what parameter values fit it.
  void Bind();
  void EnsureBound();
  void Restart();
  void Enter(int state, float seconds);
  /// Binds the set if it changed; without one, warns (once) and says no.
  bool HasSet();
  AnimationSet::Value* FindValue(std::string_view name, Type type);
  int FindState(std::string_view name);
  /// Whether this is the first warning of that kind ('p'arameter, 's'tate, 'e'vent, 'n'o set) for key.
  bool FirstWarning(char kind, std::string_view key);

  void FireEvents(const AnimationSet::Clip& clip, float from, float to, bool includeFrom);
  void Dispatch(const AnimationSet::Event& event);
  bool TakeTransition(float fromNormalized, float toNormalized, bool includeFrom);
  bool CanTake(const AnimationSet::Transition& transition, float fromNormalized, float toNormalized,
               bool includeFrom) const;
  bool ExitTimeReached(float exitTime, float fromNormalized, float toNormalized, bool includeFrom) const;
  bool Holds(const AnimationSet::Condition& condition) const;
  float Length() const;
  float Normalized(float seconds) const;
  void ShowFrame();
  template <class V>
  void Write(V& slot, V value);

  AssetRef<AnimationSet> animationSet_;
  std::shared_ptr<const AnimationSet> bound_;
  std::vector<AnimationSet::Value> values_;
  int state_ = AnimationSet::kNone;
  float stateTime_ = 0.0f;  ///< seconds in the state, growing past the clip's length
  /// Set on entering a state: its first update covers the entry time itself, so events and
  /// exit times at that time are not skipped.
  bool fresh_ = true;
  uint32_t entries_ = 0;  ///< counts state entries; an event handler that switches state ends the event walk
  uint32_t shownEntry_ = 0;
  int shownFrame_ = -1;
  bool restartOnEnable_ = false;
  /// Cleared once transitions were weighed and none was open; set by any change they read.
  bool unsettled_ = true;
  bool timedState_ = false;  ///< the state has a transition with an exit time
  Ref<SpriteRenderer> renderer_;
  std::vector<std::pair<char, std::string>> warned_;
};

}  // namespace engine
