#pragma once
// The run's wave-bonus history: a panel that pops open and closed (faster at a higher game speed) and gains
// one row for every wave bonus added during the run. Rows are never removed.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "src/battle/presentation/ILvWaveBonusHistory.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/registries/SingletonBehaviour.h"
#include "src/core/utils/ComponentTemplate.h"

namespace game {

class MetaWaveBonus : public SingletonBehaviour<MetaWaveBonus>,
                      public IEventListener<OnBonusAssetAddedEvent>,
                      public IEventListener<OnNewRoundStart> {
public:
    static constexpr float kPanelSeconds = 0.3f;
    static constexpr float kClosedScale = 0.3f;

    // Set by the scene.
    engine::Ref<engine::CanvasGroup> panelHistory;
    engine::Ref<engine::Transform> layoutItemHistory;
    ComponentTemplate<ILvWaveBonusHistory> prefabItemHistory;
    engine::Ref<engine::GameObject> markerNoHistory;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnBonusAssetAddedEvent e) override;
    void OnEvent(OnNewRoundStart) override {}

    void onClickButtonWaveBonus() { showPanelHistory(); }
    void showPanelHistory();
    void hidePanelHistory();
    ILvWaveBonusHistory* addItemHistory(const WaveBonusAsset& asset);
    // The panel's tween length at the game speed of now.
    static float panelSeconds();
};

}  // namespace game
