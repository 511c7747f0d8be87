/*
 * Drives a sprite from a bound AnimationSet: state time moves forward, clip events fire, at most
 * one transition is taken and the resulting frame goes to the SpriteRenderer, in that order on
 * each Update. The set the field names and the one being played are held apart; EnsureBound
 * compares them and rebinds on a difference, so the entry points that need a state call it first.
 * Enter is the single place that starts a state, and it raises entries_, which lets code further
 * up the call stack notice that a handler switched state. Parameter writes only mark the
 * transitions as worth weighing again; the switch itself waits for the next weighing in Update.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/content/field_visitor.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/time/time.h"

namespace engine {
namespace {

using Clip = AnimationSet::Clip;
using Condition = AnimationSet::Condition;
using Transition = AnimationSet::Transition;
using ParameterType = AnimationSet::ParameterType;

// A frame replays at most this many passes of a looping clip. More only happens with a clip
// far shorter than a frame, whose events would flood the frame without meaning anything.
constexpr int kMaxPassesPerUpdate = 8;

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Trigger:
      return "trigger";
    case ParameterType::Bool:
      return "bool";
    case ParameterType::Float:
      return "float";
    case ParameterType::Int:
      return "int";
  }
  return "?";
}

}  // namespace

void Animator::Fields(FieldVisitor& v) {
  v("animationSet", animationSet_);
  v("speed", speed);
}

void Animator::Awake() {
  renderer_ = GetComponent<SpriteRenderer>();
  EnsureBound();
  ShowFrame();
}

// The flag comes only from OnDisable, so an enable with no disable before it keeps the state and
// parameters already set up.
void Animator::OnEnable() {
  if (std::exchange(restartOnEnable_, false)) Restart();
}

void Animator::OnDisable() { restartOnEnable_ = true; }

void Animator::Start() {
  // A renderer added in code after this animator is there by now.
  if (!renderer_) {
    // ShowFrame records a frame as shown even when there was no renderer to take it. Resetting the
    // index makes the call below write the sprite to the renderer just found.
    renderer_ = GetComponent<SpriteRenderer>();
    shownFrame_ = -1;
  }
  ShowFrame();
}

void Animator::Update() {
  EnsureBound();
  const float delta = Time::deltaTime();
  // Leaving before fresh_ is consumed matters: a state entered while the game is paused still gets
  // its entry time covered by the first update that moves.
  if (!bound_ || state_ == AnimationSet::kNone || delta <= 0.0f) return;
  // Event handlers may swap the set; this keeps the clip being walked alive until the end.
  const std::shared_ptr<const AnimationSet> set = bound_;
  // Remembered so that a state switch made by an event handler is noticed below; the times
  // measured here would mean nothing for the new state.
  const uint32_t entry = entries_;
  const float from = stateTime_;
  const bool includeFrom = std::exchange(fresh_, false);
  // A negative animator speed counts as 0. With speed 2, a state speed of 0.5 and a delta of 0.02
  // the state advances 0.02 seconds.
  stateTime_ += delta * std::max(speed, 0.0f) * set->states[static_cast<size_t>(state_)].speed;
  if (const Clip* clip = set->ClipOf(state_)) FireEvents(*clip, from, stateTime_, includeFrom);
  // With its parameters as they were when no transition was open, only an exit time can
  // open one, so a state without timed transitions is passed over until something changes.
  if (entry == entries_ && (unsettled_ || timedState_) && isActiveAndEnabled()) {
    // Both times are divided by the length of the current state's clip, which is still the right
    // one because the entry count has not moved.
    unsettled_ = TakeTransition(Normalized(from), Normalized(stateTime_), includeFrom);
  }
  ShowFrame();
}

void Animator::SetAnimationSet(AssetRef<AnimationSet> set) {
  animationSet_ = std::move(set);
  Bind();
  ShowFrame();
}

void Animator::EnsureBound() {
  // Compares the pointers, not the contents, so a different set object under the same field also
  // leads to a rebind.
  if (bound_ != animationSet_.shared()) Bind();
}

// The new values are built in a local list first, because keeping an old value needs the old
// bound_ and values_ together. Only then are both replaced, so values_ stays parallel to
// bound_->parameters. A parameter that kept its name but changed from int to float starts from its
// initial value.
void Animator::Bind() {
  std::shared_ptr<const AnimationSet> next = animationSet_.shared();
  std::vector<AnimationSet::Value> values;
  if (next) {
    values.reserve(next->parameters.size());
    for (const AnimationSet::Parameter& parameter : next->parameters) {
      const int old = bound_ ? bound_->FindParameter(parameter.name) : AnimationSet::kNone;
      const bool keep =
          old != AnimationSet::kNone && bound_->parameters[static_cast<size_t>(old)].type == parameter.type;
      values.push_back(keep ? values_[static_cast<size_t>(old)] : parameter.initial);
    }
  }
  bound_ = std::move(next);
  values_ = std::move(values);
  state_ = AnimationSet::kNone;
  if (bound_) Enter(bound_->defaultState, 0.0f);
}

// Bind carries matching values over, so the reset to the initial values has to be done here, after
// any rebind.
void Animator::Restart() {
  EnsureBound();
  if (!bound_) return;
  for (size_t i = 0; i < values_.size(); ++i) values_[i] = bound_->parameters[i].initial;
  Enter(bound_->defaultState, 0.0f);
  ShowFrame();
}

// Needs a valid index into the bound set's states, since it is used unchecked. unsettled_ is
// raised because the new state's transitions have not been weighed yet. timedState_ is worked out
// once per entry, sparing Update a scan of the transitions on each frame.
void Animator::Enter(int state, float seconds) {
  state_ = state;
  stateTime_ = seconds;
  fresh_ = true;
  ++entries_;
  unsettled_ = true;
  const auto timed = [](const std::vector<int>& candidates, const AnimationSet& set) {
    return std::any_of(candidates.begin(), candidates.end(),
                       [&](int index) { return set.transitions[static_cast<size_t>(index)].hasExitTime; });
  };
  timedState_ = bound_ && (timed(bound_->anyStateTransitions, *bound_) ||
                           timed(bound_->states[static_cast<size_t>(state)].transitions, *bound_));
}

// Remembers the pair of kind and key for the animator's lifetime; swapping the set does not clear
// the list.
bool Animator::FirstWarning(char kind, std::string_view key) {
  for (const auto& [k, name] : warned_) {
    if (k == kind && name == key) return false;
  }
  warned_.emplace_back(kind, std::string(key));
  return true;
}

bool Animator::HasSet() {
  EnsureBound();
  if (bound_) return true;
  if (FirstWarning('n', {})) Log::Warning("anim: " + name() + ": the animator has no animation set");
  return false;
}

// The pointer leads into values_, which Bind replaces, so use it at once and do not store it. A
// missing name and a wrong type share the same warning kind, so one name is reported once for
// either.
AnimationSet::Value* Animator::FindValue(std::string_view name, Type type) {
  if (!HasSet()) return nullptr;
  const int index = bound_->FindParameter(name);
  if (index == AnimationSet::kNone) {
    if (FirstWarning('p', name)) {
      Log::Warning("anim: " + this->name() + ": " + bound_->path + " has no parameter '" + std::string(name) + "'");
    }
    return nullptr;
  }
  const Type actual = bound_->parameters[static_cast<size_t>(index)].type;
  if (actual != type) {
    if (FirstWarning('p', name)) {
      Log::Warning("anim: " + this->name() + ": parameter '" + std::string(name) + "' of " + bound_->path + " is a " +
                   TypeName(actual) + ", not a " + TypeName(type));
    }
    return nullptr;
  }
  return &values_[static_cast<size_t>(index)];
}

// Writing an equal value leaves unsettled_ alone, so a script may set the same bool each frame
// without causing the transitions to be weighed again.
template <class V>
void Animator::Write(V& slot, V value) {
  if (slot == value) return;
  slot = value;
  unsettled_ = true;
}

// The flag stays up until a transition conditioned on it is taken or ResetTrigger lowers it, so a
// trigger set too early is not lost on the next frame.
void Animator::SetTrigger(std::string_view name) {
  if (AnimationSet::Value* value = FindValue(name, Type::Trigger)) Write(value->flag, true);
}

void Animator::ResetTrigger(std::string_view name) {
  if (AnimationSet::Value* value = FindValue(name, Type::Trigger)) Write(value->flag, false);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (AnimationSet::Value* slot = FindValue(name, Type::Bool)) Write(slot->flag, value);
}

bool Animator::GetBool(std::string_view name) {
  const AnimationSet::Value* value = FindValue(name, Type::Bool);
  return value && value->flag;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (AnimationSet::Value* slot = FindValue(name, Type::Float)) Write(slot->number, value);
}

float Animator::GetFloat(std::string_view name) {
  const AnimationSet::Value* value = FindValue(name, Type::Float);
  return value ? value->number : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (AnimationSet::Value* slot = FindValue(name, Type::Int)) Write(slot->integer, value);
}

int Animator::GetInteger(std::string_view name) {
  const AnimationSet::Value* value = FindValue(name, Type::Int);
  return value ? value->integer : 0;
}

// Reads the set the field names rather than the bound one, which lets it stay const and neither
// rebind nor warn.
float Animator::GetClipLength(std::string_view clip) const {
  const AnimationSet* set = animationSet_.get();
  const int index = set ? set->FindClip(clip) : AnimationSet::kNone;
  return index == AnimationSet::kNone ? 0.0f : set->clips[static_cast<size_t>(index)].length;
}

std::optional<Vec2> Animator::Point(std::string_view name) const {
  const AnimationSet* set = animationSet_.get();
  if (!set) return std::nullopt;
  auto point = set->points.find(name);
  return point == set->points.end() ? std::nullopt : std::optional<Vec2>(point->second);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() {
  EnsureBound();
  if (!bound_ || state_ == AnimationSet::kNone) return {};
  const Clip* clip = bound_->ClipOf(state_);
  return {bound_->states[static_cast<size_t>(state_)].name, Length(), Normalized(stateTime_), clip && clip->loop};
}

int Animator::FindState(std::string_view name) {
  if (!HasSet()) return AnimationSet::kNone;
  const int state = bound_->FindState(name);
  if (state == AnimationSet::kNone && FirstWarning('s', name)) {
    Log::Warning("anim: " + this->name() + ": " + bound_->path + " has no state '" + std::string(name) + "'");
  }
  return state;
}

// The comparison with state_ comes after FindState because that call may rebind and so change the
// current state.
void Animator::Play(std::string_view state) {
  const int index = FindState(state);
  if (index == AnimationSet::kNone || index == state_) return;
  Enter(index, 0.0f);
  ShowFrame();
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = FindState(state);
  if (index == AnimationSet::kNone) return;
  Enter(index, 0.0f);
  // Length() reads the current state, so this must follow Enter. A time of 0.5 in a 0.8 second
  // clip gives 0.4 seconds; a state without a clip stays at 0.
  stateTime_ = std::max(normalizedTime, 0.0f) * Length();
  ShowFrame();
}

// Fires what lies after from and up to to, with from itself included only on a state's first
// update. Two successive frames share a boundary, so an event exactly on it fires once.
void Animator::FireEvents(const Clip& clip, float from, float to, bool includeFrom) {
  if (clip.events.empty() || to < from) return;
  const uint32_t entry = entries_;
  // Event times repeat every pass of a looping clip: pass p holds them at p x length + time.
  // Doubles keep the pass numbers exact for any state time a game reaches.
  double firstPass = 0.0;
  double lastPass = 0.0;
  const double length = clip.length;
  if (clip.loop && length > 0.0) {
    lastPass = std::floor(to / length);
    // With a one second clip, going from 0.9 to 2.1 walks passes 0 to 2. Going from 0 to 20 would
    // be 21 passes, so the first is raised to 13 and the latest eight are played.
    firstPass = std::max(std::floor(from / length), lastPass - (kMaxPassesPerUpdate - 1));
  }
  const int passes = static_cast<int>(lastPass - firstPass) + 1;
  for (int p = 0; p < passes; ++p) {
    const double base = (firstPass + p) * length;
    for (const AnimationSet::Event& event : clip.events) {
      const double at = base + event.time;
      // Stopping here relies on the clip's events being in ascending time order.
      if (at > to) break;
      if (at < from || (at == from && !includeFrom)) continue;
      Dispatch(event);
      // Checked after each event, since the handler may have entered another state or disabled
      // this animator; the remaining events then belong to playback that is over.
      if (entry != entries_ || !isActiveAndEnabled()) return;
    }
  }
}

void Animator::Dispatch(const AnimationSet::Event& event) {
  const MethodRegistry& methods = Engine::Current().methods();
  GameObject* owner = gameObject();
  bool received = false;
  // By index: a handler may add components, which moves the list.
  for (size_t i = 0; i < owner->components().size(); ++i) {
    Component* component = owner->components()[i].get();
    if (component->IsDestroying()) continue;
    const MethodRegistry::Method* method = methods.Find(typeid(*component), event.function);
    if (!method) continue;
    // Set before the enabled check, so a receiver that is merely disabled misses the event without
    // causing the warning below.
    received = true;
    Behaviour* behaviour = component->AsBehaviour();
    if (behaviour && behaviour->isActiveAndEnabled()) (*method)(*component, event.arg);
  }
  if (!received && FirstWarning('e', event.function)) {
    Log::Warning("anim: " + name() + ": no behaviour takes the event '" + event.function + "' of " + bound_->path);
  }
}

// Takes one transition at most, so a chain of open states advances one state per update. Triggers
// are cleared only for the transition taken; those of rejected candidates stay raised. The result
// becomes unsettled_ in Update, which keeps weighing going after a switch.
bool Animator::TakeTransition(float fromNormalized, float toNormalized, bool includeFrom) {
  const AnimationSet& set = *bound_;
  auto takeFirst = [&](const std::vector<int>& candidates) {
    for (int index : candidates) {
      const Transition& transition = set.transitions[static_cast<size_t>(index)];
      if (!CanTake(transition, fromNormalized, toNormalized, includeFrom)) continue;
      for (const Condition& condition : transition.conditions) {
        const size_t parameter = static_cast<size_t>(condition.parameter);
        if (set.parameters[parameter].type == Type::Trigger) values_[parameter].flag = false;
      }
      Enter(transition.to, 0.0f);
      return true;
    }
    return false;
  };
  return takeFirst(set.anyStateTransitions) || takeFirst(set.states[static_cast<size_t>(state_)].transitions);
}

// An "Any" transition into the current state is refused unless it allows that, or a bool that
// stays true would restart the state again and again. An empty condition list holds, so a
// transition with only an exit time opens on time alone.
bool Animator::CanTake(const Transition& transition, float fromNormalized, float toNormalized, bool includeFrom) const {
  if (transition.from == AnimationSet::kAnyState && transition.to == state_ && !transition.canTransitionToSelf) {
    return false;
  }
  if (transition.hasExitTime && !ExitTimeReached(transition.exitTime, fromNormalized, toNormalized, includeFrom)) {
    return false;
  }
  return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [&](const Condition& condition) { return Holds(condition); });
}

bool Animator::ExitTimeReached(float exitTime, float fromNormalized, float toNormalized, bool includeFrom) const {
  if (Length() <= 0.0f) return true;
  // From 1 on the exit time stays open once reached; below 1 it comes back on every pass,
  // so a transition whose conditions hold late waits for the next pass's exit point.
  if (exitTime >= 1.0f) return toNormalized >= exitTime;
  // Finds the latest exit point not past toNormalized. For exit time 0.75, moving from 1.7 to 1.8
  // gives floor(1.05) + 0.75 = 1.75, which was just crossed; moving from 0.8 to 0.9 gives 0.75,
  // already behind, so the answer is no.
  const double point = std::max(0.0, std::floor(static_cast<double>(toNormalized) - exitTime)) + exitTime;
  return point <= toNormalized && (point > fromNormalized || (includeFrom && point == fromNormalized));
}

bool Animator::Holds(const Condition& condition) const {
  const AnimationSet::Value& value = values_[static_cast<size_t>(condition.parameter)];
  const bool isInt = bound_->parameters[static_cast<size_t>(condition.parameter)].type == Type::Int;
  const float number = isInt ? static_cast<float>(value.integer) : value.number;
  switch (condition.mode) {
    case AnimationSet::ConditionMode::If:
      return value.flag;
    case AnimationSet::ConditionMode::IfNot:
      return !value.flag;
    case AnimationSet::ConditionMode::Greater:
      return number > condition.threshold;
    case AnimationSet::ConditionMode::Less:
      return number < condition.threshold;
    case AnimationSet::ConditionMode::Equals:
      return static_cast<double>(value.integer) == condition.threshold;
    case AnimationSet::ConditionMode::NotEqual:
      return static_cast<double>(value.integer) != condition.threshold;
  }
  return false;
}

float Animator::Length() const {
  const Clip* clip = bound_ ? bound_->ClipOf(state_) : nullptr;
  return clip ? clip->length : 0.0f;
}

// Without a length there is nothing to divide by, and 1 reports the state as finished.
float Animator::Normalized(float seconds) const {
  const float length = Length();
  return length > 0.0f ? seconds / length : 1.0f;
}

void Animator::ShowFrame() {
  const Clip* clip = bound_ ? bound_->ClipOf(state_) : nullptr;
  const int frame = clip ? clip->FrameAt(stateTime_) : -1;
  // The entry count is compared too, because another state's clip may show the same frame index
  // with a different sprite.
  if (frame < 0 || (frame == shownFrame_ && entries_ == shownEntry_)) return;
  shownFrame_ = frame;
  shownEntry_ = entries_;
  const AssetRef<Sprite>& sprite = clip->frames[static_cast<size_t>(frame)];
  SpriteRenderer* renderer = renderer_.Get();
  // A frame whose sprite is empty leaves the previous picture in place.
  if (renderer && sprite) renderer->sprite = sprite;
}

}  // namespace engine
