#pragma once
// AnimationSet: the parameters, clips, states and transitions an Animator plays, loaded
// once per resource path from resources/PATH.anim.json and shared by every animator using
// it. Frames are resolved to sprites when the set loads, so playback never looks them up.
//
// File format (every key but the names is optional; the defaults are shown):
//
//   {
//     "parameters": [{"name": "Speed", "type": "float", "default": 0}],   // trigger|bool|float|int
//     "clips": [{"name": "Run", "frames": ["Sprites/Soldier/Run_0", "Sprites/Soldier/Run_1"],
//                "frameRate": 12, "loop": true, "length": frames / frameRate,
//                "events": [{"time": 0.25, "function": "FootStep", "arg": 1}]}],  // arg: bool, int, float or string
//     "states": [{"name": "Run", "clip": "Run", "speed": 1}],           // a state without a clip plays nothing
//     "defaultState": first state,
//     "transitions": [{"from": "Run", "to": "Jump",                     // "from": "Any" for any state
//                      "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}],
//                      "hasExitTime": false, "exitTime": 1, "duration": 0, "canTransitionToSelf": false}],
//     "points": {"Muzzle": [0.82, 1.05]}                                // name: [x, y]; none by default
//   }
//
// Condition modes: if (trigger, bool), ifNot (bool), greater and less (float, int), equals
// and notEqual (int). exitTime is normalised state time; below 1 it recurs on every pass of
// the clip. duration is accepted and ignored: sprite frames snap. canTransitionToSelf only
// matters for "Any" transitions, which otherwise skip the state already playing.
//
// points are anchors the set's drawings share, like the muzzle of the gun they show in hand:
// [x, y] in the animated object's own space (world units from its origin, where the sprite
// pivot sits; x forward, y up), so an object turned round by its yaw mirrors them. They
// belong to the set, not to a frame: swapping the set moves them.
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/asset_ref.h"
#include "platform/math/vec2.h"
#include "platform/object/method_registry.h"
#include "platform/render/sprite.h"

namespace engine {

struct AnimationSet {
  static constexpr int kNone = -1;
  static constexpr int kAnyState = -2;

  enum class ParameterType { Trigger, Bool, Float, Int };
  enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

  /// A parameter's value; only the member of its type is meaningful.
  struct Value {
    bool flag = false;
    int integer = 0;
    float number = 0.0f;
  };

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    Value initial;
  };

  struct Event {
    float time = 0.0f;  ///< seconds into the clip
    std::string function;
    MethodArg arg;
  };

  struct Clip {
    std::string name;
    std::vector<AssetRef<Sprite>> frames;  ///< an unresolved frame is an empty ref
    float frameRate = 12.0f;
    bool loop = true;
    float length = 0.0f;        ///< seconds of one pass
    std::vector<Event> events;  ///< in time order

    /// Index of the frame shown at that many seconds into the state; -1 without frames.
    int FrameAt(float seconds) const;
  };

  struct State {
    std::string name;
    int clip = kNone;
    float speed = 1.0f;
    std::vector<int> transitions;  ///< indices into AnimationSet::transitions, in file order
  };

  struct Condition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
  };

  struct Transition {
    int from = kAnyState;
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = false;
  };

  std::string path;  ///< resource path, "Anim/Soldier"
  std::string file;  ///< the file it came from, for log lines
  std::vector<Parameter> parameters;
  std::vector<Clip> clips;
  std::vector<State> states;
  std::vector<Transition> transitions;
  std::vector<int> anyStateTransitions;  ///< indices of the "Any" transitions, in file order
  int defaultState = 0;
  std::map<std::string, Vec2, std::less<>> points;  ///< named anchors, by name

  int FindParameter(std::string_view name) const;
  int FindClip(std::string_view name) const;
  int FindState(std::string_view name) const;
  /// The state's clip, or nullptr for a state that plays nothing.
  const Clip* ClipOf(int state) const;
};

}  // namespace engine
