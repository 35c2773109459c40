#pragma once
// The detail of one talent: title, effect, price, and the pay button while it is payable.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/ProgressionAssets.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PanelTalentDetail : public engine::Behaviour {
public:
    std::map<StatType, std::string> mapBackground;
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<engine::GameObject> groupButtonPay;
    engine::Ref<ItemNode> itemNodePrice;
    std::function<void()> onPay;
    const TalentSingleAsset* talentSingle = nullptr;

    void setData(const TalentSingleAsset& talent, bool canPay, std::function<void()> onPayAction);
    // Pays through the pricing's own store; nothing changes when the payment fails.
    void onClickButtonPay();
    void onBought();
    // The background of the stat, or the defence one when the stat has none.
    std::string backgroundOf(StatType stat) const;
};

}  // namespace game
