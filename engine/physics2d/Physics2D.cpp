#include "engine/physics2d/Physics2D.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Layers.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Debug.h"

namespace engine {
namespace {

bool isFinite(const b2AABB& box) {
    return std::isfinite(box.lowerBound.x) && std::isfinite(box.lowerBound.y) && std::isfinite(box.upperBound.x) &&
           std::isfinite(box.upperBound.y);
}

bool sameBox(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound.x == b.lowerBound.x && a.lowerBound.y == b.lowerBound.y && a.upperBound.x == b.upperBound.x &&
           a.upperBound.y == b.upperBound.y;
}

bool sameTransform(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

void checkLayer(int layer) {
    if (!Layers::isValid(layer)) throw std::invalid_argument("layer out of range 0..31: " + std::to_string(layer));
}

bool nearerFirst(const RaycastHit2D& x, const RaycastHit2D& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->instanceId() < y.collider->instanceId();
}

// Adapts a lambda to the callback object that b2DynamicTree::Query expects.
template <class F>
struct TreeQuery {
    F f;
    bool QueryCallback(int32 proxyId) {  // NOLINT: Box2D's name
        f(proxyId);
        return true;
    }
};
template <class F>
struct TreeRayCast {
    F f;
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {  // NOLINT: Box2D's name
        f(input, proxyId);
        return input.maxFraction;  // keep going: every hit is wanted, not only the nearest
    }
};
// Written out for clang 14, which does not yet deduce an aggregate's arguments by itself.
template <class F>
TreeQuery(F) -> TreeQuery<F>;
template <class F>
TreeRayCast(F) -> TreeRayCast<F>;

}  // namespace

Physics2D::Physics2D() { layerMasks_.fill(0xffffffffu); }

Physics2D::~Physics2D() {
    // At shutdown the systems go before the objects: leave no collider pointing here.
    for (const Proxy& p : proxies_)
        if (p.collider) {
            p.collider->physics_ = nullptr;
            p.collider->slot_ = -1;
        }
}

Physics2D& Physics2D::instance() { return Engine::current().system<Physics2D>(); }

// ---------------------------------------------------------------- the layer matrix

void Physics2D::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    checkLayer(layerA);
    checkLayer(layerB);
    Physics2D& self = instance();
    self.layersChanged_ = true;
    auto& masks = self.layerMasks_;
    auto set = [&](int row, int column) {
        std::uint32_t bit = 1u << column;
        masks[static_cast<std::size_t>(row)] = ignore ? masks[static_cast<std::size_t>(row)] & ~bit
                                                      : masks[static_cast<std::size_t>(row)] | bit;
    };
    set(layerA, layerB);
    set(layerB, layerA);
}

bool Physics2D::getIgnoreLayerCollision(int layerA, int layerB) {
    checkLayer(layerA);
    checkLayer(layerB);
    return !instance().layersMeet(layerA, layerB);
}

int Physics2D::getLayerCollisionMask(int layer) {
    checkLayer(layer);
    return static_cast<int>(instance().layerMasks_[static_cast<std::size_t>(layer)]);
}

void Physics2D::setLayerCollisionMask(int layer, int mask) {
    checkLayer(layer);
    for (int other = 0; other < Layers::kCount; ++other)
        ignoreLayerCollision(layer, other, !LayerMask::contains(mask, other));
}

bool Physics2D::layersMeet(int layerA, int layerB) const {
    return ((layerMasks_[static_cast<std::size_t>(layerA)] >> layerB) & 1u) != 0;
}

// ---------------------------------------------------------------- registration

const Physics2D::Proxy& Physics2D::proxyOf(const b2DynamicTree& tree, int32 proxyId) const {
    auto slot = reinterpret_cast<std::intptr_t>(tree.GetUserData(proxyId));
    return proxies_[static_cast<std::size_t>(slot)];
}

void Physics2D::add(Collider2D* c) {
    if (c->physics_) return;
    int slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<int>(proxies_.size());
        proxies_.emplace_back();
    }
    c->physics_ = this;
    c->slot_ = slot;
    c->resolveBody(bodyVersion_);
    Proxy& p = proxies_[static_cast<std::size_t>(slot)];
    p = Proxy{};
    p.collider = c;
    p.object = c->gameObject();
    p.id = c->instanceId();
    b2AABB box = c->updateWorldShape();
    if (!isFinite(box)) box.lowerBound = box.upperBound = b2Vec2(0, 0);
    p.box = box;
    p.kind = dynamic_cast<const BoxCollider2D*>(c)      ? ShapeKind::Box
             : dynamic_cast<const CircleCollider2D*>(c) ? ShapeKind::Circle
                                                        : ShapeKind::Other;
    p.trigger = p.inTriggerTree = c->isTrigger_;
    p.proxyId = treeOf(p).CreateProxy(box, reinterpret_cast<void*>(static_cast<std::intptr_t>(slot)));
    p.fat = treeOf(p).GetFatAABB(p.proxyId);
    p.changed = true;
    markForSearch(slot, false);
}

void Physics2D::markForSearch(int slot, bool keepOldFat) {
    Proxy& p = proxies_[static_cast<std::size_t>(slot)];
    if (!keepOldFat) p.hasOldFat = false;
    if (p.moved) return;
    p.moved = true;
    if (keepOldFat) {
        p.oldFat = p.fat;
        p.hasOldFat = true;
    }
    moved_.push_back(slot);
}

void Physics2D::unregister(Collider2D* c) {
    auto slot = static_cast<std::size_t>(c->slot_);
    treeOf(proxies_[slot]).DestroyProxy(proxies_[slot].proxyId);
    dropCandidatesOf(c->slot_);
    proxies_[slot] = Proxy{};
    freeSlots_.push_back(c->slot_);
    c->physics_ = nullptr;
    c->slot_ = -1;
}

void Physics2D::remove(Collider2D* c) {
    if (c->physics_ != this) return;
    // Its pairs end now; only pairs already reported as entered report an exit.
    const int slot = c->slot_;
    for (const Candidate& k : candidates_)
        if ((k.a == slot || k.b == slot) && k.state == ContactState::Touching)
            queue({false, k.key, proxies_[static_cast<std::size_t>(k.a)].collider,
                   proxies_[static_cast<std::size_t>(k.b)].collider});
    unregister(c);
    deliverQueued();
}

void Physics2D::forget(Collider2D* c) {
    // Called as the collider is freed: nothing may be raised, and nothing may keep pointing at it.
    // Unregistering takes its pairs, and with them its contacts.
    if (c->physics_ == this) unregister(c);
    auto cut = [&](Report& r) {
        if (r.a == c || r.b == c) r.a = r.b = nullptr;
    };
    for (Report& r : reports_) cut(r);
    cut(current_);
}

void Physics2D::requery(const Collider2D* c) {
    if (c->physics_ != this) return;
    // Its pairs are found afresh. The kept ones stay, with what they last saw: the merge takes a pair found
    // again only once, and one that no longer counts reports its exit at the pass, in its turn.
    markForSearch(c->slot_, false);
}

void Physics2D::dropCandidatesOf(int slot) {
    std::erase_if(candidates_, [&](const Candidate& k) { return k.a == slot || k.b == slot; });
}

void Physics2D::addBody(Rigidbody2D* body) {
    bodies_.emplace_back(body);
    bodiesChanged();
}

// ---------------------------------------------------------------- the pass

void Physics2D::tick() {
    advanceBodies();
    // Contacts are pairs of registered colliders: with none, there is nothing to report.
    if (colliderCount() == 0) return;
    sync();
    findCandidates();
    mergeAdded();
    testCandidates();
    deliverQueued();
}

void Physics2D::advanceBodies() {
    if (bodies_.empty()) return;
    std::erase_if(bodies_, [](const Ref<Rigidbody2D>& r) { return !r; });
    float dt = Engine::current().time().deltaTime;
    for (const Ref<Rigidbody2D>& r : bodies_)
        if (Rigidbody2D* body = r.get(); body->gameObject()->activeInHierarchy()) body->advance(dt);
}

void Physics2D::sync() {
    for (Proxy& p : proxies_)
        if (p.collider) refreshProxy(p);
}

void Physics2D::refreshProxy(Proxy& p) {
    Collider2D* c = p.collider;
    if (c->bodyVersion_ != bodyVersion_ || (!c->body_.isNull() && !c->body_)) c->resolveBody(bodyVersion_);
    Rigidbody2D* body = c->body_.isNull() ? nullptr : c->body_.get();  // most colliders have none: no handle look-up
    int layer = p.object->layer();
    bool onValidLayer = Layers::isValid(layer);
    auto layerIndex = static_cast<std::uint8_t>(onValidLayer ? layer : 0);
    bool trigger = c->isTrigger_;
    b2AABB box = c->updateWorldShape();
    b2Vec2 half = p.half;
    if (p.kind == ShapeKind::Circle) half.Set(c->shape().m_radius, 0);
    if (p.kind == ShapeKind::Box) half = static_cast<const b2PolygonShape&>(c->shape()).m_vertices[2];
    bool finite = isFinite(box);
    bool active = finite && onValidLayer && (!body || body->simulated());
    // Its pairs keep their last answers until something that a pair test reads has changed (NaN never
    // compares equal, so it always counts as a change). Other shapes are read from the collider itself.
    p.changed |= p.kind == ShapeKind::Other || body != p.body || layerIndex != p.layer || trigger != p.trigger ||
                 active != p.active || !(half == p.half) || !sameTransform(c->xf_, p.xf) ||
                 (finite && !sameBox(box, p.box));
    p.body = body;
    p.layer = layerIndex;
    p.trigger = trigger;
    p.half = half;
    p.xf = c->xf_;
    p.active = active;
    if (p.trigger != p.inTriggerTree) {
        changeTree(p, finite ? box : p.box);
        return;
    }
    if (!finite || sameBox(box, p.box)) return;
    // The displacement lets the tree stretch the proxy ahead of a moving collider.
    b2Vec2 displacement = box.GetCenter() - p.box.GetCenter();
    p.box = box;
    if (fatBoxStillFits(p.fat, box, displacement)) return;
    bool reinserted = treeOf(p).MoveProxy(p.proxyId, box, displacement);
    if (!reinserted) return;
    markForSearch(c->slot_, true);
    p.fat = treeOf(p).GetFatAABB(p.proxyId);
    p.changed = true;
}

void Physics2D::changeTree(Proxy& p, const b2AABB& box) {
    // Only setIsTrigger switches a collider, and it has asked for a fresh search.
    treeOf(p).DestroyProxy(p.proxyId);
    p.inTriggerTree = p.trigger;
    p.box = box;
    p.proxyId = treeOf(p).CreateProxy(box, reinterpret_cast<void*>(static_cast<std::intptr_t>(p.collider->slot_)));
    p.fat = treeOf(p).GetFatAABB(p.proxyId);
    p.changed = true;
    markForSearch(p.collider->slot_, false);
}

bool Physics2D::fatBoxStillFits(const b2AABB& fat, const b2AABB& box, b2Vec2 displacement) {
    // The tree's own rule, asked here first so that the many colliders that stay inside their boxes cost
    // no call: a proxy stays while its fat box holds the box and has not grown far past what a fresh
    // insertion would give (as after a fast move that has stopped).
    if (!fat.Contains(box)) return false;
    b2Vec2 margin(5 * b2_aabbExtension, 5 * b2_aabbExtension);
    b2AABB huge{box.lowerBound - margin, box.upperBound + margin};
    b2Vec2 lead = b2_aabbMultiplier * displacement;
    (lead.x < 0 ? huge.lowerBound.x : huge.upperBound.x) += lead.x;
    (lead.y < 0 ? huge.lowerBound.y : huge.upperBound.y) += lead.y;
    return huge.Contains(fat);
}

std::uint64_t Physics2D::keyOf(int idA, int idB) {
    auto lo = static_cast<std::uint32_t>(std::min(idA, idB));
    auto hi = static_cast<std::uint32_t>(std::max(idA, idB));
    return (std::uint64_t{lo} << 32) | hi;
}

void Physics2D::findCandidates() {
    // Only a proxy re-inserted in the tree can have gained a partner, and only one whose fat box it did
    // not overlap before: fat boxes that stayed put still overlap exactly the ones they did.
    added_.clear();
    // A slot freed and taken again before a pass is listed twice.
    std::sort(moved_.begin(), moved_.end());
    moved_.erase(std::unique(moved_.begin(), moved_.end()), moved_.end());
    for (int slot : moved_) {
        const Proxy& m = proxies_[static_cast<std::size_t>(slot)];
        if (!m.collider || !m.moved) continue;
        const b2DynamicTree* tree = nullptr;
        TreeQuery query{[&](int32 proxyId) {
            auto other = static_cast<int>(reinterpret_cast<std::intptr_t>(tree->GetUserData(proxyId)));
            const Proxy& o = proxies_[static_cast<std::size_t>(other)];
            if (other == slot || (o.moved && other < slot)) return;  // that one finds this pair
            bool oHasOld = o.moved ? o.hasOldFat : true;
            if (m.hasOldFat && oHasOld && b2TestOverlap(m.oldFat, o.moved ? o.oldFat : o.fat)) return;
            std::uint64_t key = keyOf(m.id, o.id);
            added_.push_back(m.id < o.id ? Candidate{key, slot, other, ContactState::Apart}
                                         : Candidate{key, other, slot, ContactState::Apart});
        }};
        // Two colliders that are no triggers never pair.
        for (int t = m.trigger ? 0 : 1; t < 2; ++t) {
            tree = &trees_[t];
            tree->Query(&query, m.fat);
        }
    }
    for (int slot : moved_) proxies_[static_cast<std::size_t>(slot)].moved = false;
    movedLastPass_ = moved_.size();
    moved_.clear();
    std::sort(added_.begin(), added_.end(), [](const Candidate& x, const Candidate& y) { return x.key < y.key; });
}

bool Physics2D::shapesOverlap(const Proxy& a, const Proxy& b) const {
    // Circles and boxes have exact closed forms; the rest go to Box2D's GJK test.
    if (a.kind == ShapeKind::Other || b.kind == ShapeKind::Other) [[unlikely]]
        return otherShapesOverlap(a, b);
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return boxesOverlap(a, b);
    // A circle against a box or a circle, with no branch on which: the other circle counts as an unturned
    // box of no size whose radius adds to the reach. Unturned and of no size, the box's own sums give the
    // very bits of the plain distance (times one, plus zero), so both forms answer alike to the last bit.
    const bool aIsCircle = a.kind == ShapeKind::Circle;
    const Proxy& circle = aIsCircle ? a : b;
    const Proxy& other = aIsCircle ? b : a;
    const bool round = other.kind == ShapeKind::Circle;
    b2Rot turn = other.xf.q;
    if (round) turn.SetIdentity();
    const b2Vec2 half = round ? b2Vec2(0, 0) : other.half;
    const float reach = circle.half.x + (round ? other.half.x : 0.0f);
    b2Vec2 local = b2MulT(b2Transform(other.xf.p, turn), circle.xf.p);
    b2Vec2 nearest(b2Clamp(local.x, -half.x, half.x), b2Clamp(local.y, -half.y, half.y));
    return b2DistanceSquared(local, nearest) <= reach * reach;
}

bool Physics2D::otherShapesOverlap(const Proxy& a, const Proxy& b) {
    return b2TestOverlap(&a.collider->shape(), 0, &b.collider->shape(), 0, a.xf, b.xf);
}

bool Physics2D::boxesOverlap(const Proxy& a, const Proxy& b) {
    // Two boxes are apart exactly when one of their four side directions separates them.
    const b2Rot& qa = a.xf.q;
    const b2Rot& qb = b.xf.q;
    b2Vec2 d = b.xf.p - a.xf.p;
    float c = std::abs(qa.c * qb.c + qa.s * qb.s);  // the turn of b seen from a
    float s = std::abs(qa.c * qb.s - qa.s * qb.c);
    b2Vec2 inA = b2MulT(qa, d);
    if (std::abs(inA.x) > a.half.x + b.half.x * c + b.half.y * s) return false;
    if (std::abs(inA.y) > a.half.y + b.half.x * s + b.half.y * c) return false;
    b2Vec2 inB = b2MulT(qb, d);
    if (std::abs(inB.x) > b.half.x + a.half.x * c + a.half.y * s) return false;
    return std::abs(inB.y) <= b.half.y + a.half.x * s + a.half.y * c;
}

void Physics2D::mergeAdded() {
    // Each found pair's place among the kept ones, looked up past the last one's (both lists are sorted). A
    // pair found again (after a fresh search) keeps its kept entry, which knows what the pair last saw.
    places_.clear();
    std::size_t fresh = 0;
    auto place = candidates_.begin();
    for (std::size_t j = 0; j < added_.size(); ++j) {
        const Candidate k = added_[j];
        place = std::lower_bound(place, candidates_.end(), k.key,
                                 [](const Candidate& x, std::uint64_t v) { return x.key < v; });
        if ((place != candidates_.end() && place->key == k.key) || (fresh > 0 && added_[fresh - 1].key == k.key))
            continue;
        added_[fresh++] = k;
        places_.push_back(static_cast<std::size_t>(place - candidates_.begin()));
    }
    added_.resize(fresh);
    if (fresh == 0) return;
    // A new pair has no last answer.
    for (const Candidate& k : added_)
        proxies_[static_cast<std::size_t>(k.a)].changed = proxies_[static_cast<std::size_t>(k.b)].changed = true;
    // Merged in from the back, each stretch of kept pairs moved once.
    std::size_t kept = candidates_.size();
    candidates_.resize(kept + fresh);
    auto at = [&](std::size_t i) { return candidates_.begin() + static_cast<std::ptrdiff_t>(i); };
    for (std::size_t j = fresh; j-- > 0;) {
        std::move_backward(at(places_[j]), at(kept), at(kept + j + 1));
        candidates_[places_[j] + j] = added_[j];
        kept = places_[j];
    }
}

void Physics2D::testCandidates() {
    // One walk in key order tests the pairs and compares each with what it saw at the last pass: exits are
    // queued as they are met, enters after every exit. A pair of two colliders that read as at the last
    // pass, under the same layer matrix, gives the same answer and still has overlapping fat boxes: it is
    // left as it is, unwritten. Pairs whose fat boxes have parted go once the walk is over.
    passReports_.clear();
    const bool testAll = layersChanged_;
    auto collidersOf = [&](const Candidate& k, bool enter) {
        return Report{enter, k.key, proxies_[static_cast<std::size_t>(k.a)].collider,
                      proxies_[static_cast<std::size_t>(k.b)].collider};
    };
    bool anyParted = false;
    for (Candidate& k : candidates_) {
        const Proxy& a = proxies_[static_cast<std::size_t>(k.a)];
        const Proxy& b = proxies_[static_cast<std::size_t>(k.b)];
        if (!(a.changed | b.changed | testAll)) continue;
        if (!b2TestOverlap(a.fat, b.fat)) {
            if (k.state == ContactState::Touching) queue(collidersOf(k, false));
            k.state = ContactState::Parted;
            anyParted = true;
            continue;
        }
        // A candidate whose trigger was switched off stays until the boxes part; it just never counts.
        bool meets = (a.active & b.active) && (a.trigger | b.trigger) && layersMeet(a.layer, b.layer) &&
                     b2TestOverlap(a.box, b.box) && shapesOverlap(a, b) && a.object != b.object &&
                     !(a.body && a.body == b.body);
        if (meets) {
            if (k.state == ContactState::Apart) {
                k.state = ContactState::Entering;
                passReports_.push_back(collidersOf(k, true));
            }
        } else if (k.state != ContactState::Apart) {
            if (k.state == ContactState::Touching) queue(collidersOf(k, false));
            k.state = ContactState::Apart;
        }
    }
    if (anyParted) std::erase_if(candidates_, [](const Candidate& k) { return k.state == ContactState::Parted; });
    for (Proxy& p : proxies_) p.changed = false;
    layersChanged_ = false;
    for (const Report& r : passReports_) queue(r);
}

const Physics2D::Candidate* Physics2D::findCandidate(std::uint64_t key) const {
    auto it = std::lower_bound(candidates_.begin(), candidates_.end(), key,
                               [](const Candidate& k, std::uint64_t v) { return k.key < v; });
    return it != candidates_.end() && it->key == key ? &*it : nullptr;
}

Physics2D::Candidate* Physics2D::findContact(std::uint64_t key) {
    const Candidate* k = std::as_const(*this).findCandidate(key);
    return k && k->state != ContactState::Apart ? const_cast<Candidate*>(k) : nullptr;
}

std::size_t Physics2D::contactCount() const {
    return static_cast<std::size_t>(std::count_if(candidates_.begin(), candidates_.end(),
                                                  [](const Candidate& k) { return k.state != ContactState::Apart; }));
}

bool Physics2D::isTouching(const Collider2D* a, const Collider2D* b) const {
    if (a == b) return false;
    const Candidate* k = findCandidate(keyOf(a->instanceId(), b->instanceId()));
    return k && k->state == ContactState::Touching;
}

// ---------------------------------------------------------------- reports

void Physics2D::queue(const Report& report) { reports_.push_back(report); }

void Physics2D::deliverQueued() {
    if (delivering_) return;  // the delivery under way picks these up when its callback returns
    delivering_ = true;
    while (!reports_.empty()) {
        current_ = reports_.front();
        reports_.pop_front();
        deliver();
    }
    current_ = {};
    delivering_ = false;
}

void Physics2D::deliver() {
    if (!current_.a || !current_.b) return;
    if (current_.enter) {
        Candidate* contact = findContact(current_.key);
        if (!contact || contact->state != ContactState::Entering) return;  // the pair broke before its turn
        contact->state = ContactState::Touching;
    }
    raiseOn(true);
    raiseOn(false);
}

void Physics2D::raiseOn(bool onA) {
    Collider2D* self = onA ? current_.a : current_.b;
    if (!self || !self->gameObject()->activeInHierarchy()) return;
    // Callbacks may add, remove or destroy components: take the list first and re-check each in turn.
    // Deliveries never nest (reports raised meanwhile wait in the queue), so one list serves them all.
    targets_.clear();
    for (const auto& component : self->gameObject()->components())
        if (auto* b = component->asBehaviour(); b && b->isActiveAndEnabled()) targets_.emplace_back(b);
    for (const Ref<Behaviour>& ref : targets_) {
        Collider2D* other = onA ? current_.b : current_.a;
        if (!other) return;  // freed by destroyImmediate in an earlier callback
        Behaviour* b = ref.get();
        if (!b || !b->isActiveAndEnabled() || !b->gameObject()->activeInHierarchy()) continue;
        try {
            if (current_.enter)
                b->onTriggerEnter2D(other);
            else
                b->onTriggerExit2D(other);
        } catch (...) {
            Debug::logException(std::current_exception());
        }
    }
}

// ---------------------------------------------------------------- queries

void Physics2D::sortByDepth(std::vector<Collider2D*>& list) {
    std::sort(list.begin(), list.end(), [](const Collider2D* x, const Collider2D* y) {
        if (x->z_ != y->z_) return x->z_ < y->z_;
        return x->instanceId() < y->instanceId();
    });
}

std::vector<Collider2D*> Physics2D::queryPoint(Vector2 point, int layerMask) {
    sync();
    std::vector<Collider2D*> found;
    b2Vec2 p(point.x, point.y);
    b2AABB box{p, p};
    const b2DynamicTree* tree = nullptr;
    TreeQuery query{[&](int32 proxyId) {
        const Proxy& x = proxyOf(*tree, proxyId);
        if (x.active && LayerMask::contains(layerMask, x.layer) && x.collider->shape().TestPoint(x.collider->xf_, p))
            found.push_back(x.collider);
    }};
    for (const b2DynamicTree& t : trees_) {
        tree = &t;
        t.Query(&query, box);
    }
    sortByDepth(found);
    return found;
}

std::vector<Collider2D*> Physics2D::queryCircle(Vector2 center, float radius, int layerMask) {
    sync();
    std::vector<Collider2D*> found;
    b2CircleShape circle;
    circle.m_p.Set(center.x, center.y);
    circle.m_radius = radius > 0 ? radius : 0.0f;
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    circle.ComputeAABB(&box, identity, 0);
    if (!isFinite(box)) return found;
    const b2DynamicTree* tree = nullptr;
    TreeQuery query{[&](int32 proxyId) {
        const Proxy& x = proxyOf(*tree, proxyId);
        if (x.active && LayerMask::contains(layerMask, x.layer) &&
            b2TestOverlap(&circle, 0, &x.collider->shape(), 0, identity, x.collider->xf_))
            found.push_back(x.collider);
    }};
    for (const b2DynamicTree& t : trees_) {
        tree = &t;
        t.Query(&query, box);
    }
    sortByDepth(found);
    return found;
}

Collider2D* Physics2D::overlapPoint(Vector2 point, int layerMask) {
    auto found = instance().queryPoint(point, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vector2 point, int layerMask) {
    return instance().queryPoint(point, layerMask);
}

Collider2D* Physics2D::overlapCircle(Vector2 center, float radius, int layerMask) {
    auto found = instance().queryCircle(center, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::overlapCircleAll(Vector2 center, float radius, int layerMask) {
    return instance().queryCircle(center, radius, layerMask);
}

int Physics2D::castRay(Vector2 origin, Vector2 direction, float distance, int layerMask,
                       std::span<RaycastHit2D> out) {
    sync();
    hits_.clear();
    float length = direction.magnitude();
    if (!(length > 0) || !std::isfinite(length) || !(distance >= 0)) return 0;
    Vector2 dir = direction / length;
    b2Vec2 p1(origin.x, origin.y);
    // Box2D casts finite segments: an unbounded ray is cut where it has passed every collider.
    float reach = distance;
    if (!std::isfinite(reach)) {
        reach = 0;
        for (const Proxy& x : proxies_) {
            if (!x.collider || !x.active) continue;
            b2Vec2 toCenter = x.box.GetCenter() - p1;
            reach = std::max(reach, toCenter.Length() + x.box.GetExtents().Length() + 1.0f);
        }
    }
    for (const Proxy& x : proxies_) {
        if (x.collider && x.active && LayerMask::contains(layerMask, x.layer) &&
            x.collider->shape().TestPoint(x.collider->xf_, p1))
            hits_.push_back({x.collider, origin, -dir, 0});
    }
    if (reach > 0) {
        b2RayCastInput input;
        input.p1 = p1;
        input.p2 = p1 + reach * b2Vec2(dir.x, dir.y);
        input.maxFraction = 1;
        const b2DynamicTree* tree = nullptr;
        TreeRayCast cast{[&](const b2RayCastInput&, int32 proxyId) {
            const Proxy& x = proxyOf(*tree, proxyId);
            Collider2D* c = x.collider;
            if (!x.active || !LayerMask::contains(layerMask, x.layer)) return;
            if (std::any_of(hits_.begin(), hits_.end(), [&](const RaycastHit2D& h) { return h.collider == c; })) return;
            // Cast again over a short stretch around the shape: Box2D's circle test loses precision far away.
            b2Vec2 d(dir.x, dir.y);
            float middle = b2Dot(c->aabb_.GetCenter() - p1, d);
            float halfSpan = c->aabb_.GetExtents().Length() + 0.01f;
            float from = std::max(0.0f, middle - halfSpan);
            float to = std::min(reach, middle + halfSpan);
            if (!(to > from)) return;
            b2RayCastInput local;
            local.p1 = p1 + from * d;
            local.p2 = p1 + to * d;
            local.maxFraction = 1;
            b2RayCastOutput hit;
            if (!c->shape().RayCast(&hit, local, c->xf_, 0)) return;
            float along = from + hit.fraction * (to - from);
            b2Vec2 at = p1 + along * d;
            hits_.push_back({c, {at.x, at.y}, {hit.normal.x, hit.normal.y}, along});
        }};
        for (const b2DynamicTree& t : trees_) {
            tree = &t;
            t.RayCast(&cast, input);
        }
    }
    std::sort(hits_.begin(), hits_.end(), nearerFirst);
    std::size_t n = std::min(hits_.size(), out.size());
    std::copy_n(hits_.begin(), n, out.begin());
    hits_.clear();
    return static_cast<int>(n);
}

RaycastHit2D Physics2D::raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    instance().castRay(origin, direction, distance, layerMask, std::span<RaycastHit2D>(&hit, 1));
    return hit;
}

int Physics2D::raycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results, float distance,
                               int layerMask) {
    return instance().castRay(origin, direction, distance, layerMask, results);
}

int Physics2D::getRayIntersectionNonAlloc(const Ray& ray, std::span<RaycastHit2D> results, float distance,
                                          int layerMask) {
    Physics2D& self = instance();
    self.sync();
    auto& hits = self.hits_;
    hits.clear();
    Vector3 dir = ray.direction.normalized();
    // A ray along the planes meets none of them.
    if (std::abs(dir.z) < 1e-6f || !(distance >= 0)) return 0;
    for (const Proxy& x : self.proxies_) {
        Collider2D* c = x.collider;
        if (!c || !x.active || !LayerMask::contains(layerMask, x.layer)) continue;
        float t = (c->z_ - ray.origin.z) / dir.z;
        if (!(t >= 0) || t > distance) continue;
        Vector3 at = ray.origin + dir * t;
        if (c->shape().TestPoint(c->xf_, b2Vec2(at.x, at.y))) hits.push_back({c, {at.x, at.y}, {}, t});
    }
    std::sort(hits.begin(), hits.end(), nearerFirst);
    std::size_t n = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), n, results.begin());
    hits.clear();
    return static_cast<int>(n);
}

}  // namespace engine
