#pragma once
// Where to get a resource the player lacks: its icon and description above one row per way to earn it.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/data/design/RewardType.h"
#include "src/shop/popups/ILvSource.h"
#include "src/ui/popups/Popup.h"

namespace game {

class PopupSource : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupSource";
    static constexpr std::string_view kTemplateName = "PopupSource";

    engine::Ref<engine::Transform> itemContainer;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::Text> textItemInfo;
    ComponentTemplate<ILvSource> iLvSourcePrefab;
    std::vector<engine::Ref<ILvSource>> listSource;

    static PopupSource* show(RewardType rewardType);
    void setData(RewardType rewardType);

private:
    void addListSource(RewardType rewardType);
    void addSource(SourceGotoType gotoType, const std::string& text);
};

}  // namespace game
