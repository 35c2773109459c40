#pragma once
// Flashes a full-screen frame when the whole party's hp changes: green for a heal, red with a camera shake for
// damage. The flash runs on frame time: neither the run's pause nor the game speed changes it.
#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class MetaChangeHp : public SingletonBehaviour<MetaChangeHp>, public IEventListener<OnUpdateHpAllHero> {
public:
    static constexpr float kRiseSeconds = 0.1f;
    static constexpr float kHoldSeconds = 0.1f;
    static constexpr float kFadeSeconds = 2.5f;
    static constexpr float kPeakAlpha = 0.8f;

    // Set by the scene; inactive at rest.
    engine::Ref<engine::Image> frameChangeHp;

    void onEnable() override;
    void onDisable() override;
    void update() override { advance(engine::Time::deltaTime()); }
    void OnEvent(OnUpdateHpAllHero e) override { showFrameChangeHp(e.isHealing); }

    // A flash during a flash starts it over, so the later one is seen whole.
    void showFrameChangeHp(bool isHealing);
    void hideFrameChangeHp();

    bool isFlashing() const { return flashing_; }

private:
    void advance(float dt);

    float elapsed_ = 0;
    bool flashing_ = false;
};

}  // namespace game
