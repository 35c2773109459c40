#pragma once
// The selected hero of a lobby page: its card progress, a preview of other levels between its own and the top,
// and the select, upgrade and unlock buttons.
#include "engine/ui/Text.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/collections/UiSliderReservedCard.h"
#include "src/lobby/progression/UiLobbyHeroStat.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class UiLobbySelectedHero : public SingletonBehaviour<UiLobbySelectedHero> {
public:
    static constexpr float kToastSeconds = 1.5f;

    engine::Text* textName = nullptr;
    UiSliderReservedCard* sliderReservedCard = nullptr;
    engine::Transform* previewContainer = nullptr;
    ItemNode* nodeUnlocked = nullptr;
    ButtonText* buttonSelect = nullptr;
    ButtonText* buttonUpgrade = nullptr;
    ButtonText* buttonUnlock = nullptr;
    UiLobbyHeroStat* uiStat = nullptr;
    engine::GameObject* buttonSimulateNext = nullptr;
    engine::GameObject* buttonSimulatePrev = nullptr;
    // A figure some caller put up; dropped when another hero is set.
    engine::GameObject* previewFigure = nullptr;
    int heroLevel = 0;

    const HeroAsset* heroAsset() const { return heroAsset_; }
    void setData(const HeroAsset& hero);
    void refreshSelected();
    void showSimulateButtons(int level);

    void onClickButtonUpgrade();
    void onClickButtonUnlock();
    void onClickButtonSelect();
    void onClickButtonSimulateNextLevel();
    void onClickButtonSimulatePrevLevel();
    void onClickButtonResetLevel();

    void onEnable() override;

private:
    const HeroAsset* heroAsset_ = nullptr;
};

}  // namespace game
