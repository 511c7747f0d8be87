#include "platform/object/object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

// The id table is process-wide: ids stay unique across engines made by tests, so a
// handle from one engine can never alias an object of the next.
struct IdTable {
  std::vector<Slot> slots{Slot{}};
  std::vector<uint32_t> freeSlots;
};

IdTable& Table() {
  static IdTable table;
  return table;
}

}  // namespace

Object::Object() {
  IdTable& table = Table();
  uint32_t index = 0;
  if (!table.freeSlots.empty()) {
    index = table.freeSlots.back();
    table.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(table.slots.size());
    table.slots.push_back({});
  }
  Slot& slot = table.slots[index];
  slot.object = this;
  slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  id_ = {index, slot.generation};
}

Object::~Object() {
  IdTable& table = Table();
  Slot& slot = table.slots[id_.index];
  slot.object = nullptr;
  table.freeSlots.push_back(id_.index);
}

Object* Object::Find(ObjectId id) {
  if (id.IsNone()) return nullptr;
  IdTable& table = Table();
  if (id.index >= table.slots.size()) return nullptr;
  const Slot& slot = table.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
