#pragma once
// The stage list's carousel: the centred card at 1.1, its neighbours from one card away at 0.9.
#include "src/lobby/shell/ItemStageInfo.h"
#include "src/ui/scrolling/ScrollIntCtrl.h"

namespace game {

class ScrollIntListStageCtrl : public ScrollIntCtrl<ItemStageInfo> {
public:
    static constexpr float kMinScale = 0.9f;
    static constexpr float kMaxScale = 1.1f;

    void awake() override {
        SetScale(kMinScale, kMaxScale);
        ScrollIntCtrl<ItemStageInfo>::awake();
    }
};

}  // namespace game
