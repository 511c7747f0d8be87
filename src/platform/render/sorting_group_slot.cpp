/*
 * Exposes the slot's sorting layer and order to field visitors under their content names.
 */
#include "platform/render/sorting_group_slot.h"

#include "platform/content/field_visitor.h"

namespace engine {

void SortingGroupSlot::Fields(FieldVisitor& visitor) {
  visitor("sortingLayerName", sortingLayerName);
  visitor("sortingOrder", sortingOrder);
}

}  // namespace engine
