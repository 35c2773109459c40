#pragma once
// What the world figure (SkeletonAnimation, a renderer) and the UI figure (SkeletonGraphic, a graphic) share:
// animation data, a skin, an AnimationState and a time scale. Each figure component forwards its start,
// onEnable and onDisable here.
//
// Time: a figure advances in the Animation slot by the frame's scaled time (Time::deltaTime) x its
// timeScale x the state's x each entry's. Nothing else stops it: a game pause that must freeze figures
// (so that their attack and hit events cannot fire while paused) sets their timeScale to 0, and the
// game speed reaches them the same way.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonData.h"

namespace engine {

class SkeletonFigure : public Animatable {
public:
    // Set in the scene, read by initialize(): a figure name ("hero" -> assets/anim/hero.json) or a path.
    std::string skeletonDataAsset;
    // The skin to wear after initialize(); empty: the data's default skin.
    std::string initialSkinName;
    // Multiplies the frame time; negative counts as 0.
    float timeScale = 1;

    // Loads skeletonDataAsset and makes a fresh state (the first call, or any call with overwrite).
    // Bad or missing data are logged; the figure then has a state without data, whose animations all
    // fail as unknown names.
    void initialize(bool overwrite = false);
    // Code-built data, for tests and tools: replaces the data and starts a fresh state.
    void setSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Initializes on first use.
    const std::shared_ptr<const SkeletonData>& skeletonData();
    AnimationState& state();
    bool isValid() { return skeletonData() != nullptr; }

    // Wears a skin of the data; an unknown name logs an error and changes nothing.
    bool setSkin(std::string_view name);
    const std::string& skinName() {
        initialize();
        return skinName_;
    }

    // "<figure>: <animation on track 0>", the placeholder's caption.
    std::string caption() const;

    void animationTick() override;

protected:
    SkeletonFigure() = default;
    // The component that is this figure.
    virtual Behaviour& figureBehaviour() = 0;
    virtual const Behaviour& figureBehaviour() const = 0;
    // Fields set by a builder right after addComponent are in place by then.
    void figureStart() { initialize(); }
    void figureEnabled() { AnimationSystem::add(&figureBehaviour()); }
    void figureDisabled() { AnimationSystem::remove(&figureBehaviour()); }

private:
    void reset(std::shared_ptr<const SkeletonData> data);

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<AnimationState> state_;  // shared: a callback may re-initialize mid-update
    std::string skinName_;
    bool initialized_ = false;
};

}  // namespace engine
