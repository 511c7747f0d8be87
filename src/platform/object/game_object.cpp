/*
 * Builds scene objects, hangs components on them and carries on/off switches down the tree.
 * Creating an object and attaching a component both go through the current World. SetActive and
 * re-parenting meet in PropagateActive, which recomputes the cached hierarchy flag from parent to
 * child and tells components when it really changed. The ref_detail helpers give Ref its lookups
 * and type tests.
 */
#include "platform/object/game_object.h"

#include <array>
#include <span>

#include "platform/object/behaviour.h"

namespace engine {
namespace {

// A copy of a list to walk while hooks may change the original, on the stack when short (most
// objects have a few components and children): pooled effects are switched on and off many
// times a frame in a fight, and a heap copy each time was most of a warm frame's allocations.
template <class T>
class WalkCopy {
 public:
  // Up to 16 items stay in inline_; with 17 the whole copy goes to heap_.
  template <class Range, class Get>
  WalkCopy(const Range& from, Get get) {
    T* at = inline_.data();
    if (from.size() > inline_.size()) {
      heap_.resize(from.size());
      at = heap_.data();
    }
    for (size_t i = 0; i < from.size(); ++i) at[i] = get(from[i]);
    items_ = {at, from.size()};
  }
  // items_ points into this object's own storage, so a member-wise copy would go on reading the
  // source's array.
  WalkCopy(const WalkCopy&) = delete;
  WalkCopy& operator=(const WalkCopy&) = delete;

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::array<T, 16> inline_{};
  std::vector<T> heap_;
  std::span<T> items_;
};

}  // namespace

GameObject::GameObject(std::string name) : name_(std::move(name)) {
  // Wired by hand, since AttachComponent hands out transform_, which is still null here. The
  // Transform becomes the first entry of components_.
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
  // Comes last, so that whatever the World does with the component finds its owner set and the
  // component listed.
  World::Current().OnComponentAttached(raw);
  return raw;
}

void GameObject::SetActive(bool active) {
  // A repeated call stops here, so timesSwitchedOn_ counts real off-to-on changes; a new object
  // starts on with a count of 0.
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
  // Stored before the hooks run, because the children work out their own state from it. A child
  // that was already off by itself gets false again and returns above, leaving its subtree alone.
  activeInHierarchy_ = now;
  // Hooks may add components or children; walk copies.
  const WalkCopy<Component*> components(components_, [](const std::unique_ptr<Component>& c) { return c.get(); });
  for (Component* c : components) {
    // Tested during the walk, not while copying: an earlier hook may have queued this component
    // for destruction.
    if (!c->IsDestroying()) c->OnActiveChanged();
  }
  // Copied after the component hooks, so children they added are visited too.
  const WalkCopy<Transform*> children(transform_->children(), [](Transform* child) { return child; });
  for (Transform* child : children) child->gameObject()->PropagateActive();
}

bool GameObject::survivesSceneChange() const {
  // While the object has a parent, its own survive_ flag is ignored and the root decides for the
  // whole tree.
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
