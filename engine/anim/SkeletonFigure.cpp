/*
 * Loads a figure's data on first use and drives its AnimationState. skeletonData() and state()
 * first go through initialize(), which does its work once unless told to overwrite; all new data
 * then pass through reset(), which also builds a new state and picks the skin. animationTick() and
 * caption() take whatever state exists and load nothing.
 */
#include "engine/anim/SkeletonFigure.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Debug.h"
#include "engine/time/Time.h"

namespace engine {

void SkeletonFigure::initialize(bool overwrite) {
    if (initialized_ && !overwrite) return;
    std::shared_ptr<const SkeletonData> data;
    if (skeletonDataAsset.empty()) {
        Debug::logError("SkeletonFigure on " + figureBehaviour().name() + ": no skeletonDataAsset set");
    } else {
        try {
            data = SkeletonData::load(skeletonDataAsset);
        } catch (const SkeletonDataError& e) {
            Debug::logError("SkeletonFigure on " + figureBehaviour().name() + ": " + e.what());
        }
    }
    // Also reached with null data after a failed load, so state() has an object to return and the
    // load is not tried again at each access.
    reset(std::move(data));
}

void SkeletonFigure::setSkeletonData(std::shared_ptr<const SkeletonData> data) { reset(std::move(data)); }

void SkeletonFigure::reset(std::shared_ptr<const SkeletonData> data) {
    // Set before setSkin below, which comes back through skeletonData() and initialize();
    // otherwise that call could load and reset again without end.
    initialized_ = true;
    data_ = std::move(data);
    state_ = std::make_shared<AnimationState>(data_);
    skinName_.clear();
    if (!data_) return;
    skinName_ = data_->defaultSkin();
    if (!initialSkinName.empty()) setSkin(initialSkinName);
}

const std::shared_ptr<const SkeletonData>& SkeletonFigure::skeletonData() {
    initialize();
    return data_;
}

AnimationState& SkeletonFigure::state() {
    initialize();
    return *state_;
}

bool SkeletonFigure::setSkin(std::string_view skin) {
    const auto& data = skeletonData();
    if (!data || !data->hasSkin(skin)) {
        Debug::logError("SkeletonFigure on " + figureBehaviour().name() + ": figure \"" + (data ? data->figure() : std::string("?")) +
                        "\" has no skin \"" + std::string(skin) + "\"");
        return false;
    }
    skinName_ = std::string(skin);
    return true;
}

std::string SkeletonFigure::caption() const {
    std::string text = data_ ? data_->figure() : figureBehaviour().name();
    if (state_)
        if (TrackEntry* entry = state_->getCurrent(0)) text += ": " + entry->animationName();
    return text;
}

void SkeletonFigure::animationTick() {
    // The local copy keeps this state alive until update returns, even if a callback replaces
    // state_ through reset.
    std::shared_ptr<AnimationState> state = state_;
    if (!state) return;  // never initialized: nothing plays
    float scale = timeScale > 0 ? timeScale : 0;
    state->update(Time::deltaTime() * scale);
}

}  // namespace engine
