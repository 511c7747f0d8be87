/*
 * Finds components by type on one object, down its subtree, up its parents or across the World.
 * Each search tests components with dynamic_cast, so T may be a base class or an interface, and
 * passes over those queued for destruction. The Component versions forward to the owning object,
 * and the free functions to the current World.
 */
#pragma once
// Template members of GameObject, Component and Ref; included by game_object.h only.
#include <utility>

#include "platform/object/behaviour.h"
#include "platform/object/world.h"

namespace engine {

// Ownership passes to components_ through AttachComponent; the returned pointer is a plain view of
// it.
template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "AddComponent takes component types");
  return static_cast<T*>(AttachComponent(Behaviour::Make<T>(std::forward<Args>(args)...)));
}

// Components are tried in the order they were attached, so the earliest match wins.
template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->IsDestroying()) continue;
    if (T* typed = dynamic_cast<T*>(c.get())) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->IsDestroying()) continue;
    if (T* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
  }
  return out;
}

// Adds an object's own matches before going to its children, and finishes one child's subtree
// before the next. With children A and B, a match on a child of A comes before one on B.
template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
  // An inactive object ends the search for its whole subtree, including when it is the starting
  // object.
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& c : components_) {
    if (c->IsDestroying()) continue;
    if (T* typed = dynamic_cast<T*>(c.get())) {
      out.push_back(typed);
      if (firstOnly) return;
    }
  }
  for (Transform* child : transform_->children()) {
    child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
    // out is shared by the whole recursion, so a match found deeper down also stops the loops
    // above it.
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

// Starts at the object itself and climbs to the root. Activity is not checked, so a match on an
// inactive ancestor counts.
template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent()) {
    if (T* found = t->gameObject()->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (const auto& object : objects_) {
    // Objects that are not live yet are skipped even with includeInactive, which lifts just the
    // activity test below.
    if (!object->isLive() || object->IsDestroying()) continue;
    if (!includeInactive && !object->activeInHierarchy()) continue;
    for (const auto& c : object->components()) {
      if (c->IsDestroying()) continue;
      if (T* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
    }
  }
  return out;
}

// Returns at the first object in objects_ that has a match, without building a list.
template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (const auto& object : objects_) {
    if (!object->isLive() || object->IsDestroying()) continue;
    if (!includeInactive && !object->activeInHierarchy()) continue;
    if (T* found = object->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
