#pragma once
// The gold-spin prize wheel. The first spin is free; after it a rewarded ad refills the wheel with fresh
// offers for a second spin, which closes the wheel before it pays. The slice a spin pays is drawn when the
// spin starts and the wheel settles on exactly that slice, so what the pointer shows is what is paid.
// The completion action runs after the first spin's grant and again at the close button; the back key
// closes without it.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "src/ui/popups/PopupSingleton.h"

namespace game {

class ILvItemGoldSpin;

class PopupWheelGoldSpin : public PopupSingleton<PopupWheelGoldSpin> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupWheelGoldSpin";
    static constexpr std::string_view kTemplateName = "PopupWheelGoldSpin";
    static constexpr std::string_view kAdItemId = "wheel_gold_spin";
    static constexpr float kDegreesPerSecond = 600.0f;
    static constexpr float kSettleLeadSeconds = 0.2f;
    static constexpr float kSettleMinSeconds = 0.3f;
    static constexpr float kSettleMaxSeconds = 1.0f;
    static constexpr float kTickSeconds = 0.05f;

    engine::Ref<engine::Transform> spinBack;
    engine::Ref<engine::Transform> spinContent;
    engine::Ref<engine::Transform> spinCenter;
    engine::Ref<engine::GameObject> buttonSpin;
    engine::Ref<engine::GameObject> buttonAds;
    engine::Ref<engine::GameObject> buttonClose;
    std::vector<engine::Ref<engine::Transform>> listItem;
    int radius = 180;
    bool isFirstSpin = true;
    bool isTicking = false;
    float lastSliceAngle = -1.0f;
    engine::Vector3 tickRotation{0, 0, 40};
    std::vector<engine::Ref<ILvItemGoldSpin>> items;

    void setData(std::function<void()> callback_);
    void init();
    void onClickButttonSpin();
    void onClickAds();
    void OnClickButtonClose();
    void onSpinProgress(float angle);
    void grantReward(int index);

    float angle() const { return angle_; }
    // The slot the running or last spin pays, -1 before the first.
    int drawnSlot() const { return drawnSlot_; }
    float spinEnd() const { return spinEnd_; }
    bool isSpinning() const { return spinning_; }
    bool isSettling() const { return spinning_ && settling_; }
    int tickCount() const { return tickCount_; }

private:
    void clearItems();
    void layoutSlots(int radius_);
    void spin();
    void onSpinStep(float angle);
    void settle();
    void onSettled();
    void setButtons(bool spinShown, bool adsShown, bool closeShown);

    std::function<void()> callback;
    float angle_ = 0;
    float spinEnd_ = 0;
    float spinSeconds_ = 0;
    int drawnSlot_ = -1;
    int tickCount_ = 0;
    bool spinning_ = false;
    bool settling_ = false;
    engine::Tween spinTween_;
    engine::Tween settleTween_;
};

}  // namespace game
