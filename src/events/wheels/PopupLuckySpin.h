#pragma once
// The lucky spin: eight slices of diamonds and gold fly in, the player spins once, the wheel closes and the
// won currency flies off. The slice is drawn when the spin starts, and the wheel settles exactly on it.
// Outside a run there is no run purse, so the win goes to the account's own gold or diamonds.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "src/data/spin/LuckySpinHelper.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode3.h"

namespace game {

class PopupLuckySpin : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupLuckySpin";
    static constexpr std::string_view kTemplateName = "PopupLuckySpin";
    static constexpr float kDegreesPerSecond = 600.0f;
    static constexpr float kTurnsDegrees = 1800.0f;
    static constexpr int kExtraDegrees = 720;
    static constexpr float kSettleLeadSeconds = 0.2f;
    static constexpr float kSettleDegreesPerSecond = 8.0f;
    static constexpr float kIntroSeconds = 1.0f;
    static constexpr float kIntroTurnDegrees = 720.0f;
    static constexpr float kTickSeconds = 0.05f;

    engine::Ref<engine::Transform> spinBack;
    engine::Ref<engine::Transform> spinContent;
    engine::Ref<engine::Transform> targetPos;
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::Transform> spin;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::GameObject> buttonSpin;
    std::vector<engine::Ref<engine::Transform>> listItem;
    engine::Ref<ItemNode3> SpinDecor;
    engine::Ref<ItemNode3> RibbonDecor;
    bool isTicking = false;
    float lastSliceAngle = -1.0f;
    engine::Vector3 tickRotation{0, 0, 10};
    std::vector<LuckySpinItem> items;

    void start() override;
    void onClickButtonSpin();
    void spinLucky();
    void onSpinProgress(float angle);
    void presentWinningReward(int index);

    int round() const { return round_; }
    float angle() const { return angle_; }
    float spinEnd() const { return spinEnd_; }
    // The slot the spin pays, -1 before it.
    int drawnSlot() const { return drawnSlot_; }
    bool isIntroDone() const { return introDone_; }
    bool isSpinning() const { return spinning_; }

private:
    void fillSlots(int round);
    void playIntro();
    void onSpinStep(float angle);
    void settle();

    int round_ = 1;
    float angle_ = 0;
    float spinEnd_ = 0;
    float spinSeconds_ = 0;
    int settleIndex_ = 0;
    int drawnSlot_ = -1;
    bool introDone_ = false;
    bool spinning_ = false;
    bool settling_ = false;
    engine::Tween spinTween_;
};

}  // namespace game
