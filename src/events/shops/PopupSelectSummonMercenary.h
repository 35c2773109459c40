#pragma once
// The pick list after a summon gamble: one cell per hero of the reached grade, a held hero shown as held,
// heroes already at three stars left out. A pick grants the hero as the run's other hero grants do (joins,
// merges a star up, or queues the farewell of a full party), closes the list and runs the opener's callback.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/ui/popups/Popup.h"

namespace game {

class HeroAsset;
class ILvHeroSummon;
class RHero;

class PopupSelectSummonMercenary : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupSelectSummonMercenary";
    static constexpr std::string_view kTemplateName = "PopupSelectSummonMercenary";

    engine::Ref<engine::RectTransform> container;
    ComponentTemplate<ILvHeroSummon> iLvHeroSummon;

    static PopupSelectSummonMercenary* show(std::vector<const HeroAsset*> listHeroAsset, std::function<void()> callback);
    void setData(std::vector<const HeroAsset*> listHeroAsset, std::function<void()> callback_);
    void onPopupAction(PopupAction action) override;
    // Picks the cell at index, as its tap would.
    void pick(std::size_t index);

    const std::vector<std::shared_ptr<RHero>>& listHero() const { return listHero_; }

private:
    std::function<void()> callback;
    std::vector<std::shared_ptr<RHero>> listHero_;
    std::vector<engine::Ref<ILvHeroSummon>> cells_;
    bool picked_ = false;
};

}  // namespace game
