#pragma once
// The owned-hero count of the hero page's title: owned heroes out of all heroes of the design data.
#include "engine/core/Behaviour.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiTitleHeroCount : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
public:
    engine::Text* textTitle = nullptr;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnHeroDataChanged) override { updateUi(); }
    void updateUi();
};

}  // namespace game
