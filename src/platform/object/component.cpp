/*
 * Answers name and tag queries from the owning game object, so components of one object share them
 * and gameObject_ must be set first.
 */
#include "platform/object/component.h"

#include "platform/object/game_object.h"

namespace engine {

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }
void Component::Fields(FieldVisitor& /*visitor*/) {}

}  // namespace engine
