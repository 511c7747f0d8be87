/*
 * Turns the JSON of an animation set into an AnimationSet, resolving names to indices and frames
 * to sprites as it goes. LoadAnimationSet opens the file and runs Read, which fills one set
 * section by section; later sections look up what earlier ones stored. Each JSON object with fixed
 * keys is read through an Entry, which checks kinds and collects the keys asked for. Faults go to
 * the shared ContentErrors and reading carries on, with a bad element dropped or left at a
 * default; Read gives up only on a root that is not an object or a set without states.
 */
#include "platform/anim/animation_set_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/content/content_errors.h"
#include "platform/content/resources.h"

namespace engine {
namespace {

using nlohmann::json;
using ParameterType = AnimationSet::ParameterType;
using ConditionMode = AnimationSet::ConditionMode;

// Reserved word for the "from" of a transition. ReadStates refuses a state of this name, so the
// word cannot mean two things.
constexpr std::string_view kAnyStateName = "Any";

// Builds the path shown in reports: list "$.clips" and index 2 give "$.clips[2]".
std::string ElementPath(const std::string& list, size_t index) { return list + "[" + std::to_string(index) + "]"; }

// One JSON object of the file. Each read marks its key and reports a value of the wrong kind
// with its path, leaving the caller's default; Finish reports the keys nothing asked for,
// which are mostly misspelt ones.
class Entry {
 public:
  // The limits Number can put on a value: 0 passes NonNegative but not Positive.
  enum class Range { Any, NonNegative, Positive };

  Entry(const json& node, std::string path, ContentErrors& errors)
      : node_(node), path_(std::move(path)), errors_(errors) {}

  // Callers test this before reading keys, so a node of the wrong kind gives this one report and
  // not a "missing" for a key it could never hold.
  bool IsObject() {
    if (node_.is_object()) return true;
    errors_.Report(path_, "expected an object");
    return false;
  }
  std::string PathOf(const char* key) const { return path_ + "." + key; }

  // Marks the key even when it is absent, and returns nullptr then. Every other read goes through
  // here, which is what lets Finish tell known keys from unknown ones.
  const json* Find(const char* key) {
    read_.push_back(key);
    auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
  }

  /// A string the entry cannot do without.
  bool Name(const char* key, std::string& out) {
    const json* value = Find(key);
    if (!value) {
      errors_.Report(PathOf(key), "missing");
      return false;
    }
    return String(key, *value, out);
  }
  /// An optional string; false only when it is there and bad.
  bool OptionalName(const char* key, std::string& out) {
    const json* value = Find(key);
    return !value || String(key, *value, out);
  }

  void Bool(const char* key, bool& out) {
    const json* value = Find(key);
    if (!value) return;
    if (value->is_boolean())
      out = value->get<bool>();
    else
      errors_.Report(PathOf(key), "expected true or false");
  }

  /// An optional number; false only when it is there and bad.
  bool Number(const char* key, float& out, Range range = Range::Any) {
    const json* value = Find(key);
    if (!value) return true;
    // A value that is not a number becomes NaN, so the finite check below catches the wrong kind
    // together with numbers out of range.
    const double number = value->is_number() ? value->get<double>() : std::nan("");
    const char* fault = nullptr;
    if (!std::isfinite(static_cast<float>(number)))
      fault = "expected a number";
    else if (range == Range::NonNegative && number < 0.0)
      fault = "expected a number of 0 or more";
    else if (range == Range::Positive && number <= 0.0)
      fault = "expected a number above 0";
    if (fault) {
      errors_.Report(PathOf(key), fault);
      return false;
    }
    // Reached only without a fault, so a refused number leaves the caller's default in place.
    out = static_cast<float>(number);
    return true;
  }

  // Call it after the last read, since a key asked for later would be reported as unknown. Readers
  // that return early on a fault skip it, so their report comes without a list of further keys.
  void Finish() const {
    for (const auto& [key, value] : node_.items()) {
      if (std::find(read_.begin(), read_.end(), key) == read_.end()) errors_.Report(path_ + "." + key, "unknown key");
    }
  }

 private:
  bool String(const char* key, const json& value, std::string& out) {
    // An empty string counts as bad, so a name that was accepted is never empty.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
      errors_.Report(PathOf(key), "expected a non-empty string");
      return false;
    }
    out = value.get<std::string>();
    return true;
  }

  // Borrowed, like errors_: an entry must not outlive the JSON it reads, which holds here because
  // entries are locals of the reading methods.
  const json& node_;
  std::string path_;
  ContentErrors& errors_;
  // Views, not copies. The keys passed in are string literals, which last for the whole run; a key
  // built in a temporary string would dangle before Finish compares it.
  std::vector<std::string_view> read_;
};

/// Calls read(element, path) for every element of an optional list.
template <class Read>
void EachElement(const json* list, const std::string& path, ContentErrors& errors, Read read) {
  // An absent list is the same as an empty one and reports nothing.
  if (!list) return;
  if (!list->is_array()) return errors.Report(path, "expected a list");
  // The callback's outcome is not looked at, so one bad element does not stop those after it from
  // being read and reported.
  for (size_t i = 0; i < list->size(); ++i) read((*list)[i], ElementPath(path, i));
}

// Matches the exact lower-case word; nullopt leaves the report to the caller, which knows the
// path.
std::optional<ParameterType> ParseParameterType(const std::string& name) {
  if (name == "trigger") return ParameterType::Trigger;
  if (name == "bool") return ParameterType::Bool;
  if (name == "float") return ParameterType::Float;
  if (name == "int") return ParameterType::Int;
  return std::nullopt;
}

std::optional<ConditionMode> ParseConditionMode(const std::string& name) {
  if (name == "if") return ConditionMode::If;
  if (name == "ifNot") return ConditionMode::IfNot;
  if (name == "greater") return ConditionMode::Greater;
  if (name == "less") return ConditionMode::Less;
  if (name == "equals") return ConditionMode::Equals;
  if (name == "notEqual") return ConditionMode::NotEqual;
  return std::nullopt;
}

// Pairs a condition's mode with the parameter types it can test. A Value holds meaningful data
// only in the member of its type, so a mode meant for another type would have nothing sensible to
// compare.
bool ModeFitsType(ConditionMode mode, ParameterType type) {
  switch (mode) {
    case ConditionMode::If:
      return type == ParameterType::Trigger || type == ParameterType::Bool;
    case ConditionMode::IfNot:
      return type == ParameterType::Bool;
    case ConditionMode::Greater:
    case ConditionMode::Less:
      return type == ParameterType::Float || type == ParameterType::Int;
    case ConditionMode::Equals:
    case ConditionMode::NotEqual:
      return type == ParameterType::Int;
  }
  return false;
}

// Judges the value, not its spelling: 3 and 3.0 pass, 3.5 does not. The range test comes before a
// caller converts to int, because a number beyond int's limits has no int to become.
bool IsWholeInt(const json& value) {
  if (!value.is_number()) return false;
  const double number = value.get<double>();
  return std::floor(number) == number && number >= std::numeric_limits<int>::min() &&
         number <= std::numeric_limits<int>::max();
}

/// Reads a parameter's default as its type stores it; false when the value does not fit.
bool ReadInitial(const json& value, ParameterType type, AnimationSet::Value& out) {
  // Each case checks before it writes, so on false the out value is as the caller left it.
  switch (type) {
    case ParameterType::Trigger:
    case ParameterType::Bool:
      if (!value.is_boolean()) return false;
      out.flag = value.get<bool>();
      return true;
    case ParameterType::Float:
      if (!value.is_number() || !std::isfinite(value.get<float>())) return false;
      out.number = value.get<float>();
      return true;
    case ParameterType::Int:
      if (!IsWholeInt(value)) return false;
      out.integer = value.get<int>();
      return true;
  }
  return false;
}

// Picks the argument's type from the JSON value. The integer test must come before the general
// number test: 1 becomes an int and 1.0 a float, while an integer too large for int goes on to be
// tried as a float. Unlike names, an empty string is accepted.
std::optional<MethodArg> ParseEventArg(const json& value) {
  if (value.is_boolean()) return MethodArg(value.get<bool>());
  if (value.is_number_integer() && IsWholeInt(value)) return MethodArg(value.get<int>());
  if (value.is_number() && std::isfinite(value.get<float>())) return MethodArg(value.get<float>());
  if (value.is_string()) return MethodArg(value.get<std::string>());
  return std::nullopt;
}

std::optional<float> FiniteFloat(const json& value) {
  if (!value.is_number()) return std::nullopt;
  // Checked as a double: a number past the float range has no float to convert to.
  const double number = value.get<double>();
  // Written as a negated "at most" so that NaN, which fails every comparison, is refused along
  // with numbers that are too large.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(number);
}

// Needs exactly two numbers: [0.82, 1.05] gives a point, while a third element or one bad
// coordinate refuses the whole value.
std::optional<Vec2> ParsePoint(const json& value) {
  if (!value.is_array() || value.size() != 2) return std::nullopt;
  const std::optional<float> x = FiniteFloat(value[0]);
  const std::optional<float> y = FiniteFloat(value[1]);
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

// Guards the uniqueness of names within a list. FindParameter, FindClip and FindState return the
// first match, so a second item of the same name could never be reached by name.
template <class T>
bool NameTaken(const std::vector<T>& items, const std::string& name) {
  return std::any_of(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
}

}  // namespace

AnimationSetReader::AnimationSetReader(Resources& resources, ContentErrors& errors)
    : resources_(resources), errors_(errors) {}

std::shared_ptr<AnimationSet> AnimationSetReader::Read(const json& root, const std::string& path) {
  auto set = std::make_shared<AnimationSet>();
  set->path = path;
  set->file = errors_.file();
  // The section readers write through set_, which takes no share in the ownership; the caller's
  // shared pointer keeps the set alive.
  set_ = set.get();
  Entry entry(root, "$", errors_);
  if (!entry.IsObject()) return nullptr;
  // Names are resolved in this order whatever the file's key order: clips before the states
  // playing them, states and parameters before the transitions naming them.
  ReadParameters(entry.Find("parameters"), entry.PathOf("parameters"));
  ReadClips(entry.Find("clips"), entry.PathOf("clips"));
  ReadStates(entry.Find("states"), entry.PathOf("states"));
  // Also true when the list had entries but each was refused. defaultState starts at 0, so at
  // least one state must exist for it to point at.
  if (set->states.empty()) {
    errors_.Report(entry.PathOf("states"), "expected at least one state");
    return nullptr;
  }
  ReadDefaultState(entry.Find("defaultState"), entry.PathOf("defaultState"));
  ReadTransitions(entry.Find("transitions"), entry.PathOf("transitions"));
  ReadPoints(entry.Find("points"), entry.PathOf("points"));
  // Last, once all six sections have been asked for.
  entry.Finish();
  return set;
}

// Appends accepted parameters in file order; of two with the same name the earlier stays.
// Conditions store positions in this vector, so nothing may be removed or reordered once
// transitions are read.
void AnimationSetReader::ReadParameters(const json* list, const std::string& path) {
  EachElement(list, path, errors_, [&](const json& node, const std::string& at) {
    AnimationSet::Parameter parameter;
    if (!ReadParameter(node, at, parameter)) return;
    if (NameTaken(set_->parameters, parameter.name)) {
      return errors_.Report(at + ".name", "a parameter named '" + parameter.name + "' comes earlier");
    }
    set_->parameters.push_back(std::move(parameter));
  });
}

// Name and type are required. A bad default is reported but does not lose the parameter, which
// then starts at false or 0: dropping it would also drop every transition with a condition on it.
bool AnimationSetReader::ReadParameter(const json& node, const std::string& path, AnimationSet::Parameter& out) {
  Entry entry(node, path, errors_);
  std::string type;
  if (!entry.IsObject() || !entry.Name("name", out.name) || !entry.Name("type", type)) return false;
  std::optional<ParameterType> parsed = ParseParameterType(type);
  if (!parsed) {
    errors_.Report(entry.PathOf("type"), "expected trigger, bool, float or int, not '" + type + "'");
    return false;
  }
  out.type = *parsed;
  if (const json* initial = entry.Find("default"); initial && !ReadInitial(*initial, out.type, out.initial)) {
    errors_.Report(entry.PathOf("default"), "expected a value of its type (" + type + ")");
  }
  entry.Finish();
  return true;
}

void AnimationSetReader::ReadClips(const json* list, const std::string& path) {
  EachElement(list, path, errors_, [&](const json& node, const std::string& at) {
    AnimationSet::Clip clip;
    if (!ReadClip(node, at, clip)) return;
    if (NameTaken(set_->clips, clip.name)) {
      return errors_.Report(at + ".name", "a clip named '" + clip.name + "' comes earlier");
    }
    set_->clips.push_back(std::move(clip));
  });
}

// The order of the reads matters here: the length is worked out from the frames and the frame
// rate, and the events are checked against the length. Only a bad name loses the clip; other
// faults leave it with its defaults or with fewer events.
bool AnimationSetReader::ReadClip(const json& node, const std::string& path, AnimationSet::Clip& out) {
  Entry entry(node, path, errors_);
  if (!entry.IsObject() || !entry.Name("name", out.name)) return false;
  ReadFrames(entry.Find("frames"), entry.PathOf("frames"), out);
  entry.Number("frameRate", out.frameRate, Entry::Range::Positive);
  entry.Bool("loop", out.loop);
  // Set before the read below so that it serves as the default: 6 frames at 12 per second last 0.5
  // s, unless the file gives its own "length". Frames that failed to resolve still count, as they
  // keep their slots.
  out.length = static_cast<float>(out.frames.size()) / out.frameRate;
  entry.Number("length", out.length, Entry::Range::Positive);
  ReadEvents(entry.Find("events"), entry.PathOf("events"), out);
  entry.Finish();
  return true;
}

void AnimationSetReader::ReadFrames(const json* list, const std::string& path, AnimationSet::Clip& out) {
  // The reference to the new slot is used only while its own element is read; adding the next
  // frame may move the vector's storage.
  EachElement(list, path, errors_, [&](const json& node, const std::string& at) {
    // A bad frame stays in its slot as an empty one, so the clip keeps its timing.
    AssetRef<Sprite>& frame = out.frames.emplace_back();
    if (!node.is_string() || node.get_ref<const std::string&>().empty()) {
      return errors_.Report(at, "expected a sprite path");
    }
    const std::string& sprite = node.get_ref<const std::string&>();
    if (!frame.Resolve(resources_, sprite)) errors_.Report(at, "missing sprite '" + sprite + "'");
  });
}

void AnimationSetReader::ReadEvents(const json* list, const std::string& path, AnimationSet::Clip& out) {
  EachElement(list, path, errors_, [&](const json& node, const std::string& at) {
    AnimationSet::Event event;
    if (ReadEvent(node, at, out, event)) out.events.push_back(std::move(event));
  });
  // Clip events are promised in time order, whatever their order in the file. The sort is stable,
  // so events at the same time keep their file order.
  std::stable_sort(out.events.begin(), out.events.end(),
                   [](const AnimationSet::Event& a, const AnimationSet::Event& b) { return a.time < b.time; });
}

// The clip is passed for its length, which must be final by now. Any fault in the function, time
// or argument drops the event.
bool AnimationSetReader::ReadEvent(const json& node, const std::string& path, const AnimationSet::Clip& clip,
                                   AnimationSet::Event& out) {
  Entry entry(node, path, errors_);
  if (!entry.IsObject() || !entry.Name("function", out.function)) return false;
  // Number treats an absent key as fine, so a required one has to be looked for first; otherwise
  // an event without a time would land at 0.
  if (!entry.Find("time")) {
    errors_.Report(entry.PathOf("time"), "missing");
    return false;
  }
  if (!entry.Number("time", out.time, Entry::Range::NonNegative)) return false;
  // The very end is allowed: in a clip of 0.5 s an event at 0.5 passes and one at 0.6 is refused.
  if (out.time > clip.length) {
    errors_.Report(entry.PathOf("time"), "after the end of the clip (" + std::to_string(clip.length) + " s)");
    return false;
  }
  if (const json* arg = entry.Find("arg")) {
    std::optional<MethodArg> parsed = ParseEventArg(*arg);
    if (!parsed) {
      errors_.Report(entry.PathOf("arg"), "expected true, false, a number or a string");
      return false;
    }
    out.arg = std::move(*parsed);
  }
  entry.Finish();
  return true;
}

// Runs after the clips, since each state stores its clip as an index. The states' own transition
// lists stay empty until ReadTransitions fills them.
void AnimationSetReader::ReadStates(const json* list, const std::string& path) {
  EachElement(list, path, errors_, [&](const json& node, const std::string& at) {
    AnimationSet::State state;
    if (!ReadState(node, at, state)) return;
    if (state.name == kAnyStateName) return errors_.Report(at + ".name", "'Any' names every state in transitions");
    if (NameTaken(set_->states, state.name)) {
      return errors_.Report(at + ".name", "a state named '" + state.name + "' comes earlier");
    }
    set_->states.push_back(std::move(state));
  });
}

bool AnimationSetReader::ReadState(const json& node, const std::string& path, AnimationSet::State& out) {
  Entry entry(node, path, errors_);
  if (!entry.IsObject() || !entry.Name("name", out.name)) return false;
  std::string clip;
  // A state whose clip is missing stays, playing nothing, so transitions to it still work.
  if (entry.OptionalName("clip", clip) && !clip.empty()) {
    // OptionalName also succeeds for an absent key and then leaves the string empty, so a state
    // that names no clip never gets here and draws no report.
    out.clip = set_->FindClip(clip);
    if (out.clip == AnimationSet::kNone) errors_.Report(entry.PathOf("clip"), "no clip named '" + clip + "'");
  }
  // Zero is allowed; a negative or malformed speed is reported and leaves 1.
  entry.Number("speed", out.speed, Entry::Range::NonNegative);
  entry.Finish();
  return true;
}

// Without the key, or with a bad one, defaultState stays 0, the first state that was accepted.
// With states Idle and Run, "Run" makes it 1.
void AnimationSetReader::ReadDefaultState(const json* name, const std::string& path) {
  if (!name) return;
  const int state = name->is_string() ? set_->FindState(name->get_ref<const std::string&>()) : AnimationSet::kNone;
  if (state == AnimationSet::kNone) return errors_.Report(path, "expected the name of a state");
  set_->defaultState = state;
}

void AnimationSetReader::ReadTransitions(const json* list, const std::string& path) {
  EachElement(list, path, errors_, [&](const json& node, const std::string& at) {
    AnimationSet::Transition transition;
    if (!ReadTransition(node, at, transition)) return;
    // Taken before the push, so it equals the position the transition is about to get. Refused
    // transitions use up no index, and each list of indices stays in file order.
    const int index = static_cast<int>(set_->transitions.size());
    if (transition.from == AnimationSet::kAnyState)
      set_->anyStateTransitions.push_back(index);
    else
      set_->states[static_cast<size_t>(transition.from)].transitions.push_back(index);
    set_->transitions.push_back(std::move(transition));
  });
}

// Resolves both ends to state indices and refuses the transition if either is unknown. "Any" works
// only as "from": as "to" it is looked up like an ordinary name, and no state can have it.
bool AnimationSetReader::ReadTransition(const json& node, const std::string& path, AnimationSet::Transition& out) {
  Entry entry(node, path, errors_);
  std::string from;
  std::string to;
  if (!entry.IsObject() || !entry.Name("from", from) || !entry.Name("to", to)) return false;
  out.from = from == kAnyStateName ? AnimationSet::kAnyState : set_->FindState(from);
  out.to = set_->FindState(to);
  // kAnyState is -2 and kNone is -1, so an "Any" source is not mistaken for a failed lookup. When
  // both ends are unknown, only "from" is reported.
  if (out.from == AnimationSet::kNone || out.to == AnimationSet::kNone) {
    const bool badFrom = out.from == AnimationSet::kNone;
    errors_.Report(entry.PathOf(badFrom ? "from" : "to"), "no state named '" + (badFrom ? from : to) + "'");
    return false;
  }
  bool conditionsGood = true;
  // Goes on after a bad condition so that the faults of all of them are reported in one load.
  EachElement(entry.Find("conditions"), entry.PathOf("conditions"), errors_, [&](const json& c, const std::string& at) {
    AnimationSet::Condition condition;
    if (ReadCondition(c, at, condition))
      out.conditions.push_back(condition);
    else
      conditionsGood = false;
  });
  // Without one of its conditions a transition would fire when it should not: leave it out.
  if (!conditionsGood) return false;
  entry.Bool("hasExitTime", out.hasExitTime);
  entry.Number("exitTime", out.exitTime, Entry::Range::NonNegative);
  // Read only to check the value and to mark the key, which Finish would otherwise call unknown;
  // the number itself is dropped.
  float ignoredDuration = 0.0f;
  entry.Number("duration", ignoredDuration, Entry::Range::NonNegative);
  entry.Bool("canTransitionToSelf", out.canTransitionToSelf);
  entry.Finish();
  return true;
}

// Uses no Entry, because the keys here are free names and none of them can be unknown.
void AnimationSetReader::ReadPoints(const json* points, const std::string& path) {
  if (!points) return;
  if (!points->is_object()) return errors_.Report(path, "expected an object of named [x, y] points");
  for (const auto& [name, value] : points->items()) {
    // A bad point is left out: whoever asks for it falls back as for a set without it.
    std::optional<Vec2> point = ParsePoint(value);
    if (point)
      set_->points.emplace(name, *point);
    else
      errors_.Report(path + "." + name, "expected [x, y]");
  }
}

// Needs the parameters read first: the name is resolved to an index, and that parameter's type
// decides which modes are allowed. A false result makes ReadTransition drop the whole transition.
bool AnimationSetReader::ReadCondition(const json& node, const std::string& path, AnimationSet::Condition& out) {
  Entry entry(node, path, errors_);
  std::string parameter;
  std::string mode;
  if (!entry.IsObject() || !entry.Name("parameter", parameter) || !entry.Name("mode", mode)) return false;
  out.parameter = set_->FindParameter(parameter);
  if (out.parameter == AnimationSet::kNone) {
    errors_.Report(entry.PathOf("parameter"), "no parameter named '" + parameter + "'");
    return false;
  }
  std::optional<ConditionMode> parsed = ParseConditionMode(mode);
  if (!parsed) {
    errors_.Report(entry.PathOf("mode"), "expected if, ifNot, greater, less, equals or notEqual, not '" + mode + "'");
    return false;
  }
  out.mode = *parsed;
  if (!ModeFitsType(out.mode, set_->parameters[static_cast<size_t>(out.parameter)].type)) {
    errors_.Report(entry.PathOf("mode"), "'" + mode + "' does not apply to the parameter '" + parameter + "'");
    return false;
  }
  // An absent threshold leaves 0, but a bad one refuses the condition, since comparing with a
  // default nobody wrote could fire the transition at the wrong time.
  if (!entry.Number("threshold", out.threshold)) return false;
  // Equality is tested on int parameters only, so 2 is a valid threshold and 2.5, which no int can
  // equal, is refused.
  const bool exact = out.mode == ConditionMode::Equals || out.mode == ConditionMode::NotEqual;
  if (exact && std::floor(out.threshold) != out.threshold) {
    errors_.Report(entry.PathOf("threshold"), "expected a whole number");
    return false;
  }
  entry.Finish();
  return true;
}

// The path "Anim/Soldier" reads resources/Anim/Soldier.anim.json. Returns nullptr when there is no
// JSON to read, or when Read finds no usable set in it.
std::shared_ptr<AnimationSet> LoadAnimationSet(Resources& resources, const std::string& path) {
  const std::string file = "resources/" + path + ".anim.json";
  std::optional<json> root = resources.ReadOptionalJson(file);
  if (!root) return nullptr;
  ContentErrors errors(file);
  return AnimationSetReader(resources, errors).Read(*root, path);
}

}  // namespace engine
