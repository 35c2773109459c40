#pragma once
// The formation replacement window: it holds the hero to place; what a replacement does is not decided yet,
// so its cells only hand themselves to it.
#include "engine/core/Object.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/collections/ILvReplacingFormationHero.h"
#include "src/ui/popups/PopupSingleton.h"

namespace game {

class PopupReplacingFormationHero : public PopupSingleton<PopupReplacingFormationHero> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupReplacingFormationHero";
    static constexpr std::string_view kTemplateName = "PopupReplacingFormationHero";

    engine::TemplateBuilder itemTemplate;
    engine::Transform* layout = nullptr;
    const HeroAsset* heroAsset = nullptr;

    static PopupReplacingFormationHero* show(const HeroAsset& hero);
    void setData(const HeroAsset& inputHero) { heroAsset = &inputHero; }
    void onCellClicked(ILvReplacingFormationHero*) {}
};

}  // namespace game
