#pragma once
// The battle pass window: the level with its progress, and the fifteen rows built when first shown.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "src/shop/offers/ILvBattlePass.h"
#include "src/ui/popups/PopupSingleton.h"

namespace game {

class PopupBattlePass : public PopupSingleton<PopupBattlePass> {
public:
    static constexpr std::string_view kTemplateName = "PopupBattlePass";
    static constexpr const char* kProgressFormat = "battlePass.progressFormat";

    // Makes one row under the layout; set by the template.
    std::function<ILvBattlePass*(engine::Transform*)> prefabILvBattlePass;
    engine::Ref<engine::Transform> layout;
    engine::Ref<engine::Text> textLevel;
    engine::Ref<engine::Text> textLevelProgressTop;
    // Fill bars: in-level progress and the whole ladder, scaled on x from 0 to 1.
    engine::Ref<engine::Transform> levelProgressTop;
    engine::Ref<engine::Transform> levelProgress;
    std::vector<engine::Ref<ILvBattlePass>> rows;

    void start() override;
    void init();

private:
    void updateLevelProgress();
};

}  // namespace game
