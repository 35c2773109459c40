#pragma once
// A chest that plays by itself: it rises in, opens, closes and pays. The opener's action runs once, after
// the reward; a chest closed before it opened still pays, once. The back key keeps the base behaviour.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/events/minigames/MiniGamePopup.h"

namespace game {

class PopupTreasure : public MiniGamePopup {
public:
    static constexpr int kCoinsPerRound = 170;
    static constexpr float kBoxRise = 120.0f;
    static constexpr float kHideBoxSeconds = 0.25f;

    engine::Ref<engine::GameObject> box;
    engine::Ref<engine::GameObject> vfx;
    int multiplier = 1;
    bool isCanvasGlobal = false;

    // Stores the three values and starts the entrance.
    virtual void setData(std::function<void()> action, int multiplier, bool isCanvasGlobal);
    bool onBackPress() override { return Popup::onBackPress(); }
    virtual void activeEffect() = 0;
    // Grants the reward; action runs when done.
    virtual void openReward(std::function<void()> action) = 0;

    bool hasRewarded() const { return rewarded_; }

protected:
    void setUpWithoutData() override { setData({}, 1, false); }
    void onClosed() override { claimOnce(); }
    // The reward, unless it was already given.
    void claimOnce();
    engine::Vector3 rewardOrigin() const;
    void showVfx();

private:
    void startEntrance();

    std::function<void()> action_;
    bool rewarded_ = false;
};

}  // namespace game
