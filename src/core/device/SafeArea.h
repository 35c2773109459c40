#pragma once
// Fits the anchors of its own panel to the platform's safe area, edge by edge: one frame after creation and
// again one second later. Later changes are taken only when some code calls Refresh().
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/platform/Screen.h"

namespace engine {
class RectTransform;
}

namespace game {

class SafeArea : public engine::Behaviour {
public:
    enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };
    // Normalised safe areas of simulated handsets: portrait, then landscape.
    using SimTable = std::array<engine::Rect, 2>;
    static const SimTable NSA_iPhoneX;
    static const SimTable NSA_iPhoneXsMax;
    static const SimTable NSA_Pixel3XL_LSL;
    static const SimTable NSA_Pixel3XL_LSR;

    engine::RectTransform* Panel = nullptr;
    SimDevice Sim = SimDevice::None;  // only inside an editing host
    bool ConformX = true;
    bool left = true;
    bool right = true;
    bool ConformY = true;
    bool top = true;
    bool bottom = true;
    engine::ScreenOrientation LastOrientation = engine::ScreenOrientation::AutoRotation;
    engine::Rect LastSafeArea{};
    std::array<int, 2> LastScreenSize{0, 0};
    bool Logging = false;

    void Refresh();
    // Pixels, origin bottom left.
    engine::Rect GetSafeArea() const;
    void ApplySafeArea(engine::Rect r);

    void awake() override;
    void onEnable() override;

private:
    bool refreshStarted_ = false;
};

}  // namespace game
