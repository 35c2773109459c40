#pragma once
// The boss hunt's hand of magic cards, built before the team is picked: five rounds, each dealing a row of
// face-down offers of one drawn grade at level 3; the pick flies into the next slot. The five picks go on to
// the expedition team picker. A grade short of cards is topped up from the other grades, and a design with
// too few cards ends the rounds early with what was picked, so the selection always ends.
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "src/battle/hud/ILvSelectMagicCard.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/events/claims/ILvMagicCardInventory.h"
#include "src/ui/popups/Popup.h"

namespace game {

class MagicCardAsset;

class PopupSelectMagicCard : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupSelectMagicCard";
    static constexpr std::string_view kTemplateName = "PopupSelectMagicCard";
    static constexpr int roundCount = 5;
    static constexpr float layoutStartX = 2000;
    static constexpr int kCardLevel = 3;
    static constexpr double kStartDelay = 0.5;

    std::vector<engine::Ref<ILvSelectMagicCard>> listSelectMagicCard;
    std::vector<engine::Ref<ILvMagicCardInventory>> listMagicCardSlot;
    engine::Ref<engine::Text> textDesciption;
    engine::Ref<engine::Transform> layout;

    int round = 0;
    bool isRoundDone = false;
    std::vector<MagicCardBuffEntry> listCardSelected;
    std::vector<const MagicCardAsset*> listCardOffered;

    void start() override;
    bool onBackPress() override { return false; }

    void showMagicCard();
    void onSelectedMagicCard(ILvSelectMagicCard* selectedMagicCard);
    // The offers of one round: of the drawn grade first, then of any grade, never a card already picked.
    std::vector<const MagicCardAsset*> drawOffers(int count) const;

private:
    static engine::Routine coroutineSelectMagicCard(PopupSelectMagicCard* self);
    void nextRound();
    void initDataListMagicCard();
    void updateTextDescription();
    void doAnimation();
    ILvMagicCardInventory* findMagicCardSlotEmpty() const;
    bool isPicked(const MagicCardAsset* asset) const;
    bool roundDealt_ = false;
    // One pick a round, even while the first is still flying.
    bool picking_ = false;
};

}  // namespace game
