/*
 * Gives every Object an instance id and a slot in the shared handle table, and takes the slot back
 * on destruction. Creating and destroying scene objects is passed on to Engine::current().
 */
#include "engine/core/Object.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"

namespace engine {
namespace {

// A function-local static, so the list exists even if an Object is constructed during static
// initialisation.
std::vector<std::uint32_t>& freeSlots() {
    static std::vector<std::uint32_t> list;
    return list;
}
int gNextInstanceId = 1;

}  // namespace

Object::Object() : instanceId_(gNextInstanceId++) {
    auto& table = handleTable();
    if (!freeSlots().empty()) {
        slot_ = freeSlots().back();
        freeSlots().pop_back();
    } else {
        slot_ = static_cast<std::uint32_t>(table.size());
        table.emplace_back();
    }
    table[slot_].object = this;
    // A reused slot still carries the destroyed mark of its last object.
    table[slot_].destroyed = false;
    generation_ = table[slot_].generation;
}

Object::~Object() {
    auto& s = handleTable()[slot_];
    s.object = nullptr;
    // Makes old handles stale: one holding generation 1 no longer matches once the slot is at 2.
    ++s.generation;
    // Generation 0 means a null handle, so wrapping skips it.
    if (s.generation == 0) s.generation = 1;
    freeSlots().push_back(slot_);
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
    // These pointers refer to parameters and are valid only during this call.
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
