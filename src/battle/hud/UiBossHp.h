#pragma once
// The boss's hp bar. A bound boss's share of hp is drawn every run-clock frame while the widget is enabled;
// without one the bar stands full over a placeholder.
#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class Enemy;
class GcQuorl;

class UiBossHp : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Slider> sliderHp;
    engine::Ref<engine::Text> textHpLeft;
    engine::Ref<engine::Text> textTimeLeft;
    engine::Ref<Enemy> enemy;

    void initUi();
    void onEnable() override;
    void onDisable() override;
    bool isOnGameFrame() const { return listener_ != 0; }

private:
    void drawEnemy();

    engine::Ref<GcQuorl> run_;
    engine::ListenerId listener_ = 0;
};

}  // namespace game
