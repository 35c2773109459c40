/*
 * Declares the window whose chosen tier drives everything it shows. The tier and its package
 * change together in onTabChanged, and the reward rows are rebuilt from them.
 */
#pragma once
// The three-tier starter pack: one tab per tier with its rewards and store price, shown bought once bought.
#include <vector>

#include "engine/core/Ref.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/events/results/ILvPackageReward.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/scrolling/UiButtonTab.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class PopupStartnerPackVer2 : public Popup, public IEventListener<PurchaseSuccessEvent> {
public:
    static constexpr std::string_view kTemplateName = "PopupStartnerPackVer2";
    static constexpr const char* kBoughtText = "starterPack.bought";
    // Looked up by name among each reward row's children; a row without such a child simply shows
    // no bought mark.
    static constexpr const char* kMarkerName = "MarkerClaimed";

    ComponentTemplate<ILvPackageReward> prefabPackageReward;
    engine::Ref<engine::Transform> frameRewardContainer;
    engine::Ref<UiButtonTab> uiTab;
    engine::Ref<ButtonText> buttonPurchase;
    PackageType packageType = PackageType::StartnerPackBasic;
    // Not owned here. Null until a tier's package has been looked up, and while null no rewards
    // are listed and no purchase starts.
    const ProductPackageAsset* packageAsset = nullptr;
    // The rows made by the last rebuild, kept so that the next one can destroy them.
    std::vector<engine::Ref<ILvPackageReward>> listItemReward;

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void OnEvent(PurchaseSuccessEvent event) override;
    void onClickPurchase();

private:
    void onTabChanged();
    void refreshPurchase();
    void rebuildRewards();
};

}  // namespace game
