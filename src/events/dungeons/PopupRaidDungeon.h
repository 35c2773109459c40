#pragma once
// A dungeon raided for a chosen number of its tickets at once: the tickets are paid together and bring a
// reward of the dungeon's kind drawn from the per-ticket range times their number.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/core/components/MinMaxInt.h"
#include "src/data/design/ProgressionEnums.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class PopupRaidDungeon : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupRaidDungeon";
    static constexpr std::string_view kTemplateName = "PopupRaidDungeon";

    engine::Ref<engine::Text> textTicketAmount;
    engine::Ref<ButtonText> buttonRaid;
    engine::Ref<engine::Text> bestScore;

    DungeonType dungeonType = DungeonType::None;
    int ticketAmount = 0;
    int ticketOwned = 0;
    MinMaxInt rewardPerTicket{100, 200};

    static PopupRaidDungeon* show(DungeonType dungeonType);
    // The reward range of that many tickets.
    MinMaxInt rangeFor(int tickets) const {
        return {static_cast<int>(static_cast<float>(rewardPerTicket.min) * static_cast<float>(tickets)),
                static_cast<int>(static_cast<float>(rewardPerTicket.max) * static_cast<float>(tickets))};
    }

    void setData(DungeonType type);
    void onClickButtonToUpdateTicket(int amount);
    void onClickButtonRaid();
    void updateUi();
};

}  // namespace game
