#pragma once
// The expedition team's row of slots, kept packed from the left: a joining hero takes the first empty
// slot, a leaving one lets the slots after it move up. Its slot count is the team's size limit.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/events/dungeons/ILvHeroExpedition.h"

namespace game {

class PanelListHeroicExplorer : public engine::Behaviour, public IEventListener<OnToggleHeroicExplorerEvent> {
public:
    std::vector<engine::Ref<ILvHeroExpedition>> listHeroicExplorer;

    void init() { resetExpeditionTeam(); }
    void resetExpeditionTeam();
    ILvHeroExpedition* findEmptySlot() const;
    bool holds(const HeroAsset* hero) const;
    int filledCount() const;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnToggleHeroicExplorerEvent e) override;
};

}  // namespace game
