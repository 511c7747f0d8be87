#pragma once
// FloatingTextManager: one per level scene. Shows short coloured texts (damage numbers,
// coin gains) over points of the world: each is a copy of the FloatingText template from
// the object pool, put under the in-level menu's object (MenuManager.Instance), that keeps
// itself over its world point.
#include <string>

#include "frontend/floating_text_parameter.h"
#include "platform/content/asset_ref.h"
#include "platform/content/template_asset.h"
#include "platform/math/color.h"
#include "platform/math/vec2.h"
#include "platform/object/behaviour.h"

namespace evacgame {

class FloatingText;

class FloatingTextManager : public engine::Behaviour {
 public:
  /// The live manager; nullptr in a scene without one.
  static FloatingTextManager* Instance();

  /// Template of one floating text, with a FloatingText component; content.
  engine::AssetRef<engine::Template> FloatingText;

  /// Shows message in textColor over ownerPosition + localTextOffset (world units). Without
  /// the template, a main camera or an in-level menu nothing is shown and one line says why.
  /// textSize is accepted for callers that pass one and changes nothing: the template
  /// decides the size. Returns the text shown, nullptr when none was.
  evacgame::FloatingText* ShowText(const std::string& message, engine::Vec2 ownerPosition, engine::Vec2 localTextOffset,
                                   engine::Color textColor, int textSize = -1);
  /// Says message on a text still showing instead of a new one, and starts its life over:
  /// an owner hit many times in a row keeps one text up to date rather than a pile of them.
  static void Refresh(evacgame::FloatingText& text, const std::string& message, engine::Vec2 ownerPosition,
                      engine::Vec2 localTextOffset, engine::Color textColor);
  void ShowText(const FloatingTextParameter& para, engine::Vec2 ownerPosition);

  void Awake() override;
  bool UsesFrameHooks() const override { return false; }
  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace evacgame
