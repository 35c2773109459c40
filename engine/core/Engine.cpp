/*
 * Runs a world of objects, behaviours and systems frame by frame: step() advances the clock and
 * then calls everything in a fixed order. Changes of activity come down to refresh(), which
 * compares what a behaviour should be with what it is and calls its hooks, while goLive() and
 * goDead() keep the update list, its parallel flag bytes and the start queue in step. Destruction
 * marks objects and runs their hooks at once, but frees them near the end of the frame unless
 * asked to do so immediately. Hooks can call back into nearly all of this, so state is changed
 * before a hook runs and checked again after it.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_set>

#include "engine/backend/Backend.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Debug.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
// The one engine that is running: the static facades (Input, Tweens, SceneManager, ...) reach their world
// through it, the way an immediate-mode GUI reaches its current context.
Engine* gCurrent = nullptr;
std::uint64_t gWorldsMade = 0;  // only names worlds; holds none of their state
}  // namespace

Engine::Engine(std::unique_ptr<Backend> backend) : backend_(std::move(backend)), routines_(time_) {
    // Throwing here leaves gCurrent alone: the destructor of a half-built engine does not run, so
    // the running one stays current.
    if (gCurrent) throw std::logic_error("only one engine may exist at a time");
    gCurrent = this;
    worldId_ = ++gWorldsMade;
    Application::clearQuitRequest();
    scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
    // First, while the systems still exist, because the objects' last hooks may use them.
    shutdown();
    // Systems go before the objects they may point at are gone for good.
    for (auto& slot : slots_) slot.clear();
    std::fill(byType_.begin(), byType_.end(), nullptr);
    while (!systems_.empty()) {
        // Newest first, and off the list before its destructor runs, so that nothing can find a
        // half-destroyed system.
        std::unique_ptr<EngineSystem> last = std::move(systems_.back());
        systems_.pop_back();
        last.reset();  // may reach for a system: it finds none, or makes a fresh one that goes next
        for (auto& slot : slots_) slot.clear();
        std::fill(byType_.begin(), byType_.end(), nullptr);
    }
    objects_.clear();
    scenes_.reset();
    // What this world posted to itself and has not run belongs to it.
    MainThreadDispatcher::clear();
    // Last, so that the destructors run above can still reach this engine through current().
    gCurrent = nullptr;
}

void Engine::shutdown() {
    // The destructor calls this as well, so a second call has to do nothing.
    if (shuttingDown_) return;
    shuttingDown_ = true;
    scenes_->unloadAll();
    freeDestroyed();
    scenes_->collectUnloaded();
}

Engine& Engine::current() {
    if (!gCurrent) throw std::logic_error("no engine is running");
    return *gCurrent;
}

bool Engine::exists() { return gCurrent != nullptr; }

bool Engine::quitRequested() const { return quitRequested_ || Application::quitRequested(); }

void Engine::addSystem(std::size_t typeId, FrameSlot slot, std::unique_ptr<EngineSystem> system) {
    // The slots and byType_ hold plain pointers; systems_ owns the system, whose address stays the
    // same when that vector grows.
    if (slot != FrameSlot::None) slots_[static_cast<int>(slot)].push_back(system.get());
    if (typeId >= byType_.size()) byType_.resize(typeId + 1, nullptr);
    byType_[typeId] = system.get();
    systems_.push_back(std::move(system));
}

void Engine::tickSlot(FrameSlot slot) {
    auto& list = slots_[static_cast<int>(slot)];
    // Walked by index with the size read each time: a tick may add a system to this slot, which
    // can move the list's storage. The newcomer is then ticked in the same pass.
    for (std::size_t i = 0; i < list.size(); ++i) Debug::guarded([&] { list[i]->tick(); });
}

// ---------------------------------------------------------------- the frame

void Engine::step(double rawDelta) {
    if (rawDelta < 0) rawDelta = 0;
    time_.frameCount++;
    time_.unscaledDeltaTime = static_cast<float>(rawDelta);
    // deltaTime and time follow timeScale while the unscaled values do not: a raw 0.02 s at scale
    // 0.5 adds 0.01 to time and 0.02 to unscaledTime.
    time_.deltaTime = static_cast<float>(rawDelta * time_.timeScale);
    time_.time += rawDelta * time_.timeScale;
    time_.unscaledTime += rawDelta;
    time_.realtime += rawDelta;

    inFrame_ = true;
    const bool sceneChanged = scenes_->finishDueOperations(time_.frameCount);
    MainThreadDispatcher::runPending();
    // Before the updates, so that a behaviour started here gets its first update in the same
    // frame.
    runStarts();
    tickSlot(FrameSlot::Input);
    tickSlot(FrameSlot::Triggers);
    runUpdates(false);
    routines_.resumeDue();
    tickSlot(FrameSlot::Tweens);
    tickSlot(FrameSlot::Animation);
    tickSlot(FrameSlot::Particles);
    tickSlot(FrameSlot::Audio);
    tickSlot(FrameSlot::DelayedCalls);
    runUpdates(true);
    tickSlot(FrameSlot::Draw);
    Debug::guarded([&] { backend_->present(*this); });
    routines_.resumeEndOfFrame();
    // Waits until both update passes are over: moving entries while runUpdates() walks them would
    // make it skip some.
    compactUpdateList();
    freeDestroyed();
    scenes_->collectUnloaded();
    Input::beginFrame();
    inFrame_ = false;
    // What this frame saved survives a power cut once checkpointed: at once after a scene change, else
    // within a few seconds.
    if (sceneChanged) PlayerPrefs::checkpoint();
    else PlayerPrefs::checkpointIfDue();
}

void Engine::run(std::int64_t maxFrames) {
    // A maxFrames of 0 means no limit. Quitting is checked after the events, so that no further
    // frame is drawn, and again after the step, so that no further events are polled.
    for (std::int64_t n = 0; maxFrames == 0 || n < maxFrames; ++n) {
        backend_->pollEvents(*this);
        if (quitRequested()) break;
        step(backend_->nextFrameTime());
        if (quitRequested()) break;
    }
    sendApplicationQuit();
}

void Engine::runStarts() {
    // Behaviours that come alive during these starts begin next frame: swap the queue out first.
    std::vector<Ref<Behaviour>> queue;
    queue.swap(startQueue_);
    for (auto& ref : queue) {
        Behaviour* b = ref.get();
        if (!b) continue;
        // Cleared even when the start is put off below, because goLive() queues the behaviour
        // again only if this is false.
        b->startQueued_ = false;
        if (b->started_) continue;
        if (!b->live_) {  // disabled before its start: it starts when it comes back
            continue;
        }
        b->started_ = true;
        // Set before start() runs: a start that disables its own behaviour sets updateIndex_ to
        // -1, and the index could no longer be used afterwards.
        updateFlags_[static_cast<std::size_t>(b->updateIndex_)] |= kStarted;
        Debug::guarded([&] { b->start(); });
    }
}

void Engine::runUpdates(bool late) {
    // Fixed at the beginning: behaviours that go live during this pass are appended beyond n and
    // wait for a later one.
    const std::size_t n = updateList_.size();
    const std::uint8_t wanted = kStarted | (late ? Behaviour::kOwnLateUpdate : Behaviour::kOwnUpdate);
    // Most entries have nothing to run in a pass: eight flags are read at once, and a word with no entry to
    // call is skipped whole. A byte of `miss` is zero exactly where its entry is called.
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    // Repeats the wanted byte in all eight places, as 0x05 would become 0x0505050505050505.
    const std::uint64_t spread = kOnes * wanted;
    for (std::size_t i = 0; i < n; ++i) {
        while (i + 8 <= n) {
            std::uint64_t word;
            std::memcpy(&word, updateFlags_.data() + i, sizeof word);
            // Each byte now holds the wanted bits its entry lacks, whatever other bits its flags
            // have.
            const std::uint64_t miss = (word & spread) ^ spread;
            // True when some byte of miss is zero. A 0x00 byte less 1 is 0xFF, whose high bit
            // survives the masks; 0x01 less 1 is 0x00 and leaves nothing. A borrow can also mark
            // the byte above a zero one, but never a word without a zero, and the test of the
            // single flag below settles which entry is meant.
            if (((miss - kOnes) & ~miss & kHighs) != 0) break;
            i += 8;
        }
        // Covers the last entries, too few for a word, and reads the flag just before the call: an
        // update earlier in this pass may have disabled this behaviour, which zeroes its byte.
        if (i >= n || (updateFlags_[i] & wanted) != wanted) continue;
        Behaviour* b = updateList_[i];
        if (!b) continue;
        try {
            if (late)
                b->lateUpdate();
            else
                b->update();
        } catch (...) {
            Debug::logException(std::current_exception());
        }
    }
}

void Engine::compactUpdateList() {
    if (updateListHoles_ == 0) return;
    // What stands before the first hole keeps its place: only the rest is moved and told its new index.
    std::size_t w = static_cast<std::size_t>(
        std::find(updateList_.begin(), updateList_.end(), nullptr) - updateList_.begin());
    // w never passes r, so entries move down in place and keep their order: [A, null, B, C] starts
    // with w = 1, puts B at 1 and C at 2, and is cut to 3.
    for (std::size_t r = w; r < updateList_.size(); ++r) {
        if (Behaviour* b = updateList_[r]) {
            b->updateIndex_ = static_cast<int>(w);
            updateFlags_[w] = updateFlags_[r];
            updateList_[w++] = b;
        }
    }
    updateList_.resize(w);
    updateFlags_.resize(w);
    updateListHoles_ = 0;
}

void Engine::sendApplicationPause(bool paused) {
    // A copy made of Refs, because a hook may add to the list or destroy behaviours not yet
    // reached. live_ is read again before each call for those disabled meanwhile.
    std::vector<Ref<Behaviour>> live(updateList_.begin(), updateList_.end());
    for (auto& r : live)
        if (Behaviour* b = r.get(); b && b->live_) Debug::guarded([&] { b->onApplicationPause(paused); });
    // A paused game may be ended without another word: what its pause hooks saved goes to the file now.
    if (paused) PlayerPrefs::checkpoint();
}

void Engine::sendApplicationFocus(bool focused) {
    std::vector<Ref<Behaviour>> live(updateList_.begin(), updateList_.end());
    for (auto& r : live)
        if (Behaviour* b = r.get(); b && b->live_) Debug::guarded([&] { b->onApplicationFocus(focused); });
}

// run() calls this after its last frame, while the objects still stand; unloading them is left to
// shutdown().
void Engine::sendApplicationQuit() {
    std::vector<Ref<Behaviour>> live(updateList_.begin(), updateList_.end());
    for (auto& r : live)
        if (Behaviour* b = r.get(); b && b->live_) Debug::guarded([&] { b->onApplicationQuit(); });
}

// ---------------------------------------------------------------- objects

GameObject* Engine::createObject(std::string name, bool rect, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), rect));
    GameObject* go = owned.get();
    // Remembers the slot in objects_, so that freeObject() can remove the object without
    // searching.
    go->ownerIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    objectsByName_[go->name_].push_back(go);
    Scene* scene = scenes_->sceneForNewObjects();
    go->scene_ = scene;
    scene->roots_.push_back(go);
    // Every object begins as an active root. With a parent given, reparent() then takes it off the
    // roots and, if that parent is inactive, turns it inactive too.
    go->activeInHierarchy_ = true;
    if (parent) reparent(*go->transform_, parent);
    // Inside a template builder the object is only noted here; releaseHooks() wakes it.
    if (holdDepth_ > 0) {
        go->hooksHeld_ = true;
        heldObjects_.emplace_back(go);
    }
    return go;
}

void Engine::attachComponent(GameObject& go, std::unique_ptr<Component> component) {
    if (go.isDestroyed()) throw std::logic_error("addComponent on a destroyed object: " + go.name());
    component->gameObject_ = &go;
    component->transform_ = go.transform_;
    Component* raw = component.get();
    go.components_.push_back(std::move(component));
    // Kept look-up results were made without this component.
    go.lookups_.clear();
    ++activityVersion_;
    // Comes last because it may run awake() at once, and awake() may use the object, the transform
    // and its sibling components.
    if (auto* b = raw->asBehaviour(); b && !go.hooksHeld_) refresh(*b);
}

void Engine::setActive(GameObject& go, bool active) {
    if (go.activeSelf_ == active || go.isDestroyed()) return;
    go.activeSelf_ = active;
    ++activityVersion_;
    refreshTree(go);
}

void Engine::setEnabled(Behaviour& b, bool enabled) {
    if (b.enabled_ == enabled || b.isDestroyed()) return;
    b.enabled_ = enabled;
    ++activityVersion_;
    if (!b.gameObject()->hooksHeld_) refresh(b);
}

// Brings a subtree's activity in line with its flags, parent first, children in order.
void Engine::refreshTree(GameObject& go) {
    if (go.isDestroyed()) return;
    Transform* p = go.transform_->parent_;
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    // Counts real changes only: switching an object under an inactive parent leaves its activity
    // in the hierarchy as it was.
    if (go.activeInHierarchy_ != (parentActive && go.activeSelf_)) ++lifeEpoch_;
    go.activeInHierarchy_ = parentActive && go.activeSelf_;
    // Objects a running builder made wake when it is done; existing ones it switches follow at once.
    if (!go.hooksHeld_) {
        // By index, with the size read each time, because a hook may add components to this very
        // object.
        for (std::size_t i = 0; i < go.components_.size(); ++i) {
            if (auto* b = go.components_[i]->asBehaviour()) refresh(*b);
            // A hook destroyed the object, and destroyTree() has already dealt with its children.
            if (go.isDestroyed()) return;
        }
    }
    // Hooks may re-parent or add children: walk a copy and skip what has moved away.
    std::vector<Ref<GameObject>> children;
    children.reserve(go.transform_->children_.size());
    for (Transform* c : go.transform_->children_) children.emplace_back(c->gameObject());
    for (auto& ref : children) {
        GameObject* child = ref.get();
        if (child && child->transform_->parent_ == go.transform_) refreshTree(*child);
    }
}

void Engine::refresh(Behaviour& b) {
    GameObject& go = *b.gameObject();
    // Lambdas rather than stored values, because awake() can change any of these conditions and
    // they have to be worked out again after it.
    auto present = [&] { return go.activeInHierarchy_ && !b.isDestroyed() && !go.isDestroyed(); };
    auto shouldLive = [&] { return b.enabled_ && present(); };
    // awake belongs to the object's first activation, whether or not the component is enabled.
    if (present() && !b.awoken_) {
        // Set before the call, so that an awake() which switches its own behaviour or object does
        // not run a second time through a nested refresh().
        b.awoken_ = true;
        // Makes isActiveAndEnabled() true during awake(), which lets it start routines before the
        // behaviour is live.
        b.awakening_ = true;
        Debug::guarded([&] { b.awake(); });
        b.awakening_ = false;
        if (b.live_) return;  // awake brought it alive already
        if (!shouldLive()) {
            if (b.routineCount_ > 0) routines_.stopAll(b);  // routines awake started die with it
            return;
        }
    }
    // live_ changes before the hook is called. An onEnable() that disables its own behaviour
    // therefore finds it live, and the nested refresh() takes it down again with onDisable().
    if (shouldLive() && !b.live_) {
        goLive(b);
        Debug::guarded([&] { b.onEnable(); });
    } else if (!shouldLive() && b.live_) {
        goDead(b);
        Debug::guarded([&] { b.onDisable(); });
    }
}

void Engine::goLive(Behaviour& b) {
    b.live_ = true;
    b.updateIndex_ = static_cast<int>(updateList_.size());
    updateList_.push_back(&b);
    // A behaviour that has started before is updated again straight away; a new one lacks kStarted
    // until runStarts() sets it.
    updateFlags_.push_back(static_cast<std::uint8_t>(b.frameHooks_ | (b.started_ ? kStarted : 0)));
    // startQueued_ keeps one that is switched off and on before its start from being queued twice.
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        startQueue_.emplace_back(&b);
    }
}

void Engine::goDead(Behaviour& b) {
    b.live_ = false;
    if (b.updateIndex_ >= 0) {
        // Leaves a hole instead of erasing, since a pass may be walking the list and the other
        // behaviours' indices must stay right. The zero flag byte makes runUpdates() pass over it.
        updateList_[static_cast<std::size_t>(b.updateIndex_)] = nullptr;
        updateFlags_[static_cast<std::size_t>(b.updateIndex_)] = 0;
        b.updateIndex_ = -1;
        ++updateListHoles_;
    }
    if (b.routineCount_ > 0) routines_.stopAll(b);
}

void Engine::reparent(Transform& child, Transform* newParent) {
    GameObject& go = *child.gameObject();
    if (newParent == child.parent_) return;
    // These checks come before any change, so a throw leaves the hierarchy as it was.
    if (newParent && newParent->gameObject()->isDestroyed())
        throw std::invalid_argument("cannot parent " + go.name() + " under a destroyed object");
    // Climbs from the new parent itself, so parenting an object to itself is refused as well.
    for (Transform* t = newParent; t; t = t->parent_)
        if (t == &child) throw std::invalid_argument("cannot parent " + go.name() + " under its own descendant");
    if (child.parent_) {
        auto& siblings = child.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &child));
    } else if (go.scene_) {
        auto& roots = go.scene_->roots_;
        roots.erase(std::find(roots.begin(), roots.end(), &go));
    }
    child.parent_ = newParent;
    ++hierarchyVersion_;
    if (newParent) {
        newParent->children_.push_back(&child);
        setObjectScene(go, newParent->gameObject()->scene_);
    } else {
        Scene* scene = go.scene_ ? go.scene_ : scenes_->sceneForNewObjects();
        // An object whose scene has been unloaded becomes a root of the scene that receives new
        // objects.
        if (!scene->isLoaded()) scene = scenes_->sceneForNewObjects();
        setObjectScene(go, scene);
        scene->roots_.push_back(&go);
    }
    bool wasActive = go.activeInHierarchy_;
    bool parentActive = newParent ? newParent->gameObject()->activeInHierarchy_ : true;
    // Hooks run only if the move changes activity, and after all the links are in place: going
    // from one active parent to another is silent.
    if (wasActive != (parentActive && go.activeSelf_)) refreshTree(go);
}

void Engine::setObjectScene(GameObject& root, Scene* scene) {
    root.scene_ = scene;
    // Each object stores its own scene, so the whole subtree has to be told.
    for (Transform* c : root.transform_->children_) setObjectScene(*c->gameObject(), scene);
}

std::vector<GameObject*>& Engine::sceneRoots(Scene& scene) { return scene.roots_; }

void Engine::moveToPersistentScene(GameObject* go) {
    if (go->transform_->parent_) {
        Debug::logWarning("dontDestroyOnLoad works on root objects only: " + go->name());
        return;
    }
    if (go->scene_ == SceneManager::persistentScene()) return;
    ++hierarchyVersion_;
    auto& roots = go->scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), go));
    Scene* persistent = SceneManager::persistentScene();
    // Only the root stands in a scene's list; its descendants just get the new scene pointer.
    persistent->roots_.push_back(go);
    setObjectScene(*go, persistent);
}

// ---------------------------------------------------------------- templates

void Engine::holdHooks() { ++holdDepth_; }

void Engine::releaseHooks() {
    // Holds nest, as when one builder instantiates another template: going from 2 to 1 wakes
    // nothing, and only the outermost release goes on. A release without a hold is ignored.
    if (holdDepth_ <= 0 || --holdDepth_ > 0) return;
    std::vector<Ref<GameObject>> made;
    // Taken out first, because the hooks run below may instantiate templates and fill heldObjects_
    // again.
    made.swap(heldObjects_);
    std::unordered_set<GameObject*> madeSet;
    for (auto& ref : made)
        if (GameObject* go = ref.get()) {
            // Cleared for all the new objects before any of them wakes, as refreshTree() passes
            // over the components of those still held.
            go->hooksHeld_ = false;
            madeSet.insert(go);
        }
    // Wake each new tree from its top; objects made under existing parents count as tops too.
    std::vector<Ref<GameObject>> tops;
    for (auto& ref : made) {
        GameObject* go = ref.get();
        if (!go) continue;
        Transform* p = go->transform_->parent_;
        // With a new A, its new child B and a new C under an existing D, the tops are A and C; B
        // is woken through A.
        if (!p || !madeSet.count(p->gameObject())) tops.emplace_back(go);
    }
    for (auto& ref : tops)
        if (GameObject* go = ref.get()) refreshTree(*go);
}

GameObject* Engine::instantiate(const TemplateBuilder& build, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
    if (!build) throw std::invalid_argument("instantiate: empty template");
    // Held until the parent, position and rotation are set, so that awake() already sees the
    // object in its final place.
    holdHooks();
    GameObject* root = nullptr;
    try {
        root = build();
    } catch (...) {
        // Without this holdDepth_ would stay above zero and no object made later would wake.
        // Whatever the builder had finished wakes now.
        releaseHooks();
        throw;
    }
    if (!root) {
        releaseHooks();
        throw std::runtime_error("instantiate: the template built no object");
    }
    if (parent) {
        Transform& t = *root->transform_;
        // Read before the move and written back after it, so that the template's local pose counts
        // relative to the new parent.
        Vector3 local = t.localPosition();
        Quaternion localRot = t.localRotation();
        reparent(t, parent);
        t.setLocalPosition(local);
        t.setLocalRotation(localRot);
    }
    if (position) root->transform_->setPosition(*position);
    if (rotation) root->transform_->setRotation(*rotation);
    releaseHooks();
    return root;
}

// ---------------------------------------------------------------- destruction

void Engine::destroyObject(Object* object, bool immediate) {
    if (object->isDestroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        destroyTree(*go);
        if (immediate) {
            freeObject(*go);
        }
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c) return;
    if (dynamic_cast<Transform*>(c)) {
        Debug::logError("a Transform cannot be destroyed on its own; destroy its GameObject: " + c->name());
        return;
    }
    destroyComponent(*c);
    if (immediate) {
        auto& list = c->gameObject()->components_;
        // Taken off the pending list before it is freed, or freeDestroyed() would later follow a
        // dangling pointer.
        pendingFreeComponents_.erase(std::remove(pendingFreeComponents_.begin(), pendingFreeComponents_.end(), c),
                                     pendingFreeComponents_.end());
        list.erase(std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }));
    }
}

void Engine::destroyTree(GameObject& go) {
    // Mark the whole subtree first: from here on its handles read absent and nothing in it wakes.
    ++lifeEpoch_;
    std::vector<GameObject*> order;  // children first
    auto mark = [&](auto&& self, GameObject& g) -> void {
        g.markDestroyed();
        for (Transform* c : g.transform_->children_)
            if (!c->gameObject()->destroyed_) self(self, *c->gameObject());
        // Added after its children: A with children B and C gives B, C, A.
        order.push_back(&g);
    };
    mark(mark, go);
    for (GameObject* g : order) {
        // A pass of its own, so that all of an object's live behaviours have had onDisable()
        // before the first onDestroy().
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            auto* b = g->components_[i]->asBehaviour();
            if (!b) continue;
            if (b->live_) {
                goDead(*b);
                Debug::guarded([&] { b->onDisable(); });
            }
        }
        g->lookups_.clear();
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            // Marked one at a time, so that an onDestroy() still finds the components that come
            // after its own.
            c->markDestroyed();
            auto* b = c->asBehaviour();
            if (b && b->awoken_) Debug::guarded([&] { b->onDestroy(); });
        }
        // A hook above may have asked while its siblings were still standing.
        g->lookups_.clear();
        g->activeInHierarchy_ = false;
    }
    // Only the top of the tree is queued, since freeObject() takes the children along. The flag
    // keeps it from being queued twice.
    if (!go.pendingFree_) {
        go.pendingFree_ = true;
        pendingFree_.push_back(&go);
    }
}

void Engine::destroyComponent(Component& c) {
    auto* b = c.asBehaviour();
    ++lifeEpoch_;
    // Marked before the hooks, so that a setEnabled() call inside them is ignored and cannot bring
    // it alive again.
    c.markDestroyed();
    if (GameObject* owner = c.gameObject()) owner->lookups_.clear();
    if (b && b->live_) {
        goDead(*b);
        Debug::guarded([&] { b->onDisable(); });
    }
    if (b && b->awoken_) Debug::guarded([&] { b->onDestroy(); });
    pendingFreeComponents_.push_back(&c);
}

void Engine::freeDestroyed() {
    // Freeing may not run hooks, but be safe against lists growing while we walk them.
    std::vector<Component*> components;
    components.swap(pendingFreeComponents_);
    // Components before objects: finding a component's list goes through its object, which the
    // loop at the end may free.
    for (Component* c : components) {
        auto& list = c->gameObject()->components_;
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
    }
    // freeObject takes each object, and its children, off the list.
    while (!pendingFree_.empty()) freeObject(*pendingFree_.back());
}

void Engine::freeObject(GameObject& go) {
    // Children first; each is removed from its parent's list as it goes.
    while (!go.transform_->children_.empty()) freeObject(*go.transform_->children_.back()->gameObject());
    Transform& t = *go.transform_;
    if (t.parent_) {
        auto& siblings = t.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
        t.parent_ = nullptr;
        ++activityVersion_;
    } else if (go.scene_) {
        auto& roots = go.scene_->roots_;
        auto it = std::find(roots.begin(), roots.end(), &go);
        if (it != roots.end()) roots.erase(it);
    }
    // A child destroyed earlier in the frame may have its own place in this list, and would
    // otherwise be freed twice.
    pendingFree_.erase(std::remove(pendingFree_.begin(), pendingFree_.end(), &go), pendingFree_.end());
    // objectsByName_ holds plain pointers, so the entry must go while the object and its name
    // still exist.
    forgetName(go);
    std::size_t index = go.ownerIndex_;
    std::unique_ptr<GameObject> owned = std::move(objects_[index]);
    // The last object fills the gap: removing index 2 of 5 moves object 4 to slot 2 and sets its
    // ownerIndex_ to 2. This makes the order of objects_ arbitrary.
    if (index + 1 != objects_.size()) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->ownerIndex_ = index;
    }
    objects_.pop_back();
    // owned goes out of scope here: components, then the object.
}

void Engine::forgetName(GameObject& go) {
    auto it = objectsByName_.find(go.name_);
    if (it == objectsByName_.end()) return;
    std::erase(it->second, &go);
    if (it->second.empty()) objectsByName_.erase(it);
}

void Engine::renameObject(GameObject& go, std::string name) {
    if (go.name_ == name) return;
    // Looks the entry up under the old name, so it has to come before the assignment.
    forgetName(go);
    go.name_ = std::move(name);
    objectsByName_[go.name_].push_back(&go);
}

GameObject* Engine::findObject(std::string_view name) const {
    auto it = objectsByName_.find(name);
    if (it == objectsByName_.end()) return nullptr;
    // Where an object stands in the walk the find used to make: its scene's place, its root's place, then
    // its place among its siblings at each level down.
    const std::vector<Scene*> scenes = scenes_->allScenes();
    // Builds the key from the object upwards and then reverses it: child 1 of root 2 in scene 0
    // has the key {0, 2, 1}. An empty key means that its scene or root is not listed.
    auto walkKey = [&scenes](GameObject* go) {
        std::vector<std::size_t> key;
        Transform* t = go->transform_;
        while (t->parent_) {
            const auto& siblings = t->parent_->children_;
            key.push_back(static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()));
            t = t->parent_;
        }
        GameObject* root = t->gameObject();
        const auto scene = std::find(scenes.begin(), scenes.end(), root->scene_);
        if (scene == scenes.end()) return std::vector<std::size_t>{};
        const auto& roots = (*scene)->roots_;
        const auto at = std::find(roots.begin(), roots.end(), root);
        if (at == roots.end()) return std::vector<std::size_t>{};
        key.push_back(static_cast<std::size_t>(at - roots.begin()));
        key.push_back(static_cast<std::size_t>(scene - scenes.begin()));
        std::reverse(key.begin(), key.end());
        return key;
    };
    GameObject* best = nullptr;
    std::vector<std::size_t> bestKey;
    for (GameObject* go : it->second) {
        if (!go->activeInHierarchy()) continue;
        std::vector<std::size_t> key = walkKey(go);
        if (key.empty()) continue;  // not under a loaded scene
        // Keys compare element by element and a prefix comes first, so {0, 2} is before {0, 2, 1}:
        // a parent wins over its descendants, as in a depth-first walk.
        if (!best || key < bestKey) {
            best = go;
            bestKey = std::move(key);
        }
    }
    return best;
}

void Engine::destroyScene(Scene& scene) {
    // Copied because destroy hooks may add or move roots. The objects leave scene.roots_ only when
    // freeObject() frees them.
    std::vector<GameObject*> roots = scene.roots_;
    for (GameObject* go : roots) destroyTree(*go);
}

}  // namespace engine
