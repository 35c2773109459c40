#pragma once
// The trigger pass and the 2D queries.
//
// Every frame, on the current transforms, each enabled collider's box is kept in a Box2D broad phase
// (b2DynamicTree): one tree for triggers and one for the rest, so that a collider that is no trigger looks
// for partners among the triggers only. As in Box2D's own broad phase, pairs whose fattened tree boxes overlap are kept from
// pass to pass, and the tree is only searched around colliders that left their fattened box. A kept pair is
// tested exactly (circles and boxes in closed form, other shapes with b2TestOverlap) at every pass where
// anything its test reads of either collider, or the layer matrix, has changed (otherwise the answer is the
// same), and the result is compared with what the pair saw at the last pass, which the kept pair carries.
// A pair counts when at least one of the two is a trigger, the layer matrix lets their layers meet, and
// they belong neither to one object nor to one Rigidbody2D. A collider's body is looked up when it is
// enabled and whenever a body is made or destroyed (not when it is merely re-parented under another body).
//
// Reports: onTriggerExit2D(other) and onTriggerEnter2D(other) reach every live behaviour of both objects
// (the lower collider's object first), exits before enters, each list in the order of the pairs (colliders
// by creation). A collider enabled, or its object activated, over another is entered at the next pass.
// Disabling, deactivating or destroying a collider reports its exits at once, to the other side and to
// its own object's behaviours if that object is still active. Reports raised while one is being delivered
// wait for it to finish, so a behaviour always hears an enter before the matching exit, and an enter
// whose pair was broken before its turn is dropped along with its exit. A collider freed by
// destroyImmediate while one of its reports waits loses that report (no dangling pointer is handed on).
//
// Collision (non-trigger) enter and exit callbacks are not raised: nothing in the game uses them.
#include <box2d/b2_dynamic_tree.h>

#include <array>
#include <cstdint>
#include <deque>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/LayerMask.h"
#include "engine/physics2d/RaycastHit2D.h"

namespace engine {

class Behaviour;
class Collider2D;
class GameObject;
class Rigidbody2D;

class Physics2D : public EngineSystem {
public:
    static constexpr FrameSlot kSlot = FrameSlot::Triggers;
    static constexpr int kAllLayers = LayerMask::kAllLayers;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    Physics2D();
    ~Physics2D() override;

    // The running engine's physics.
    static Physics2D& instance();

    // --- layer collision matrix (per engine; every pair of layers meets until told otherwise)
    // Layers outside 0..31 are an invalid_argument.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
    // The layers that a layer meets, as a mask.
    static int getLayerCollisionMask(int layer);
    static void setLayerCollisionMask(int layer, int mask);

    // --- queries on the current transforms; they see enabled colliders, triggers included.
    // Where several colliders answer, the one with the lowest z comes first, then the earliest made.
    static Collider2D* overlapPoint(Vector2 point, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapPointAll(Vector2 point, int layerMask = kAllLayers);
    static Collider2D* overlapCircle(Vector2 center, float radius, int layerMask = kAllLayers);
    static std::vector<Collider2D*> overlapCircleAll(Vector2 center, float radius, int layerMask = kAllLayers);
    // The nearest collider along the ray within distance; a ray that starts inside a collider hits it at
    // distance 0. A zero direction hits nothing.
    static RaycastHit2D raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = kAllLayers);
    // All hits along the ray, nearest first, written into results; returns how many (at most its size).
    static int raycastNonAlloc(Vector2 origin, Vector2 direction, std::span<RaycastHit2D> results,
                               float distance = kInfinity, int layerMask = kAllLayers);
    // Hits of a 3D ray (as from a camera) with each collider in the plane z of its object, nearest first.
    static int getRayIntersectionNonAlloc(const Ray& ray, std::span<RaycastHit2D> results,
                                          float distance = kInfinity, int layerMask = kAllLayers);

    void tick() override;

    // --- used by the colliders and bodies
    void add(Collider2D* collider);
    void remove(Collider2D* collider);
    void forget(Collider2D* collider);
    // Looks for new partners of a collider at the next pass, whether or not it moved.
    void requery(const Collider2D* collider);
    void addBody(Rigidbody2D* body);
    void bodiesChanged() { ++bodyVersion_; }
    bool isTouching(const Collider2D* a, const Collider2D* b) const;
    std::size_t colliderCount() const { return proxies_.size() - freeSlots_.size(); }
    std::size_t contactCount() const;
    std::size_t candidateCount() const { return candidates_.size(); }
    std::size_t movedLastPass() const { return movedLastPass_; }

private:
    enum class ShapeKind : std::uint8_t { Circle, Box, Other };
    // What the pass reads of a registered collider, kept together so that the pair tests stay in cache:
    // the first line holds all that a pair test reads but the owners, which only meeting pairs need.
    // Tree proxies carry the slot index, which stays put while the collider is registered.
    struct alignas(64) Proxy {
        b2AABB fat{};       // the tree's fattened box
        b2AABB box{};       // tight world box of this pass
        b2Transform xf{};   // the shape's world placement
        b2Vec2 half{};      // half extents of a box, radius (x) of a circle
        std::uint8_t layer = 0;
        ShapeKind kind = ShapeKind::Other;
        bool trigger = false;
        bool active = false;  // simulated, on a valid layer, with a finite shape
        bool moved = false;   // re-inserted in the tree since the last search for partners
        bool hasOldFat = false;
        bool changed = false;  // something its pair tests read differs from what the last pass tested

        GameObject* object = nullptr;  // the collider's own object, which outlives it
        Rigidbody2D* body = nullptr;   // set afresh by every sync before it is read; compared only
        Collider2D* collider = nullptr;  // nullptr: a free slot; unregister() clears it before the collider goes
        int id = 0;  // creation order
        int proxyId = -1;
        bool inTriggerTree = false;
        b2AABB oldFat{};  // the fattened box at the last search for partners, when hasOldFat
    };
    enum class ContactState : std::uint8_t { Apart, Entering, Touching, Parted /* dropped as the pass ends */ };
    // Two colliders whose fattened tree boxes overlap. A pair that meets is a contact, entered once its enter
    // has been delivered, so the pair itself carries what the last pass saw.
    struct Candidate {
        std::uint64_t key;  // creation order of the pair: lower id high, higher id low
        int a, b;           // slots; a is the earlier made
        ContactState state;
    };  // kept sorted by key, so that the pass finds its pairs in report order
    struct Report {
        bool enter = false;
        std::uint64_t key = 0;
        // Live until freed: a report outlives destroy() so the exit can name it; forget() clears both when
        // the memory goes.
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
    };

    static std::uint64_t keyOf(int idA, int idB);
    bool layersMeet(int layerA, int layerB) const;
    const Proxy& proxyOf(const b2DynamicTree& tree, int32 proxyId) const;
    b2DynamicTree& treeOf(const Proxy& p) { return trees_[p.inTriggerTree ? 1 : 0]; }
    void changeTree(Proxy& p, const b2AABB& box);

    void advanceBodies();
    // Places every registered collider on its current transforms and keeps its tree proxy in step.
    void sync();
    void refreshProxy(Proxy& p);
    static bool fatBoxStillFits(const b2AABB& fat, const b2AABB& box, b2Vec2 displacement);
    void markForSearch(int slot, bool keepOldFat);
    void findCandidates();
    void mergeAdded();
    void testCandidates();
    inline bool shapesOverlap(const Proxy& a, const Proxy& b) const;
    static inline bool boxesOverlap(const Proxy& a, const Proxy& b);
    [[gnu::noinline]] static bool otherShapesOverlap(const Proxy& a, const Proxy& b);
    void dropCandidatesOf(int slot);
    const Candidate* findCandidate(std::uint64_t key) const;
    Candidate* findContact(std::uint64_t key);  // a candidate that met at its last test
    void unregister(Collider2D* collider);

    void queue(const Report& report);
    void deliverQueued();
    // Delivers current_; forget() clears its pointers if a callback frees one of the pair.
    void deliver();
    void raiseOn(bool onA);

    std::vector<Collider2D*> queryPoint(Vector2 point, int layerMask);
    std::vector<Collider2D*> queryCircle(Vector2 center, float radius, int layerMask);
    int castRay(Vector2 origin, Vector2 direction, float distance, int layerMask, std::span<RaycastHit2D> out);
    static void sortByDepth(std::vector<Collider2D*>& list);

    b2DynamicTree trees_[2];  // the rest, then the triggers
    std::vector<Proxy> proxies_;
    std::vector<int> freeSlots_;
    std::vector<int> moved_;  // slots to search for partners at the next pass
    std::size_t movedLastPass_ = 0;
    std::vector<Candidate> candidates_;
    std::vector<Candidate> added_;  // found this pass, merged into candidates_ before they are tested
    std::vector<std::size_t> places_;  // scratch of the merge
    std::vector<Report> passReports_;
    std::deque<Report> reports_;
    Report current_;
    bool delivering_ = false;
    std::vector<Ref<Behaviour>> targets_;  // scratch of a delivery
    std::vector<RaycastHit2D> hits_;  // scratch of the ray queries, emptied before they return

    std::vector<Ref<Rigidbody2D>> bodies_;
    unsigned bodyVersion_ = 1;

    std::array<std::uint32_t, 32> layerMasks_;
    bool layersChanged_ = false;  // since the last pass tested its pairs
};

}  // namespace engine
