/*
 * Creates tweens, steps them on each tick, ends them and reuses their records. Builders take a
 * free TweenCore from a chunked pool, give it a driver and hand out its index and generation,
 * which record() checks later. Tweens and sequences are stepped from roots_, delayed calls from
 * calls_; both lists stay in creation order, which advance() relies on to leave out tweens made in
 * the current frame. end() marks a tween and queues it in ended_; collect(), run after each pass,
 * takes it off the lists and returns it to the pool, so records stay valid while callbacks run.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Debug.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/DelayedCalls.h"
#include "engine/tween/JumpDriver.h"
#include "engine/tween/PunchDriver.h"
#include "engine/tween/ShakeDriver.h"
#include "engine/tween/ValueDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using Value = PropertyDriver::Value;

// Captures a Ref instead of the pointer, so a transform destroyed while the tween lives reads as
// zero here and ignores writes in the setter below.
std::function<Vector3()> localPositionOf(Transform* t) {
    Ref<Transform> ref(t);
    return [ref] {
        Transform* x = ref.get();
        return x ? x->localPosition() : Vector3{};
    };
}
std::function<void(Vector3)> setLocalPositionOf(Transform* t) {
    Ref<Transform> ref(t);
    return [ref](Vector3 v) {
        if (Transform* x = ref.get()) x->setLocalPosition(v);
    };
}

}  // namespace

Tweens::Tweens() : engine_(&Engine::current()) {}

Tweens::~Tweens() = default;

Tweens& Tweens::instance() { return Engine::current().system<Tweens>(); }

// Null when there is no engine or no tween system in it. The kill, query and count functions start
// from this and then report 0 or false.
Tweens* Tweens::existing() { return Engine::exists() ? Engine::current().findSystem<Tweens>() : nullptr; }

// ---------------------------------------------------------------- capacity

void Tweens::init(int tweenCapacity, int sequenceCapacity) {
    if (tweenCapacity < 0 || sequenceCapacity < 0) {
        Debug::logError("Tweens::init: capacities cannot be negative (" + std::to_string(tweenCapacity) + ", " +
                        std::to_string(sequenceCapacity) + ")");
        return;
    }
    Tweens& self = instance();
    // Sets the limits and makes no records. A capacity of 0 is accepted; the first create() then
    // raises it to 1.
    self.tweenCapacity_ = tweenCapacity;
    self.sequenceCapacity_ = sequenceCapacity;
}

int Tweens::tweenCapacity() { return instance().tweenCapacity_; }
int Tweens::sequenceCapacity() { return instance().sequenceCapacity_; }

// Adds whole chunks and never moves a record, so the raw pointers in the lists, in parents and in
// sequence items stay valid as the pool grows. A record's index is its fixed place in the pool.
void Tweens::grow(std::size_t total) {
    const std::size_t from = poolSize_;
    while (poolSize_ < total) {
        if (poolSize_ % kChunk == 0) chunks_.push_back(std::make_unique<TweenCore[]>(kChunk));
        TweenCore& c = at(poolSize_);
        c.owner = this;
        c.index = static_cast<std::uint32_t>(poolSize_);
        ++poolSize_;
    }
    // Taken from the back: the lowest first, so that tweens made together lie together.
    for (std::size_t i = poolSize_; i-- > from;) free_.push_back(&at(i));
}

TweenCore& Tweens::create(TweenKind kind, float duration, std::unique_ptr<TweenDriver> driver) {
    const bool isSequence = kind == TweenKind::Sequence;
    // Delayed calls count as tweens here; markEnded() takes them off the same counter.
    int& alive = isSequence ? aliveSequences_ : aliveTweens_;
    int& capacity = isSequence ? sequenceCapacity_ : tweenCapacity_;
    if (alive >= capacity) {
        // Doubling: 50 becomes 100, and 0 becomes 1. The capacity is a threshold for the warning,
        // so creation goes on either way.
        const int raised = std::max(1, capacity * 2);
        Debug::logWarning(std::string("Tweens: more than ") + std::to_string(capacity) +
                          (isSequence ? " sequences" : " tweens") + " at once; capacity raised to " +
                          std::to_string(raised) + " (Tweens::init sets it)");
        capacity = raised;
    }
    ++alive;
    // The pool grows a chunk at a time as tweens are made, not to its capacity at once: the start touches
    // only what its first frames use. Fresh records are taken lowest first either way.
    if (free_.empty()) grow(poolSize_ + std::max<std::size_t>(kChunk, poolSize_ / 2));
    TweenCore& c = *free_.back();
    free_.pop_back();
    // NaN, infinity and negative values would break the loop arithmetic in goTo(). As 0 the tween
    // runs once, straight to its end.
    if (!std::isfinite(duration) || duration < 0) {
        Debug::logWarning("Tweens: a duration of " + std::to_string(duration) + " s is taken as 0");
        duration = 0;
    }
    c.inUse = true;
    c.kind = kind;
    c.duration = duration;
    if (duration > 0) c.perDuration = 1.0 / c.duration;
    c.setDriver(std::move(driver));
    // advance() compares this with the current frame, so a new tween takes its first step in a
    // later frame.
    c.createdFrame = Time::frameCount();
    // Lets endMatching() restore one creation order across the two lists.
    c.serial = nextSerial_++;
    // A sequence's ease bends its whole playhead, so it stays linear unless one is chosen; the
    // children keep their own curves.
    if (kind != TweenKind::Tweener) c.ease = Ease::Linear;
    (kind == TweenKind::DelayedCall ? calls_ : roots_).push_back(&c);
    return c;
}

// Resolves a handle. If slot 5 was handed out with generation 1 and has been recycled since, it
// now holds generation 2 and the old handle gives null. A tween that has ended but is not yet
// collected is still returned, so callers test alive() as well.
TweenCore* Tweens::record(std::uint32_t index, std::uint32_t generation) {
    if (generation == 0 || index >= poolSize_) return nullptr;
    TweenCore& c = at(index);
    return c.inUse && c.generation == generation ? &c : nullptr;
}

// ---------------------------------------------------------------- builders

template <class T>
Tween Tweens::toValue(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    if (!getter || !setter) {
        Debug::logError("Tweens::to: a getter and a setter are required");
        return {};
    }
    // A float driver fits inside the record and needs no driver allocation; the other types get a
    // driver on the heap. No target is set in either case, so lost() has no object to watch.
    if constexpr (std::is_same_v<T, float>) {
        TweenCore& c = instance().create(TweenKind::Tweener, duration, nullptr);
        c.setDriver(std::move(getter), std::move(setter), end);
        return Tween(c.index, c.generation);
    } else {
        TweenCore& c = instance().create(
            TweenKind::Tweener, duration, std::make_unique<ValueDriver<T>>(std::move(getter), std::move(setter), end));
        return Tween(c.index, c.generation);
    }
}
// The template's body is in this file, so the value types that other files may use are
// instantiated here.
template Tween Tweens::toValue<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::toValue<int>(std::function<int()>, std::function<void(int)>, int, float);
template Tween Tweens::toValue<Vector2>(std::function<Vector2()>, std::function<void(Vector2)>, Vector2, float);
template Tween Tweens::toValue<Vector3>(std::function<Vector3()>, std::function<void(Vector3)>, Vector3, float);
template Tween Tweens::toValue<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

// For drivers built by the caller. The target set here lets lost() end the tween when the
// transform goes, and lets kill() and isTweening() find it by that object. `what` names the
// builder in the error.
Tween Tweens::transformTween(Transform* t, const char* what, std::unique_ptr<TweenDriver> driver, float duration) {
    if (!t) {
        Debug::logError(std::string("Tweens::") + what + ": no transform given");
        return {};
    }
    TweenCore& c = instance().create(TweenKind::Tweener, duration, std::move(driver));
    c.target = Ref<Object>(t);
    return Tween(c.index, c.generation);
}

Tween Tweens::transformTween(Transform* t, const char* what, TweenProperty p, Value end, float duration) {
    if (!t) {
        Debug::logError(std::string("Tweens::") + what + ": no transform given");
        return {};
    }
    TweenCore& c = instance().create(TweenKind::Tweener, duration, nullptr);
    // Follows create(), which sets its own, here empty, driver and would overwrite this one. The
    // property driver lives in the record itself.
    c.setDriver(t, p, end);
    c.target = Ref<Object>(t);
    return Tween(c.index, c.generation);
}

// This builder and those down to doLocalRotate choose a property and pack the end value. A null
// transform is left to transformTween(), which logs the name and returns an empty handle.
Tween Tweens::doMove(Transform* t, Vector3 end, float d) {
    return transformTween(t, "doMove", TweenProperty::Position, Value::of(end), d);
}

Tween Tweens::doMoveX(Transform* t, float end, float d) {
    return transformTween(t, "doMoveX", TweenProperty::PositionX, Value::of(end), d);
}

Tween Tweens::doMoveY(Transform* t, float end, float d) {
    return transformTween(t, "doMoveY", TweenProperty::PositionY, Value::of(end), d);
}

Tween Tweens::doLocalMove(Transform* t, Vector3 end, float d) {
    return transformTween(t, "doLocalMove", TweenProperty::LocalPosition, Value::of(end), d);
}

Tween Tweens::doLocalMoveX(Transform* t, float end, float d) {
    return transformTween(t, "doLocalMoveX", TweenProperty::LocalPositionX, Value::of(end), d);
}

Tween Tweens::doLocalMoveY(Transform* t, float end, float d) {
    return transformTween(t, "doLocalMoveY", TweenProperty::LocalPositionY, Value::of(end), d);
}

Tween Tweens::doAnchorPos(RectTransform* t, Vector2 end, float d) {
    return transformTween(t, "doAnchorPos", TweenProperty::AnchoredPosition, Value::of(end), d);
}

Tween Tweens::doAnchorPosX(RectTransform* t, float end, float d) {
    return transformTween(t, "doAnchorPosX", TweenProperty::AnchoredPositionX, Value::of(end), d);
}

Tween Tweens::doAnchorPosY(RectTransform* t, float end, float d) {
    return transformTween(t, "doAnchorPosY", TweenProperty::AnchoredPositionY, Value::of(end), d);
}

Tween Tweens::doScale(Transform* t, Vector3 end, float d) {
    return transformTween(t, "doScale", TweenProperty::LocalScale, Value::of(end), d);
}

Tween Tweens::doScale(Transform* t, float end, float d) { return doScale(t, Vector3{end, end, end}, d); }

Tween Tweens::doRotate(Transform* t, Vector3 eulerEnd, float d) {
    return transformTween(t, "doRotate", TweenProperty::EulerAngles, Value::of(eulerEnd), d);
}

Tween Tweens::doLocalRotate(Transform* t, Vector3 eulerEnd, float d) {
    return transformTween(t, "doLocalRotate", TweenProperty::LocalEulerAngles, Value::of(eulerEnd), d);
}

Tween Tweens::doJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float d) {
    Ref<Transform> ref(t);
    // The same Ref scheme as localPositionOf(), but in world space.
    auto get = [ref] {
        Transform* x = ref.get();
        return x ? x->position() : Vector3{};
    };
    auto set = [ref](Vector3 v) {
        if (Transform* x = ref.get()) x->setPosition(v);
    };
    return transformTween(t, "doJump", std::make_unique<JumpDriver>(get, set, end, jumpPower, numJumps), d);
}

Tween Tweens::doLocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float d) {
    return transformTween(
        t, "doLocalJump",
        std::make_unique<JumpDriver>(localPositionOf(t), setLocalPositionOf(t), end, jumpPower, numJumps), d);
}

Tween Tweens::doPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return transformTween(
        t, "doPunchPosition",
        std::make_unique<PunchDriver>(localPositionOf(t), setLocalPositionOf(t), punch, vibrato, elasticity), d);
}

Tween Tweens::doPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    Ref<Transform> ref(t);
    auto get = [ref] {
        Transform* x = ref.get();
        // The fallback for a lost transform is the neutral scale 1, not 0.
        return x ? x->localScale() : Vector3::one();
    };
    auto set = [ref](Vector3 v) {
        if (Transform* x = ref.get()) x->setLocalScale(v);
    };
    return transformTween(t, "doPunchScale", std::make_unique<PunchDriver>(get, set, punch, vibrato, elasticity), d);
}

Tween Tweens::doShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness,
                              bool snapping, bool fadeOut) {
    if (!t) return transformTween(t, "doShakePosition", nullptr, d);  // logs, and draws nothing
    return transformTween(t, "doShakePosition",
                          std::make_unique<ShakeDriver>(localPositionOf(t), setLocalPositionOf(t), d, strength,
                                                        vibrato, randomness, snapping, fadeOut),
                          d);
}

Tween Tweens::doShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snapping,
                              bool fadeOut) {
    // Shakes x and y alike and leaves z still: a strength of 0.5 becomes (0.5, 0.5, 0).
    return doShakePosition(t, d, Vector3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}

Tween Tweens::doShakeCamera(Camera* camera, float d, Vector2 strength, int vibrato, float randomness, bool fadeOut) {
    if (!camera) {
        Debug::logError("Tweens::doShakeCamera: no camera given");
        return {};
    }
    Tween shake = doShakePosition(camera->transform(), d, Vector3{strength.x, strength.y, 0}, vibrato, randomness,
                                  false, fadeOut);
    // doShakePosition() has made the transform the target; with that, kill(camera) and
    // isTweening(camera) would not match this tween.
    return shake.setTarget(camera);
}

Tween Tweens::doShakeCamera(Camera* camera, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return doShakeCamera(camera, d, Vector2{strength, strength}, vibrato, randomness, fadeOut);
}

// host must not be null: the callers check it, each with its own message. Besides its target, the
// tween is linked to the host's game object. The link keeps the default KillOnDestroy, so
// deactivating the object does not end it.
Tween Tweens::componentTween(Component* host, TweenProperty p, Value end, float duration) {
    TweenCore& c = instance().create(TweenKind::Tweener, duration, nullptr);
    c.setDriver(host, p, end);
    c.target = Ref<Object>(host);
    c.linked = true;
    c.link = host->gameObject();
    return Tween(c.index, c.generation);
}

Tween Tweens::doFade(CanvasGroup* group, float endAlpha, float d) {
    if (!group) {
        Debug::logError("Tweens::doFade: no canvas group given");
        return {};
    }
    return componentTween(group, TweenProperty::GroupAlpha, Value::of(endAlpha), d);
}

Tween Tweens::doFade(Graphic* graphic, float endAlpha, float d) {
    if (!graphic) {
        Debug::logError("Tweens::doFade: no graphic given");
        return {};
    }
    return componentTween(graphic, TweenProperty::GraphicAlpha, Value::of(endAlpha), d);
}

Tween Tweens::doColor(Graphic* graphic, Color end, float d) {
    if (!graphic) {
        Debug::logError("Tweens::doColor: no graphic given");
        return {};
    }
    return componentTween(graphic, TweenProperty::GraphicColor, Value::of(end), d);
}

Sequence Tweens::sequence() {
    // Starts with a timeline of zero length and counts against the sequence capacity, not the
    // tween capacity.
    TweenCore& c = instance().create(TweenKind::Sequence, 0, nullptr);
    return Sequence(c.index, c.generation);
}

Tween Tweens::delayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
    Engine::current().system<DelayedCalls>();  // gives them their slot
    // The wait is the tween's duration: TweenCore::finish() runs the callback when it is over.
    // With 0 seconds it still waits for a later frame, as advance() leaves out what was made in
    // this one.
    TweenCore& c = instance().create(TweenKind::DelayedCall, seconds, nullptr);
    c.call = std::move(callback);
    c.ignoreTimeScale = ignoreTimeScale;
    return Tween(c.index, c.generation);
}

// ---------------------------------------------------------------- the frame

void Tweens::tick() {
    // Collecting comes after the whole pass: a record recycled during it could be handed out again
    // while the loop still holds its old place in the list.
    advance(roots_);
    collect();
}

void Tweens::tickDelayedCalls() {
    advance(calls_);
    collect();
}

namespace {
constexpr std::size_t kPrefetchAhead = 8;
// Below this many roots the lines a step reads stay in the second-level cache, where asking ahead would
// only fill the queue of loads.
constexpr std::size_t kPrefetchFrom = 2048;
}

void Tweens::advance(std::vector<TweenCore*>& roots) {
    const std::int64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Tweens made during this frame wait for the next one. Roots lie in the order they were made, so
    // those are the last ones; those made during this tick come after them.
    std::size_t count = roots.size();
    while (count > 0 && roots[count - 1]->createdFrame >= frame) --count;
    const bool prefetch = count >= kPrefetchFrom;
    const Engine& engine = *engine_;
    // Goes by index because a callback may add a tween and so move the list's storage. count was
    // fixed before the loop, so those additions are not reached in this pass.
    for (std::size_t i = 0; i < count; ++i) {
        // Records lie 576 bytes apart, too far for the hardware to guess: ask for the two lines a step
        // reads a few tweens ahead, so that thousands of tweens do not wait on memory one by one.
        if (prefetch && i + kPrefetchAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(roots[i + kPrefetchAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        TweenCore& c = *roots[i];
        // Targets and links can only be lost when the life epoch moves, and a property driver's resolution
        // only goes stale then or when the hierarchy changes: their sum moves with either. Callbacks earlier
        // in the tick may move them.
        const std::uint64_t epoch = engine.lifeEpoch() + engine.hierarchyVersion();
        // In the usual case this one comparison replaces the checks below. Paused tweens have
        // epoch 0 and so come through here in each pass; they are tested for loss before the
        // playing test, so a paused tween still ends when its target goes.
        if (c.checkedEpoch != epoch) {
            if (c.ended || c.nested) continue;
            if (lost(c)) {
                end(c, TweenOutcome::Killed);
                continue;
            }
            // Must precede the step: the short way in TweenCore::advance() relies on a driver
            // resolved for this epoch.
            if (c.driverKind == TweenDriver::Kind::Property) c.propertyDriver().resolve();
            if (!c.playing) continue;
            c.checkedEpoch = epoch;
        }
        // A choice, not a look-up by the flag: the time a step adds waits on no second load.
        c.elapsed += c.ignoreTimeScale ? unscaled : scaled;
        // An overshoot needs no care here: with duration 1, elapsed 0.98 and a delta of 0.05, the
        // time 1.03 lies outside the short window, and goTo() clamps it to 1 and finishes.
        c.advance(c.elapsed);
    }
}

void Tweens::collect() {
    if (ended_.empty()) return;
    // A tween moved into a sequence leaves the root lists too, but is not recycled here unless its
    // sequence ended. Until some tween ends and this runs, advance() passes over it by its nested
    // flag.
    auto gone = [](const TweenCore* c) { return c->ended || c->parent; };
    // The lists are filtered before recycling because clear() resets `ended`; afterwards the test
    // would keep a pointer to a free record.
    std::erase_if(roots_, gone);
    std::erase_if(calls_, gone);
    std::vector<TweenCore*> done;
    // Recycling destroys callbacks and what they captured. Anything that ends a tween meanwhile
    // adds to the emptied ended_, not to the list being walked, and waits for the next collect.
    done.swap(ended_);
    for (TweenCore* c : done) recycle(*c);
}

bool Tweens::lost(const TweenCore& c) const {
    // A target that was set but no longer resolves counts as lost; one that was never set does
    // not.
    if (!c.target.isNull() && !c.target.get()) return true;
    if (c.linked) {
        GameObject* go = c.link.get();
        if (!go) return true;
        if (c.linkBehaviour == LinkBehaviour::KillOnDisable && !go->activeInHierarchy()) return true;
    }
    // One lost child loses the whole sequence, at whatever depth it is nested.
    for (const SequenceItem& item : c.items)
        if (item.tween && lost(*item.tween)) return true;
    return false;
}

// ---------------------------------------------------------------- ending

void Tweens::end(TweenCore& c, TweenOutcome outcome) {
    if (c.ended) return;
    std::vector<TweenCore*> order;
    // The whole tree is marked before the first onKill runs, so a callback sees all of it ended
    // and cannot end part of it a second time.
    markEnded(c, outcome, order);
    // Children are not queued: recycle() reaches them through their sequence, and a second entry
    // would free them twice.
    ended_.push_back(&c);
    for (TweenCore* t : order) {
        if (!t->onKill) continue;
        try {
            t->onKill(outcome);
        } catch (...) {
            Debug::logException(std::current_exception());
        }
    }
}

// Children before their sequence: that is the order their onKill callbacks run in.
void Tweens::markEnded(TweenCore& c, TweenOutcome outcome, std::vector<TweenCore*>& order) {
    for (SequenceItem& item : c.items)
        if (item.tween) markEnded(*item.tween, outcome, order);
    c.ended = true;
    // Sends advance() through its full check, which then skips the ended tween.
    c.checkedEpoch = 0;
    c.outcome = outcome;
    // Counted down now, not in collect(), so activeCount() is right within the same frame.
    --(c.kind == TweenKind::Sequence ? aliveSequences_ : aliveTweens_);
    if (c.await) {
        // The awaiting routine shares this state, so it can read the outcome after the record has
        // been recycled.
        c.await->done = true;
        c.await->outcome = outcome;
    }
    order.push_back(&c);
}

void Tweens::killCore(TweenCore& c, bool complete) {
    // Once completion has begun, a kill from one of its callbacks is ignored and the tween still
    // ends as Completed.
    if (!c.alive() || c.outcomeFixed) return;
    if (complete)
        completeCore(c);
    else
        end(c, TweenOutcome::Killed);
}

void Tweens::completeCore(TweenCore& c) {
    if (!c.alive() || c.outcomeFixed) return;
    // Fixed first: callbacks on the way to the end may call complete or kill again.
    c.outcomeFixed = true;
    // Forcing the end leads to finish(), which ends a root as Completed. An endless tween finishes
    // its current loop: with duration 2 at time 3 that is loop 1 at position 2, which for a yoyo
    // is the start value, as odd loops run backwards.
    c.goTo(c.endless() ? c.currentTime() : c.fullDuration(), true);
}

void Tweens::recycle(TweenCore& c) {
    // Children first: clear() empties the item list, and with it the pointers to them.
    for (SequenceItem& item : c.items)
        if (item.tween) recycle(*item.tween);
    c.clear();
    free_.push_back(&c);
}

// Ends the matching roots and returns how many it ended itself. Nested tweens are left out, as
// they end with their sequence. If ending the first of three matches makes its callback kill the
// second, the result is 2.
template <class Match>
int Tweens::endMatching(Match match, bool complete) {
    // Callbacks may make or end tweens: pick the matches first, then end those still active.
    std::vector<TweenCore*> found;
    for (const auto* list : {&roots_, &calls_})
        for (TweenCore* c : *list)
            if (c->alive() && !c->parent && !c->outcomeFixed && match(*c)) found.push_back(c);
    // Each list is in creation order by itself; the serial merges them, so callbacks run oldest
    // tween first.
    std::sort(found.begin(), found.end(), [](const TweenCore* a, const TweenCore* b) { return a->serial < b->serial; });
    // Kept as handles, so a record that no longer holds the same tween when its turn comes is
    // recognised by its generation.
    std::vector<Tween> hits;
    for (const TweenCore* c : found) hits.push_back(Tween(c->index, c->generation));
    int ended = 0;
    for (const Tween& h : hits) {
        TweenCore* c = record(h.index_, h.generation_);
        if (!c || !c->alive() || c->outcomeFixed) continue;
        killCore(*c, complete);
        ++ended;
    }
    return ended;
}

namespace {
// Matches a tween whose target is the object or whose object id equals its instance id. It reads
// that id at once, so o must not be null; both callers check first.
auto byObject(const Object* o) {
    return [o, id = o->instanceId()](const TweenCore& c) {
        return (!c.target.isNull() && c.target == o) || (c.hasObjectId && c.objectId == id);
    };
}
auto byId(int id) {
    // id is 0 by default, so without hasId a kill(0) would hit tweens that were never given an id.
    return [id](const TweenCore& c) { return c.hasId && c.id == id; };
}
}  // namespace

int Tweens::kill(const Object* targetOrId, bool complete) {
    Tweens* self = existing();
    return self && targetOrId ? self->endMatching(byObject(targetOrId), complete) : 0;
}

int Tweens::kill(int id, bool complete) {
    Tweens* self = existing();
    return self ? self->endMatching(byId(id), complete) : 0;
}

int Tweens::complete(const Object* targetOrId) { return kill(targetOrId, true); }
int Tweens::complete(int id) { return kill(id, true); }

int Tweens::killAll(bool complete) {
    Tweens* self = existing();
    return self ? self->endMatching([](const TweenCore&) { return true; }, complete) : 0;
}

bool Tweens::isTweening(const Object* targetOrId) {
    Tweens* self = existing();
    if (!self || !targetOrId) return false;
    auto match = byObject(targetOrId);
    // Paused tweens count as tweening, since alive() does not look at the playing flag.
    auto active = [&](const TweenCore* c) { return c->alive() && !c->parent && match(*c); };
    return std::any_of(self->roots_.begin(), self->roots_.end(), active) ||
           std::any_of(self->calls_.begin(), self->calls_.end(), active);
}

int Tweens::activeCount() {
    Tweens* self = existing();
    // Nested tweens and delayed calls are included: a sequence of three tweens counts as four.
    return self ? self->aliveTweens_ + self->aliveSequences_ : 0;
}

}  // namespace engine
