#pragma once
// The base of everything that lives in a scene: an identity, a slot for weak handles and a destroyed mark.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MathTypes.h"

namespace engine {

class GameObject;
class Transform;
template <class T>
class Ref;
struct Template;

// A template builds a fresh object tree each time it is instantiated (see Resources and Templates).
using TemplateBuilder = std::function<GameObject*()>;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Unique for the whole run; never reused.
    int instanceId() const { return instanceId_; }
    bool isDestroyed() const { return destroyed_; }

    // Marks now (hooks run now, weak handles read absent at once) and frees at the end of the frame.
    // Takes a GameObject (with everything on and under it) or a Component.
    static void destroy(Object* object);
    // As destroy, but frees before returning. Never call it on an object whose code is still on the stack.
    static void destroyImmediate(Object* object);
    // Builds a copy of a template under parent, keeping the template's local placement.
    static GameObject* instantiate(const TemplateBuilder& build, Transform* parent = nullptr);
    static GameObject* instantiate(const TemplateBuilder& build, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    static GameObject* instantiate(const Template& source, Transform* parent = nullptr);
    static GameObject* instantiate(const Template& source, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Moves a root object (and so its subtree) into the persistent scene.
    static void dontDestroyOnLoad(GameObject* object);

    // The object in a slot if it is the given generation and not destroyed; weak handles read through this.
    static Object* liveAt(std::uint32_t slot, std::uint32_t generation) {
        const auto& table = handleTable();
        if (slot >= table.size()) return nullptr;
        const HandleSlot& s = table[slot];
        return s.generation == generation && !s.destroyed ? s.object : nullptr;
    }

protected:
    Object();

private:
    template <class T>
    friend class Ref;
    friend class Engine;

    // The destroyed mark is kept beside the handle too, so that a handle reads without touching its object.
    struct HandleSlot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
        bool destroyed = false;
    };
    // The handle table is the object allocator's, shared by every engine of the process on purpose: a handle
    // kept from an earlier world reads absent, and can never name an object of a later one.
    // Slot 0 is never used, so a default handle (slot 0, generation 0) reads absent without a branch.
    static std::vector<HandleSlot>& handleTable() {
        static std::vector<HandleSlot> table(1);
        return table;
    }
    void markDestroyed() {
        destroyed_ = true;
        handleTable()[slot_].destroyed = true;
    }

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
    int instanceId_ = 0;
    bool destroyed_ = false;
};

}  // namespace engine
