/*
 * Decides which layouts are out of date and rebuilds them. rebuild() first compares cheap version
 * counters, then a signature per registered controller, and collects the topmost rectangle of each
 * changed or marked layout. Each of these is calculated and controlled, after which the signatures
 * and counters are read again as the state to compare with next time. The static calls that go
 * through find() do nothing when there is no engine or no rebuilder yet.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRoleCache.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
namespace {

struct Hash {
    std::uint64_t h = 1469598103934665603ull;
    void mix(std::uint64_t v) {
        // The multiplication makes the order count, so swapping two different children changes the
        // result.
        h ^= v;
        h *= 1099511628211ull;
    }
    void mix(float f) { mix(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f))); }
};

bool hasLayoutGroup(const Transform* t) {
    if (!t) return false;
    bool found = false;
    LayoutUtility::forEach<ILayoutGroup>(t->gameObject(), [&](ILayoutGroup&) { found = true; });
    return found;
}

void calculate(RectTransform* rt, int axis) {
    if (!rt->gameObject()->activeInHierarchy()) return;
    // Children first: a group adds up sizes its children must already have worked out.
    for (Transform* child : rt->children())
        if (auto* c = dynamic_cast<RectTransform*>(child)) calculate(c, axis);
    LayoutUtility::forEach<ILayoutElement>(rt->gameObject(), [axis](ILayoutElement& e) {
        if (axis == 0)
            e.calculateLayoutInputHorizontal();
        else
            e.calculateLayoutInputVertical();
    });
}

void control(RectTransform* rt, int axis) {
    if (!rt->gameObject()->activeInHierarchy()) return;
    auto run = [axis](ILayoutController& c) {
        if (axis == 0)
            c.setLayoutHorizontal();
        else
            c.setLayoutVertical();
    };
    // An object settles its own size before its groups divide that size among the children.
    LayoutUtility::forEach<ILayoutSelfController>(rt->gameObject(), run);
    LayoutUtility::forEach<ILayoutController>(rt->gameObject(), [&](ILayoutController& c) {
        // This visit meets every controller, so those already run above are passed over.
        if (!dynamic_cast<ILayoutSelfController*>(&c)) run(c);
    });
    // Children last, since their own groups need the rectangles just set by this one.
    for (Transform* child : rt->children())
        if (auto* c = dynamic_cast<RectTransform*>(child)) control(c, axis);
}

}  // namespace

LayoutRebuilder* LayoutRebuilder::find() {
    return Engine::exists() ? Engine::current().findSystem<LayoutRebuilder>() : nullptr;
}

void LayoutRebuilder::registerController(UiBehaviour* c) {
    auto& list = Engine::current().system<LayoutRebuilder>().controllers_;
    // Registering twice keeps one entry. A new entry is not known yet, which forces a rebuild at
    // the next pass whatever its signature.
    if (!list.contains([c](const Controller& e) { return e.controller == c; })) list.add({c, 0, false});
}

void LayoutRebuilder::unregisterController(UiBehaviour* c) {
    if (LayoutRebuilder* self = find())
        self->controllers_.removeIf([c](const Controller& e) { return e.controller == c || !e.controller; });
}

void LayoutRebuilder::noteInputChange() {
    // Only makes the next pass look closer; the signatures then decide whether anything is
    // rebuilt.
    if (LayoutRebuilder* self = find()) ++self->inputs_;
}

LayoutRebuilder::Versions LayoutRebuilder::versions() const {
    const Engine& engine = Engine::current();
    return {engine.hierarchyVersion(), engine.lifeEpoch(), engine.activityVersion(), inputs_};
}

void LayoutRebuilder::markLayoutForRebuild(RectTransform* rect) {
    // The same rectangle may be queued many times; rebuild() drops the repeats and those destroyed
    // meanwhile.
    if (rect && Engine::exists()) Engine::current().system<LayoutRebuilder>().marked_.emplace_back(rect);
}

RectTransform* LayoutRebuilder::layoutRootOf(RectTransform* rect) {
    RectTransform* root = rect;
    while (auto* parent = dynamic_cast<RectTransform*>(root->parent())) {
        // Stops at the first parent without a group. A group further up, beyond a plain rectangle,
        // is not reached, as it does not place this branch directly.
        if (!hasLayoutGroup(parent)) break;
        root = parent;
    }
    return root;
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || rect->isDestroyed() || !rect->gameObject()->activeInHierarchy()) return;
    // Widths are finished before heights are calculated, so a height may depend on the width just
    // given, as with wrapped text.
    for (int axis = 0; axis < 2; ++axis) {
        calculate(rect, axis);
        control(rect, axis);
    }
}

std::uint64_t LayoutRebuilder::signature(const UiBehaviour& controller) {
    Hash h;
    RectTransform* rt = controller.rectTransform();
    if (!rt) return 0;
    Vector2 size = rt->rect().size();
    h.mix(size.x);
    h.mix(size.y);
    const Vector2 preferred = LayoutUtility::getPreferredSizes(rt);
    h.mix(preferred.x);
    h.mix(preferred.y);
    for (Transform* child : rt->children()) {
        GameObject* go = child->gameObject();
        // Id and activity are mixed in for inactive children too, so adding, removing, reordering
        // or switching one shows up.
        h.mix(static_cast<std::uint64_t>(go->instanceId()));
        h.mix(static_cast<std::uint64_t>(go->activeSelf() && !go->isDestroyed()));
        auto* c = dynamic_cast<RectTransform*>(child);
        if (!c || !go->activeSelf()) continue;
        // Sizes count but positions do not: moving a child by hand does not cause a rebuild.
        h.mix(c->sizeDelta().x);
        h.mix(c->sizeDelta().y);
        const Vector2 childPreferred = LayoutUtility::getPreferredSizes(c);
        h.mix(childPreferred.x);
        h.mix(childPreferred.y);
    }
    return h.h;
}

void LayoutRebuilder::rebuildDirtyLayouts() {
    if (LayoutRebuilder* self = find()) self->rebuild();
}

void LayoutRebuilder::rebuild() {
    // A call made from within a rebuild returns at once.
    if (rebuilding_) return;
    LayoutRoleCache::prune();
    // The usual way out in a quiet frame, before any signature is computed.
    if (versions() == read_ && marked_.empty() && !controllers_.contains([](const Controller& e) { return !e.known; }))
        return;
    rebuilding_ = true;

    std::vector<RectTransform*> roots;
    auto addRoot = [&](RectTransform* rect) {
        if (!rect || rect->isDestroyed() || !rect->gameObject()->activeInHierarchy()) return;
        RectTransform* root = layoutRootOf(rect);
        if (std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    };
    controllers_.removeIf([](const Controller& e) { return !e.controller; });
    controllers_.forEach([&](Controller& e) {
        UiBehaviour* c = e.controller.get();
        if (!c || !c->isActiveAndEnabled()) return;
        std::uint64_t sig = signature(*c);
        if (!e.known || sig != e.signature) addRoot(c->rectTransform());
    });
    std::vector<Ref<RectTransform>> marked;
    // The queue is emptied before rebuilding, so a mark made during the rebuild is kept for the
    // next pass.
    marked.swap(marked_);
    for (auto& r : marked) addRoot(r.get());

    // A root inside another root's subtree is rebuilt with it.
    std::erase_if(roots, [&](RectTransform* r) {
        return std::any_of(roots.begin(), roots.end(), [r](RectTransform* o) { return o != r && r->isChildOf(o); });
    });
    for (RectTransform* root : roots) forceRebuildLayoutImmediate(root);

    if (!roots.empty() || controllers_.contains([](const Controller& e) { return !e.known; }))
        controllers_.forEach([](Controller& e) {
            if (UiBehaviour* c = e.controller.get(); c && c->isActiveAndEnabled()) {
                // Taken from every active controller after the rebuild, because a rebuild changes
                // sizes that signatures contain; with the old ones, the next pass would take its
                // own work for a change.
                e.signature = signature(*c);
                e.known = true;
            }
        });
    // What the rebuild itself moved is in the readings just taken.
    read_ = versions();
    rebuilding_ = false;
}

}  // namespace engine
