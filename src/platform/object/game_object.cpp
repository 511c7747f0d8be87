#include "platform/object/game_object.h"

#include "platform/object/behaviour.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = this;
  transform->transform_ = transform.get();
  transform_ = transform.get();
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
  World& world = World::Current();
  GameObject* object = world.CreateObject(std::move(name), world.activeScene());
  world.MakeLive(object);
  return object;
}

GameObject* GameObject::Find(std::string_view name) { return World::Current().Find(name); }

GameObject* GameObject::FindWithTag(std::string_view tag) { return World::Current().FindWithTag(tag); }

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  component->transform_ = transform_;
  Component* raw = component.get();
  if (const Behaviour* behaviour = raw->AsBehaviour(); behaviour && behaviour->TakesTriggers()) ++triggerTakers_;
  components_.push_back(std::move(component));
  World::Current().OnComponentAttached(raw);
  return raw;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (active) ++timesSwitchedOn_;
  if (live_) PropagateActive();
}

void GameObject::OnParentChanged() {
  if (live_) PropagateActive();
}

void GameObject::PropagateActive() {
  Transform* parent = transform_->parent();
  bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Hooks may add components or children; walk copies.
  std::vector<Component*> components;
  components.reserve(components_.size());
  for (auto& c : components_) components.push_back(c.get());
  for (Component* c : components) {
    if (!c->IsDestroying()) c->OnActiveChanged();
  }
  std::vector<Transform*> children = transform_->children();
  for (Transform* child : children) child->gameObject()->PropagateActive();
}

bool GameObject::survivesSceneChange() const {
  return transform_->parent() ? transform_->root()->gameObject()->survive_ : survive_;
}

void Destroy(Object* object, float delay) { World::Current().QueueDestroy(object, delay); }

void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  Transform* root = object->transform()->root();
  root->gameObject()->survive_ = true;
}

namespace ref_detail {

GameObject* FindGameObject(ObjectId id) { return dynamic_cast<GameObject*>(Object::Find(id)); }

ObjectId IdOf(const GameObject* object) { return object ? object->Id() : ObjectId{}; }

GameObject* GameObjectOrOwner(Object* target) {
  if (auto* object = dynamic_cast<GameObject*>(target)) return object;
  auto* component = dynamic_cast<Component*>(target);
  return component ? component->gameObject() : nullptr;
}

Object* ComponentOn(Object* target, bool (*matches)(Object* component)) {
  auto* object = dynamic_cast<GameObject*>(target);
  if (!object) return nullptr;
  for (const auto& component : object->components()) {
    if (!component->IsDestroying() && matches(component.get())) return component.get();
  }
  return nullptr;
}

}  // namespace ref_detail

}  // namespace engine
