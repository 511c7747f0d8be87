#pragma once
// AnimationSetReader: builds an AnimationSet from its JSON (format in animation_set.h).
// Every fault is one error line naming the file and the JSON path. A bad value keeps its
// default; a piece that cannot be used (a nameless clip, a transition to an unknown state,
// a condition on an unknown parameter) is left out; a file without a usable state gives
// no set at all.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/anim/animation_set.h"

namespace engine {

class ContentErrors;
class Resources;

class AnimationSetReader {
 public:
  /// Frames are resolved through resources; faults go to errors.
  AnimationSetReader(Resources& resources, ContentErrors& errors);

  /// The set described by root, or nullptr after its error lines.
  std::shared_ptr<AnimationSet> Read(const nlohmann::json& root, const std::string& path);

 private:
  void ReadParameters(const nlohmann::json* list, const std::string& path);
  void ReadClips(const nlohmann::json* list, const std::string& path);
  void ReadStates(const nlohmann::json* list, const std::string& path);
  void ReadDefaultState(const nlohmann::json* name, const std::string& path);
  void ReadTransitions(const nlohmann::json* list, const std::string& path);
  void ReadPoints(const nlohmann::json* points, const std::string& path);

  bool ReadParameter(const nlohmann::json& node, const std::string& path, AnimationSet::Parameter& out);
  bool ReadClip(const nlohmann::json& node, const std::string& path, AnimationSet::Clip& out);
  void ReadFrames(const nlohmann::json* list, const std::string& path, AnimationSet::Clip& out);
  void ReadEvents(const nlohmann::json* list, const std::string& path, AnimationSet::Clip& out);
  bool ReadEvent(const nlohmann::json& node, const std::string& path, const AnimationSet::Clip& clip,
                 AnimationSet::Event& out);
  bool ReadState(const nlohmann::json& node, const std::string& path, AnimationSet::State& out);
  bool ReadTransition(const nlohmann::json& node, const std::string& path, AnimationSet::Transition& out);
  bool ReadCondition(const nlohmann::json& node, const std::string& path, AnimationSet::Condition& out);

  Resources& resources_;
  ContentErrors& errors_;
  AnimationSet* set_ = nullptr;
};

/// The set at a resource path (resources/PATH.anim.json). A missing file gives nullptr
/// without a log line (the Resources contract); a bad one logs its faults.
std::shared_ptr<AnimationSet> LoadAnimationSet(Resources& resources, const std::string& path);

}  // namespace engine
