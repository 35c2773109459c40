#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

// The handle table is the object allocator's, shared by every engine of the process on purpose: a handle
// kept from an earlier world reads absent, and can never name an object of a later one.
// Slot 0 is never used, so a default handle (slot 0, generation 0) reads absent without a branch.
std::vector<Slot>& slots() {
    static std::vector<Slot> table(1);
    return table;
}
std::vector<std::uint32_t>& freeSlots() {
    static std::vector<std::uint32_t> list;
    return list;
}
int gNextInstanceId = 1;

}  // namespace

Object::Object() : instanceId_(gNextInstanceId++) {
    auto& table = slots();
    if (!freeSlots().empty()) {
        slot_ = freeSlots().back();
        freeSlots().pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(table.size());
        table.emplace_back();
    }
    table[slot_].object = this;
    generation_ = table[slot_].generation;
}

Object::~Object() {
    auto& s = slots()[slot_];
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    freeSlots().push_back(slot_);
}

Object* Object::liveAt(std::uint32_t slot, std::uint32_t generation) {
    auto& table = slots();
    if (slot >= table.size()) return nullptr;
    const Slot& s = table[slot];
    if (s.generation != generation || s.object == nullptr || s.object->destroyed_) return nullptr;
    return s.object;
}

void Object::destroy(Object* object) {
    if (object) Engine::current().destroyObject(object, false);
}

void Object::destroyImmediate(Object* object) {
    if (object) Engine::current().destroyObject(object, true);
}

GameObject* Object::instantiate(const TemplateBuilder& build, Transform* parent) {
    return Engine::current().instantiate(build, parent, nullptr, nullptr);
}

GameObject* Object::instantiate(const TemplateBuilder& build, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    return Engine::current().instantiate(build, parent, &position, &rotation);
}

GameObject* Object::instantiate(const Template& source, Transform* parent) {
    return instantiate(source.build, parent);
}

GameObject* Object::instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent) {
    return instantiate(source.build, position, rotation, parent);
}

void Object::dontDestroyOnLoad(GameObject* object) {
    if (object) Engine::current().moveToPersistentScene(object);
}

}  // namespace engine
