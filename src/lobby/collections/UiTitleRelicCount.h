#pragma once
// The relic collection's title. It hears relic changes while shown, but the title it was given stays: the
// count of relics is not part of it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"

namespace game {

class UiTitleRelicCount : public engine::Behaviour, public IEventListener<OnRelicDataChanged> {
public:
    // Set by the scene.
    engine::Ref<engine::Text> textTitle;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnRelicDataChanged) override {}
};

}  // namespace game
