#pragma once
// The relic collection: every relic of the design data as a cell, owned ones in one group and the others in a
// second, each group in design order. Groups are sorted out again only by init (at every enabling once
// initialised). As a badge source it tells whether an owned relic can be upgraded now.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "src/lobby/collections/ILvLobbyRelic.h"
#include "src/ui/widgets/INotificationSource.h"

namespace game {

class UiListRelic : public engine::Behaviour, public INotificationSource {
public:
    engine::TemplateBuilder itemTemplate;
    engine::RectTransform* mainLayout = nullptr;
    engine::RectTransform* layoutRelicOwned = nullptr;
    engine::RectTransform* layoutRelicNotOwned = nullptr;
    std::vector<ILvLobbyRelic*> listLobbyRelic;
    bool isInitialized = false;

    void init();
    void start() override {
        if (!isInitialized) init();
    }
    void onEnable() override;

    void refreshNotification() override {}
    bool hasNotification() const override;
    bool isNotificationEnabled() const override { return true; }
};

}  // namespace game
