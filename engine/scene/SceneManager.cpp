/*
 * Keeps the loaded scenes and turns load and unload requests into work on them. Requests made
 * during a frame queue in pending_ with their frame number, and finishDueOperations carries them
 * out in a later frame through load and unload. load makes the scene current in building_ while
 * its builder runs, so sceneForNewObjects can place what the builder creates. An unloaded scene
 * moves from loaded_ to unloaded_ and stays there until collectUnloaded finds its roots gone. The
 * static calls reach the current engine's manager through instance().
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void AsyncOperation::onCompleted(std::function<void(AsyncOperation&)> callback) {
    if (done_)
        callback(*this);
    else
        callbacks_.push_back(std::move(callback));
}

void AsyncOperation::complete() {
    // Set before the callbacks run, so one that registers another callback gets it called at once
    // instead of queued.
    done_ = true;
    auto callbacks = std::move(callbacks_);
    for (auto& cb : callbacks) cb(*this);
}

// The persistent scene has handle 0 and is kept out of loaded_, so counts, name lookups and single
// loads pass it by. Handles from nextHandle_ start at 1, which the first "Untitled" scene takes.
SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", 0)) {
    // Objects made before any load have somewhere to live.
    loaded_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
    active_ = loaded_.back().get();
}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::instance() { return Engine::current().scenes(); }

// The reference points into registry_, so it holds only until that entry is replaced or the
// registry cleared.
const SceneBuilder& SceneManager::builderFor(std::string_view name) const {
    auto it = registry_.find(name);
    if (it == registry_.end()) throw std::invalid_argument("unknown scene \"" + std::string(name) + "\"");
    return it->second;
}

void SceneManager::registerScene(std::string name, SceneBuilder builder) {
    instance().registry_[std::move(name)] = std::move(builder);
}
bool SceneManager::isRegistered(std::string_view name) {
    auto& registry = instance().registry_;
    return registry.find(name) != registry.end();
}
void SceneManager::clearRegistry() { instance().registry_.clear(); }

std::vector<std::string> SceneManager::registeredNames() {
    std::vector<std::string> names;
    for (auto& [name, builder] : instance().registry_) names.push_back(name);
    return names;
}

void SceneManager::loadScene(std::string_view name, LoadSceneMode mode) {
    auto& self = instance();
    Engine& engine = Engine::current();
    // Inside a frame the load waits for the next one, as an asynchronous load does; between frames (the
    // start, a test's set-up) there is no frame to wait for.
    if (engine.inFrame()) {
        // Called for its throw alone: an unknown name fails here, at the caller, and nothing is
        // queued.
        self.builderFor(name);
        self.pending_.push_back({true, std::string(name), mode, engine.time().frameCount, std::make_shared<AsyncOperation>()});
        return;
    }
    self.load(name, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name, LoadSceneMode mode) {
    instance().builderFor(name);  // unknown names fail at the call, not a frame later
    auto op = std::make_shared<AsyncOperation>();
    auto& self = instance();
    self.pending_.push_back({true, std::string(name), mode, Engine::current().time().frameCount, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::unloadSceneAsync(std::string_view name) {
    // The name is looked up now and again when the request falls due, so the request holds no
    // pointer to a scene that may go in between.
    if (!getSceneByName(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    instance().pending_.push_back(
        {false, std::string(name), LoadSceneMode::Single, Engine::current().time().frameCount, op});
    return op;
}

bool SceneManager::finishDueOperations(std::int64_t frame) {
    // Only what was asked for before this frame; requests made by these loads wait for the next one.
    std::vector<Pending> due;
    // Requests that must wait move to the front: with frame 8, one stamped 8 stays and one stamped
    // 7 is due. The partition is stable, so due requests run in the order they were made. They
    // leave pending_ before any of them runs, because a builder or callback may add to that list.
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.frame >= frame; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    for (auto& p : due) {
        if (p.load) {
            load(p.name, p.mode);
        } else if (Scene* s = getSceneByName(p.name)) {
            unload(*s);
        }
        // Also reached when the scene to unload was already gone, so whoever waits on the
        // operation is still told.
        p.op->complete();
    }
    return !due.empty();
}

void SceneManager::load(std::string_view name, LoadSceneMode mode) {
    // A copy: unloading may register or replace builders.
    const SceneBuilder build = builderFor(name);
    Engine& engine = Engine::current();
    // Collected before the new scene joins loaded_, so a single load doesn't unload the scene it
    // is making.
    std::vector<Scene*> old;
    if (mode == LoadSceneMode::Single)
        for (auto& s : loaded_) old.push_back(s.get());
    loaded_.push_back(std::make_unique<Scene>(std::string(name), nextHandle_++));
    Scene* scene = loaded_.back().get();
    if (mode == LoadSceneMode::Single || !active_) active_ = scene;
    // Saved and put back because a builder may itself load a scene at once; the outer builder's
    // later objects then still go to its own scene.
    Scene* previousBuilding = building_;
    building_ = scene;
    // The new scene exists before the old ones go, so that what their onDestroy hooks make lands in it.
    for (Scene* s : old) unload(*s);
    engine.holdHooks();
    try {
        build(*scene);
    } catch (...) {
        // The throwing path restores building_ and releases the hooks as the normal one does;
        // otherwise new objects would keep going into this scene and the hooks would stay held.
        building_ = previousBuilding;
        engine.releaseHooks();
        throw;
    }
    building_ = previousBuilding;
    engine.releaseHooks();
}

// Keeps the Scene at its address after unloading, as objects still in roots_ may outlast this
// call. If it was active, the oldest scene still loaded takes over, or none.
void SceneManager::unload(Scene& scene) {
    Engine::current().destroyScene(scene);
    scene.loaded_ = false;
    auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](auto& p) { return p.get() == &scene; });
    if (it == loaded_.end()) return;
    unloaded_.push_back(std::move(*it));
    loaded_.erase(it);
    if (active_ == &scene) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

void SceneManager::unloadAll() {
    // Pointers are copied first because unload erases from loaded_. The persistent scene loses its
    // objects but keeps its record and stays loaded.
    std::vector<Scene*> all;
    for (auto& s : loaded_) all.push_back(s.get());
    for (Scene* s : all) unload(*s);
    Engine::current().destroyScene(*persistent_);
}

void SceneManager::collectUnloaded() {
    // A scene's record goes once its objects have been freed.
    std::erase_if(unloaded_, [](auto& s) { return s->roots_.empty(); });
}

// A running builder's scene comes before the active one. With neither, as after the last scene was
// unloaded, a new "Untitled" scene is made, so the result is not null.
Scene* SceneManager::sceneForNewObjects() {
    if (building_) return building_;
    if (!active_) {
        loaded_.push_back(std::make_unique<Scene>("Untitled", nextHandle_++));
        active_ = loaded_.back().get();
    }
    return active_;
}

std::vector<Scene*> SceneManager::allScenes() {
    std::vector<Scene*> out;
    for (auto& s : loaded_) out.push_back(s.get());
    out.push_back(persistent_.get());
    return out;
}

Scene* SceneManager::getActiveScene() { return instance().active_; }

bool SceneManager::setActiveScene(Scene* scene) {
    auto& self = instance();
    // The persistent scene counts as loaded, so it needs its own test to be refused.
    if (!scene || !scene->isLoaded() || scene == self.persistent_.get()) return false;
    self.active_ = scene;
    return true;
}

// When several loaded scenes share a name, the one loaded first is found.
Scene* SceneManager::getSceneByName(std::string_view name) {
    for (auto& s : instance().loaded_)
        if (s->name() == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(instance().loaded_.size()); }

Scene* SceneManager::getSceneAt(int index) {
    auto& list = instance().loaded_;
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

Scene* SceneManager::persistentScene() { return instance().persistent_.get(); }

}  // namespace engine
