// An animation set file, read as its loader reads it and then played by an animator for a
// few frames while every parameter changes, so states, transitions and events all run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/anim/animation_set_reader.h"
#include "platform/anim/animator.h"
#include "platform/content/content.h"
#include "platform/content/content_errors.h"
#include "platform/content/json_reader.h"
#include "platform/object/game_object.h"
#include "platform/render/sprite_renderer.h"
#include "support/fuzz_content.h"
#include "support/fuzz_game.h"

namespace {

using Type = engine::AnimationSet::ParameterType;

// Gives one parameter a value that depends on the frame, so conditions on it can meet both sides
// of a threshold during a run.
void Nudge(engine::Animator& animator, const engine::AnimationSet::Parameter& parameter, int frame) {
  switch (parameter.type) {
    case Type::Trigger:
      animator.SetTrigger(parameter.name);
      return;
    case Type::Bool:
      // True on frames 0, 2 and 4, false on 1, 3 and 5.
      animator.SetBool(parameter.name, frame % 2 == 0);
      return;
    case Type::Float:
      // Climbs from -1.0 on frame 0 to 1.0 on frame 5 in steps of 0.4, crossing zero between
      // frames 2 and 3.
      animator.SetFloat(parameter.name, static_cast<float>(frame) * 0.4f - 1.0f);
      return;
    case Type::Int:
      // Runs from -2 to 3, so negative, zero and positive values all occur.
      animator.SetInteger(parameter.name, frame - 2);
      return;
  }
}

// The set is shared with the animator, while the local pointer stays valid for walking its
// parameters and states.
void Play(evacfuzz::FuzzGame& game, std::shared_ptr<engine::AnimationSet> set) {
  engine::GameObject* object = engine::GameObject::Create("Animated");
  object->AddComponent<engine::SpriteRenderer>();
  auto* animator = object->AddComponent<engine::Animator>();
  animator->SetAnimationSet(engine::AssetRef<engine::AnimationSet>(set, "Fuzz/Input"));
  constexpr int kFrames = 6;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (const engine::AnimationSet::Parameter& parameter : set->parameters) Nudge(*animator, parameter, frame);
    // On frame 3 the last state is entered by name, even if no transition leads there; back()
    // needs the empty check.
    if (frame == kFrames / 2 && !set->states.empty()) animator->Play(set->states.back().name, 0.5f);
    game.Step();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  evacfuzz::FuzzGame& game = evacfuzz::FuzzGame::Get();
  std::string error;
  std::optional<nlohmann::json> root =
      engine::JsonReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
  // Parsing is tested first, so malformed JSON costs no scene load.
  if (!root || !game.Load(evacfuzz::FuzzContent::kEmptyScene)) return 0;
  engine::ContentErrors errors("resources/Fuzz/Input.anim.json");
  std::shared_ptr<engine::AnimationSet> set =
      engine::AnimationSetReader(game.session().content().resources(), errors).Read(*root, "Fuzz/Input");
  if (set) Play(game, std::move(set));
  return 0;
}
