#pragma once
// The equipment tab of the hero information: one row per stat and a badge lit while one of them can go up.
#include <vector>

#include "engine/core/Behaviour.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/lobby/progression/ILvHeroEquipment.h"

namespace game {

class PanelEquipment : public engine::Behaviour, public IEventListener<OnHeroDataChanged> {
public:
    engine::GameObject* panelRoot = nullptr;
    engine::GameObject* alarm = nullptr;
    std::vector<ILvHeroEquipment*> listILvEquipment;
    const HeroAsset* heroAsset = nullptr;

    void init(const HeroAsset& hero);
    void updateAlarm();

    void onEnable() override;
    void onDisable() override;
    // Rows keep their state; the stone counts of their prices are read again.
    void OnEvent(OnHeroDataChanged) override;
};

}  // namespace game
