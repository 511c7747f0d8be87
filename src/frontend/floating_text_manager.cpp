#include "frontend/floating_text_manager.h"

#include "core/menu_manager.h"
#include "frontend/floating_text.h"
#include "platform/content/field_visitor.h"
#include "platform/log/log.h"
#include "platform/object/game_object.h"
#include "platform/object/ref.h"
#include "platform/pool/object_pool.h"
#include "platform/render/camera.h"

namespace evacgame {

namespace {
engine::Ref<FloatingTextManager> instance;
}  // namespace

FloatingTextManager* FloatingTextManager::Instance() { return instance.Get(); }

void FloatingTextManager::Awake() { instance = this; }

evacgame::FloatingText* FloatingTextManager::ShowText(const std::string& message, engine::Vec2 ownerPosition,
                                                      engine::Vec2 localTextOffset, engine::Color textColor,
                                                      int /*textSize*/) {
  if (!FloatingText) {
    engine::Log::Error("Need place FloatingText to GameManage object");
    return nullptr;
  }
  // Both are checked before the pool hands out a copy: a copy taken inactive and never
  // switched on would stay out of the pool for good.
  engine::Camera* camera = engine::Camera::main();
  MenuManager* menu = MenuManager::Instance();
  if (!camera || !menu) {
    engine::Log::Error(std::string("FloatingTextManager.ShowText: \"") + message + "\" not shown, there is no " +
                       (camera ? "in-level menu" : "main camera"));
    return nullptr;
  }
  const engine::Vec2 p = ownerPosition + localTextOffset;
  const engine::Vec3 s = camera->WorldToScreenPoint({p.x, p.y, 0.0f});
  engine::GameObject* text = engine::ObjectPool::Current().Spawn(*FloatingText.get(), s, false);
  if (!text) return nullptr;
  text->transform()->SetParent(menu->transform(), false);
  auto* floating = text->GetComponent<evacgame::FloatingText>();
  if (floating) {
    floating->SetText(message, textColor, p);
  } else {
    engine::Log::Error("FloatingTextManager: template '" + FloatingText.path() + "' has no FloatingText component");
  }
  text->SetActive(true);
  return floating;
}

void FloatingTextManager::Refresh(evacgame::FloatingText& text, const std::string& message, engine::Vec2 ownerPosition,
                                  engine::Vec2 localTextOffset, engine::Color textColor) {
  text.SetText(message, textColor, ownerPosition + localTextOffset);
  // Off and on again in one go: the pool cannot hand it to anyone else in between, and its
  // rise and fade begin anew.
  text.gameObject()->SetActive(false);
  text.gameObject()->SetActive(true);
}

void FloatingTextManager::ShowText(const FloatingTextParameter& para, engine::Vec2 ownerPosition) {
  ShowText(para.message, ownerPosition, para.localTextOffset, para.textColor);
}

void FloatingTextManager::Fields(engine::FieldVisitor& v) { v("FloatingText", FloatingText); }

}  // namespace evacgame
