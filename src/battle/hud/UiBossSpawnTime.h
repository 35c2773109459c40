#pragma once
// The boss timer's label. It rides the run's per-frame action exactly while enabled, joining a frame after
// enabling so a widget switched off at once never joins. It writes nothing: no timer is kept for the boss.
#include "engine/core/Behaviour.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class GcQuorl;

class UiBossSpawnTime : public engine::Behaviour {
public:
    // Set by the scene.
    engine::Ref<engine::Text> textTime;

    void onEnable() override;
    void onDisable() override;
    bool isOnGameFrame() const { return listener_ != 0; }

private:
    void join();
    void leave();

    engine::Ref<GcQuorl> run_;
    engine::ListenerId listener_ = 0;
};

}  // namespace game
