#pragma once
// The round banner: the title slides in from the right and its frame from the left, both hold a second and
// leave the other way. It runs on frame time: a paused run or a faster game leaves it as it is. A showing asked for during another
// restarts the banner; every caller's callback still runs, once, when the banner has left.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/registries/SingletonBehaviour.h"

namespace game {

class UiTitleGamePlay : public SingletonBehaviour<UiTitleGamePlay> {
public:
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kHoldSeconds = 1.0f;
    static constexpr float kOffset = 1500;

    // Set by the scene.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> frame;

    void onDisable() override;
    void update() override { advance(engine::Time::deltaTime()); }

    void setTitleRound(std::function<void()> onComplete);

    bool isShowing() const { return showing_; }

private:
    void advance(float dt);
    void place(float titleX, float frameX, float alpha);
    void finish();

    engine::Vector3 titleFrom_{};
    engine::Vector3 frameFrom_{};
    float elapsed_ = 0;
    bool showing_ = false;
    std::vector<std::function<void()>> onComplete_;
};

}  // namespace game
