/*
 * Folds the canvas groups on an object and its ancestors into one Effect. effectOn climbs from the
 * object, then applies combine from the outermost group inward; a walk down the tree can call
 * combine itself. Changes that selectables depend on reach UiWorld through noteChange.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiWorld.h"

namespace engine {

void CanvasGroup::setAlpha(float a) { alpha_ = mathf::clamp01(a); }

// The selectables below show Disabled from what their groups say: they are looked at again after any of
// these.
void CanvasGroup::noteChange() {
    if (UiWorld* ui = UiWorld::find()) ui->noteGroupChange();
}

void CanvasGroup::setInteractable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    noteChange();
}

void CanvasGroup::setIgnoreParentGroups(bool v) {
    if (ignoreParentGroups_ == v) return;
    ignoreParentGroups_ = v;
    noteChange();
}

void CanvasGroup::onEnable() { noteChange(); }
void CanvasGroup::onDisable() { noteChange(); }

// With parents at alpha 0.5 and an own alpha of 0.5 the result is 0.25, or 0.5 when parent groups
// are ignored.
CanvasGroup::Effect CanvasGroup::combine(Effect parents) const {
    if (!isActiveAndEnabled()) return parents;
    Effect base = ignoreParentGroups_ ? Effect{} : parents;
    return {base.alpha * alpha_, base.interactable && interactable_, base.blocksRaycasts && blocksRaycasts_};
}

CanvasGroup::Effect CanvasGroup::effectOn(const GameObject* object) {
    // Groups nearest the object first; stop at the first that ignores its parents.
    std::vector<const CanvasGroup*> chain;
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        const auto& components = t->gameObject()->components();
        for (std::size_t i = 1; i < components.size(); ++i) {
            UiBehaviour* ui = asUiBehaviour(components[i].get());
            if (!ui || !(ui->uiParts() & kCanvasGroup) || !ui->isActiveAndEnabled()) continue;
            auto* g = static_cast<const CanvasGroup*>(ui);
            chain.push_back(g);
            // Only noted here: other groups on the same object still count, and the climb ends
            // after them.
            stop = stop || g->ignoreParentGroups_;
        }
        if (stop) break;
    }
    Effect e;
    // The chain runs nearest first, so it is folded backwards to hand each group its parents'
    // result.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) e = (*it)->combine(e);
    return e;
}

}  // namespace engine
