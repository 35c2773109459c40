#pragma once
// One held bonus card, with its use button: the card takes effect once the window has gone (move the
// token, heal the party, cash in coins or diamonds), then leaves its hole. Closing keeps it. A Discount
// card shows no use button: it applies by itself while held.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class BonusCardAsset;

class PopupBonusCard : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupBonusCard";
    static constexpr std::string_view kTemplateName = "PopupBonusCard";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> textName;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textUseAuto;
    engine::Ref<ItemNode> nodeUse;

    void setData(const BonusCardAsset* bonusCardAsset_);
    void onClickUse();
    void onClickClose() { Close(); }
    const BonusCardAsset* bonusCardAsset() const { return bonusCardAsset_; }

    // The card's effect, then its hole emptied.
    static void useBonusCard(const BonusCardAsset* card);

private:
    const BonusCardAsset* bonusCardAsset_ = nullptr;
};

}  // namespace game
