#pragma once
// The selected relic: its card progress, a preview of its effect at other levels, and equipping it into a
// free formation slot or taking it off.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/collections/UiLobbyEquippedRelic.h"
#include "src/lobby/collections/UiLobbyRelicStat.h"
#include "src/lobby/collections/UiSliderReservedCard.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class UiLobbySelectedRelic : public SingletonBehaviour<UiLobbySelectedRelic>, public IEventListener<OnRelicDataChanged> {
public:
    static constexpr float kToastSeconds = 1.5f;

    engine::Text* textName = nullptr;
    UiSliderReservedCard* sliderReservedCard = nullptr;
    engine::Image* iconRelic = nullptr;
    ItemNode* nodeUnlocked = nullptr;
    ButtonText* buttonUpgrade = nullptr;
    ButtonText* buttonUnlock = nullptr;
    // Positive: the equip button; negative: the unequip button.
    ItemNode* nodeButtonEquip = nullptr;
    UiLobbyRelicStat* uiStat = nullptr;
    engine::GameObject* buttonSimulateNext = nullptr;
    UiLobbyEquippedRelic* uiEquippedRelic = nullptr;
    int relicLevel = 0;

    const RelicAsset* relicAsset() const { return relicAsset_; }
    void setData(const RelicAsset& relic);
    void refreshSelected();
    void showSimulateButtons(int level);

    // The slot the relic went into, or -1 (all six taken, or no relic) with a toast.
    int onClickButtonEquip();
    void onClickButtonUnequip();
    void onClickButtonUpgrade();
    void onClickButtonUnlock();
    void onClickButtonSimulateNextLevel();
    void onClickButtonSimulatePrevLevel();
    void onClickButtonResetLevel();

    // With nothing chosen yet it shows the first owned relic, or the first relic of all.
    void start() override;
    void onEnable() override;
    void onDisable() override;
    // An upgrade in the relic window shows here at once.
    void OnEvent(OnRelicDataChanged e) override {
        if (relicAsset_ && e.relicAsset && e.relicAsset->id == relicAsset_->id) refreshSelected();
    }

private:
    const RelicAsset* relicAsset_ = nullptr;
};

}  // namespace game
