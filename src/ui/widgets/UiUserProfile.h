#pragma once
// The lobby's profile: the player's name, account level and progress through the level.
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/ui/widgets/SliderText.h"

namespace game {

class UiUserProfile : public SingletonBehaviour<UiUserProfile>, public IEventListener<UsernameUpdatedEvent> {
public:
    static constexpr double kFirstUpdateSeconds = 0.1;

    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<SliderText> sliderLevel;

    void start() override { startRoutine(firstUpdate(this)); }
    void onEnable() override { EventManager::AddListener<UsernameUpdatedEvent>(this); }
    void onDisable() override { EventManager::RemoveListener<UsernameUpdatedEvent>(this); }
    void OnEvent(UsernameUpdatedEvent) override { updateUi(); }
    void updateUi();
    // How far xp has come from its level's start (0 for level 1) to the next level's, in 0..1, so the bar
    // never runs past full or drops back within a level.
    static float progressOf(std::int64_t xp);

private:
    static engine::Routine firstUpdate(UiUserProfile* self);
};

}  // namespace game
