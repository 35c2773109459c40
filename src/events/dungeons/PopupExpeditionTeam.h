/*
 * Declares the team picker and the state it keeps between events. setData stores the battle's
 * settings and loads a storage; from then on OnEvent changes listHeroicExplorerId and totalPower
 * together, so the saved ids and the shown power describe the same team. The three panels are
 * reached through Refs that may be empty, and the code tests them before use.
 */
#pragma once
// The expedition team picker of a dungeon battle, opened in the dungeon scene: owned heroes as cards, the
// team's slots, the boss hunt's chosen cards, and saved teams per dungeon and storage. The team is the main
// player's hero list, which the battle spawns; every change is saved at once.
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/ProgressionEnums.h"
#include "src/ui/popups/PopupSingleton.h"

namespace game {

class GcBattle;
class PanelListHeroCardShorten;
class PanelListHeroicExplorer;
class PanelListMagicCardSelected;
class Player;

class PopupExpeditionTeam : public PopupSingleton<PopupExpeditionTeam>,
                            public IEventListener<OnToggleHeroicExplorerEvent> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupExpeditionTeam";
    static constexpr std::string_view kTemplateName = "PopupExpeditionTeam";
    static constexpr float heroListHeightWithoutCards = 1000;
    static constexpr float kToastSeconds = 1.5f;

    std::vector<engine::Ref<engine::Button>> listButtonStorage;
    engine::Ref<PanelListHeroicExplorer> uiListHeroicExplorer;
    engine::Ref<PanelListMagicCardSelected> uiListMagicCardSelected;
    engine::Ref<PanelListHeroCardShorten> uiListHeroCardShorten;
    engine::Ref<engine::Text> textTotalPower;

    int level = 0;
    DungeonType dungeonType = DungeonType::None;
    // No value hides the card strip and gives an empty buff; an empty list keeps the strip on with
    // its slots hidden.
    std::optional<std::vector<MagicCardBuffEntry>> listMagicCardStarHolderBuff;
    std::function<void()> joinBattleAction;
    // Built from the chosen cards in initPanels and passed by value to the battle.
    MagicCardBuff magicCardBuff;
    // Ids of the current storage's team, in joining order; a leave erases its id.
    std::vector<int> listHeroicExplorerId;
    // Counts from 1, one above the index of its button.
    int storageId = 1;
    // Running sum of the powers carried by the toggle events, set to 0 whenever the team is
    // cleared.
    int totalPower = 0;

    static PopupExpeditionTeam* show(int level, DungeonType dungeonType,
                                     std::optional<std::vector<MagicCardBuffEntry>> listMagicCardStarHolderBuff,
                                     std::function<void()> joinBattleAction);

    void setData(int level_, DungeonType dungeonType_, std::optional<std::vector<MagicCardBuffEntry>> cards,
                 std::function<void()> joinBattleAction_);
    void selectHeroStorage(int n);
    void onClickButtonSelectHeroStorage(int n);
    void onClickButtonAuto();
    void onClickButtonStartBattle();
    // False also when the slot panel is missing, so no card may join then.
    bool hasEmptyExplorerSlot() const;
    bool onBackPress() override { return false; }

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnToggleHeroicExplorerEvent e) override;

private:
    static Player* mainPlayer();
    // Static, with its arguments taken by value: the coroutine goes on after the popup closes and
    // must not depend on its members.
    static engine::Routine loadPopupTransition(engine::Ref<PopupExpeditionTeam> popup, int level, DungeonType dungeonType,
                                               MagicCardBuff buff, std::function<void()> joinBattleAction,
                                               float fadeIn, float stay, float fadeOut);
    void initPanels();
    void clearTeam();
    void writeTotal();
    // Set when the transition starts and cleared only by setData.
    bool started_ = false;
};

}  // namespace game
