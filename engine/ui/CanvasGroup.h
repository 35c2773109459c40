#pragma once
// Settings for a whole subtree: alpha multiplies down the tree, interactable and blocksRaycasts pass down
// as "and". A group with ignoreParentGroups starts afresh. A disabled group has no effect.
#include "engine/ui/UiBehaviour.h"

namespace engine {

class GameObject;

class CanvasGroup : public UiBehaviour {
public:
    CanvasGroup() : UiBehaviour(kCanvasGroup) {}

    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool v);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool v);

    void onEnable() override;
    void onDisable() override;

    // What the groups at and above an object say, combined.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect effectOn(const GameObject* object);
    // Folds this group into what its parents say.
    Effect combine(Effect parents) const;

private:
    static void noteChange();

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
