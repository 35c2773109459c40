#pragma once
// One dungeon on the play-mode screen: its tickets, a lock marker, and a tap that opens its entry window.
// The ticket count is read again when that window closes.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/data/design/ProgressionEnums.h"

namespace game {

class ILvSelectDungeon : public engine::Behaviour {
public:
    DungeonType dungeonType = DungeonType::None;
    bool isLockedDungeon = false;
    engine::Ref<engine::Text> textValueDungeonTicket;
    engine::Ref<engine::GameObject> markerLocked;

    void start() override { updateUi(); }
    void onEnable() override { updateUi(); }

    void updateUi();
    // A locked dungeon says so and opens nothing.
    void onClickSelectDungeon();
};

}  // namespace game
