/*
 * Plays one tween, described by the component's fields, on its own game object. The first begin()
 * stores the object's current state in start_, and later runs and rewind() write that state back.
 * make(), readState() and writeState() each switch on kind and have to agree on what a kind
 * touches, including which component a fade prefers. tween_ holds the current run and is emptied
 * when that run is killed or completes.
 */
#include "engine/tween/TweenAnimation.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::string describe(const TweenAnimation& animation) {
    return "TweenAnimation on \"" + animation.gameObject()->name() + "\"";
}

// A float through a getter and a setter on a component held weakly: a lost component is never touched.
template <class Host, class Get, class Set>
Tween alphaTween(Host* host, Get get, Set set, float end, float duration) {
    Ref<Host> ref(host);
    // The getter has to return something for a lost host, hence 0, while the setter then writes
    // nothing. Naming the host as target lets the tween end when the host is lost.
    return Tweens::to(
               [ref, get] {
                   Host* h = ref.get();
                   return h ? get(*h) : 0.0f;
               },
               [ref, set](float v) {
                   if (Host* h = ref.get()) set(*h, v);
               },
               end, duration)
        .setTarget(Ref<Object>(host));
}

}  // namespace

void TweenAnimation::play() {
    // A run that is still active, paused or not, carries on from where it stands; start_ is
    // written back only by a fresh begin().
    if (tween_.isActive()) {
        tween_.play();
        return;
    }
    if (canStart("play")) begin();
}

void TweenAnimation::restart() {
    // Checked before kill(), so a refused restart leaves the current run alone.
    if (!canStart("restart")) return;
    kill();
    begin();
}

void TweenAnimation::pause() { tween_.pause(); }

void TweenAnimation::rewind() {
    // The run is ended, not paused, so the next play() begins a new one, delay included. Before
    // the first run there is no stored state to write back.
    kill();
    if (hasStart_) writeState(start_);
}

void TweenAnimation::kill() {
    Tween running = tween_;
    // Emptied before the kill, so that code running during it already finds no current run here.
    tween_ = {};
    running.kill();
}

void TweenAnimation::onEnable() {
    if (playOnEnable) restart();
}

// The object stays where the run had brought it. start_ is kept, so the next begin() still returns
// to the original state.
void TweenAnimation::onDisable() { kill(); }

bool TweenAnimation::canStart(std::string_view call) const {
    if (isActiveAndEnabled()) return true;
    Debug::logError(describe(*this) + ": " + std::string(call) + " while it is not active and enabled");
    return false;
}

void TweenAnimation::begin() {
    // Starting from the stored state keeps runs alike: a relative move by 2 from x = 0 goes from 0
    // to 2 each time, where sampling afresh would make the second run go from 2 to 4.
    if (hasStart_) {
        writeState(start_);
    } else {
        // On failure hasStart_ stays false, so the next attempt reads the state again.
        if (!readState(start_)) return;
        hasStart_ = true;
    }
    Tween t = make();
    // make() returns an empty handle when a fade finds neither component, and then there is
    // nothing to configure or keep.
    if (!t.isActive()) return;
    // The tween may outlive this component, so its callback holds a weak handle and checks it
    // before the call.
    Ref<TweenAnimation> self(this);
    t.setDelay(delay)
        .setEase(ease)
        .setLoops(loops, loopType)
        .setUpdate(ignoreTimeScale)
        .setRelative(isRelative)
        .onComplete([self] {
            if (TweenAnimation* a = self.get()) a->completed();
        });
    tween_ = t;
}

void TweenAnimation::completed() {
    // Cleared first, so a callback that plays again starts a fresh run.
    tween_ = {};
    // Iterates over a copy, because a callback may edit onComplete or destroy this component
    // during the loop.
    const std::vector<TweenCallback> callbacks = onComplete;
    for (const TweenCallback& callback : callbacks) {
        // Caught one by one, so a callback that throws is logged and the ones after it still run.
        try {
            if (callback) callback();
        } catch (...) {
            Debug::logException(std::current_exception());
        }
    }
}

Tween TweenAnimation::make() {
    Transform* t = gameObject()->transform();
    switch (kind) {
    case TweenAnimationKind::Move: return Tweens::doMove(t, endValue, duration);
    case TweenAnimationKind::LocalMove: return Tweens::doLocalMove(t, endValue, duration);
    case TweenAnimationKind::AnchorPos:
        // An anchored position has two lanes, so the z of endValue is dropped.
        return Tweens::doAnchorPos(gameObject()->rectTransform(), Vector2(endValue), duration);
    case TweenAnimationKind::Rotate: return Tweens::doRotate(t, endValue, duration);
    case TweenAnimationKind::LocalRotate: return Tweens::doLocalRotate(t, endValue, duration);
    case TweenAnimationKind::Scale: return Tweens::doScale(t, endValue, duration);
    case TweenAnimationKind::Fade:
        // The group wins over a graphic on the same object, as it does in readState() and
        // writeState(). The target alpha is the x of endValue.
        if (auto* group = gameObject()->getComponent<CanvasGroup>())
            return alphaTween(
                group, [](CanvasGroup& g) { return g.alpha(); }, [](CanvasGroup& g, float v) { g.setAlpha(v); },
                endValue.x, duration);
        if (auto* graphic = gameObject()->getComponent<Graphic>())
            return alphaTween(
                graphic, [](Graphic& g) { return g.color().a; }, [](Graphic& g, float v) { g.setAlpha(v); },
                endValue.x, duration);
        break;
    }
    return {};
}

bool TweenAnimation::readState(Vector3& into) const {
    const Transform* t = gameObject()->transform();
    switch (kind) {
    case TweenAnimationKind::Move: into = t->position(); return true;
    case TweenAnimationKind::LocalMove: into = t->localPosition(); return true;
    case TweenAnimationKind::AnchorPos:
        if (const RectTransform* rt = gameObject()->rectTransform()) {
            into = rt->anchoredPosition();
            return true;
        }
        Debug::logError(describe(*this) + ": an anchored-position tween needs a RectTransform");
        return false;
    case TweenAnimationKind::Rotate: into = t->eulerAngles(); return true;
    case TweenAnimationKind::LocalRotate: into = t->localEulerAngles(); return true;
    case TweenAnimationKind::Scale: into = t->localScale(); return true;
    case TweenAnimationKind::Fade:
        if (const auto* group = gameObject()->getComponent<CanvasGroup>()) {
            // Alpha travels in x, where writeState() looks for it; y and z are unused.
            into = {group->alpha(), 0, 0};
            return true;
        }
        if (const auto* graphic = gameObject()->getComponent<Graphic>()) {
            into = {graphic->color().a, 0, 0};
            return true;
        }
        Debug::logError(describe(*this) + ": a fade needs a CanvasGroup, an image or a text on its object");
        return false;
    }
    return false;
}

// Called once a state has been stored. A missing RectTransform or fade component is skipped
// without a message, unlike in readState(), which reports it.
void TweenAnimation::writeState(Vector3 value) {
    Transform* t = gameObject()->transform();
    switch (kind) {
    case TweenAnimationKind::Move: t->setPosition(value); break;
    case TweenAnimationKind::LocalMove: t->setLocalPosition(value); break;
    case TweenAnimationKind::AnchorPos:
        if (RectTransform* rt = gameObject()->rectTransform()) rt->setAnchoredPosition(Vector2(value));
        break;
    case TweenAnimationKind::Rotate: t->setEulerAngles(value); break;
    case TweenAnimationKind::LocalRotate: t->setLocalEulerAngles(value); break;
    case TweenAnimationKind::Scale: t->setLocalScale(value); break;
    case TweenAnimationKind::Fade:
        if (auto* group = gameObject()->getComponent<CanvasGroup>())
            group->setAlpha(value.x);
        else if (auto* graphic = gameObject()->getComponent<Graphic>())
            graphic->setAlpha(value.x);
        break;
    }
}

}  // namespace engine
