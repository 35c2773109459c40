#pragma once
// The world and its frame. One frame, in this order:
//   1. scene loads and unloads that were asked for in an earlier frame
//   2. actions posted to the main thread
//   3. start of behaviours that have not started
//   4. Input systems (the UI has first refusal of pointer events)
//   5. Triggers systems (enter and exit callbacks)
//   6. update
//   7. routines whose waits are over (all see the same time)
//   8. Tweens, Animation (its events fire here), Particles, Audio, DelayedCalls systems
//   9. lateUpdate
//  10. Draw systems, then the backend draws
//  11. end-of-frame waits
//  12. freeing of objects destroyed during the frame
// Application pause, focus and quit reach every active behaviour between frames.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/StringHash.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Backend;
class Behaviour;
class Component;
class GameObject;
class Scene;
class SceneManager;
class Transform;

struct FrameTime {
    double time = 0, unscaledTime = 0, realtime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1;
    std::int64_t frameCount = 0;
};

class Engine {
public:
    explicit Engine(std::unique_ptr<Backend> backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();
    // Names this world among the engines of the process (1, 2, ... in order of making), so that an answer
    // prepared for one world (a web request's) is never delivered into a later one.
    std::uint64_t worldId() const { return worldId_; }

    // One frame of rawDelta seconds (before the time scale).
    void step(double rawDelta);
    // Frames from the backend until the application quits or maxFrames have run (0: no limit).
    void run(std::int64_t maxFrames = 0);

    // Ends run() after the current frame; Application::quit() does the same.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const;
    // True from the start of step() to its end: hooks run inside a frame.
    bool inFrame() const { return inFrame_; }

    // Destroys every object, running their onDisable and onDestroy hooks; once only. The destructor calls
    // it, but a program calls it first when those hooks must still reach services it closes afterwards
    // (the preference store).
    void shutdown();

    void sendApplicationPause(bool paused);
    void sendApplicationFocus(bool focused);
    void sendApplicationQuit();

    Backend& backend() { return *backend_; }
    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    RoutineScheduler& routines() { return routines_; }
    SceneManager& scenes() { return *scenes_; }
    // Counts changes of parents, sibling order and scene, which draw order follows.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void noteHierarchyChange() { ++hierarchyVersion_; }
    // Counts objects switched on or off, components added, enabled or disabled, and destroyed objects let go
    // of by their parents: with the two counts beside it, what a pass over the tree's shape has to notice.
    std::uint64_t activityVersion() const { return activityVersion_; }

    // The system of type T, created in its slot (T::kSlot, or None when T names none) on first use.
    template <class T>
    T& system() {
        const std::size_t id = detail::systemTypeId<T>;
        if (id < byType_.size() && byType_[id]) return static_cast<T&>(*byType_[id]);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        addSystem(id, slotOf<T>(), std::move(owned));
        return ref;
    }
    template <class T>
    T* findSystem() {
        const std::size_t id = detail::systemTypeId<T>;
        return id < byType_.size() ? static_cast<T*>(byType_[id]) : nullptr;
    }

    // All live behaviours, in the order they became active.
    template <class F>
    void forEachActiveBehaviour(F&& f) {
        for (std::size_t i = 0; i < updateList_.size(); ++i)
            if (Behaviour* b = updateList_[i]) f(*b);
    }
    std::size_t objectCount() const { return objects_.size(); }
    // Moves on whenever an object or component is destroyed or an object's activity in the hierarchy
    // changes: while it reads the same, a weak handle resolved earlier resolves the same way.
    std::uint64_t lifeEpoch() const { return lifeEpoch_; }

    // --- used by the object model ---
    GameObject* createObject(std::string name, bool rect, Transform* parent);
    void attachComponent(GameObject& go, std::unique_ptr<Component> component);
    void setActive(GameObject& go, bool active);
    void setEnabled(Behaviour& b, bool enabled);
    void reparent(Transform& child, Transform* newParent);
    void destroyObject(Object* object, bool immediate);
    GameObject* instantiate(const TemplateBuilder& build, Transform* parent, const Vector3* position,
                            const Quaternion* rotation);
    void moveToPersistentScene(GameObject* go);
    void renameObject(GameObject& go, std::string name);
    // The first active object of that name in tree order: scenes in order, then depth first.
    GameObject* findObject(std::string_view name) const;
    // While held, new objects and components fire no hooks; release wakes them all in tree order.
    void holdHooks();
    void releaseHooks();
    void setObjectScene(GameObject& root, Scene* scene);
    std::vector<GameObject*>& sceneRoots(Scene& scene);
    void destroyScene(Scene& scene);

private:
    template <class T>
    static constexpr FrameSlot slotOf() {
        if constexpr (requires { T::kSlot; })
            return T::kSlot;
        else
            return FrameSlot::None;
    }
    void addSystem(std::size_t typeId, FrameSlot slot, std::unique_ptr<EngineSystem> system);
    void tickSlot(FrameSlot slot);
    void refreshTree(GameObject& go);
    void refresh(Behaviour& b);
    void goLive(Behaviour& b);
    void goDead(Behaviour& b);
    void destroyTree(GameObject& go);
    void destroyComponent(Component& c);
    void runStarts();
    void runUpdates(bool late);
    void compactUpdateList();
    void freeDestroyed();
    void freeObject(GameObject& go);
    void forgetName(GameObject& go);

    std::unique_ptr<Backend> backend_;
    FrameTime time_;
    RoutineScheduler routines_;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    // Live objects by name, so that a find looks at the few of that name, not the whole tree.
    std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>> objectsByName_;
    std::vector<GameObject*> pendingFree_;
    std::vector<Component*> pendingFreeComponents_;
    std::vector<Behaviour*> updateList_;
    // Whether each entry has run its start, and which of update and lateUpdate it has of its own, kept
    // beside the list so that the frame's walk reads the flags without touching an object it then skips,
    // and touches one cache line of each object it updates.
    static constexpr std::uint8_t kStarted = 4;  // above Behaviour's own-hook flags
    std::vector<std::uint8_t> updateFlags_;
    std::size_t updateListHoles_ = 0;
    std::vector<Ref<Behaviour>> startQueue_;

    int holdDepth_ = 0;
    std::vector<Ref<GameObject>> heldObjects_;

    // Owned in creation order, so they go in reverse order of their making.
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> byType_;
    std::vector<EngineSystem*> slots_[static_cast<int>(FrameSlot::Count)];
    bool shuttingDown_ = false;
    bool inFrame_ = false;
    std::uint64_t worldId_ = 0;
    bool quitRequested_ = false;
    std::uint64_t lifeEpoch_ = 1;
    std::uint64_t hierarchyVersion_ = 0;
    std::uint64_t activityVersion_ = 0;
};

}  // namespace engine
