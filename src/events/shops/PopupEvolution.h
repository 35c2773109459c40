#pragma once
// The evolution window of a three-star party hero below Legendary: its option cells, its preview and the
// shared candidate panel. An evolution closes the window.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ILvEvolution;
class ILvHeroPreview;
class PanelShowHeroesEvoluable;
class RHero;

class PopupEvolution : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupEvolution";
    static constexpr std::string_view kTemplateName = "PopupEvolution";

    std::vector<engine::Ref<ILvEvolution>> listILvEvolution;
    engine::Ref<ILvHeroPreview> heroPreview;
    engine::Ref<PanelShowHeroesEvoluable> panelShowHeroesEvoluable;
    std::shared_ptr<RHero> evolvingHero;

    // Opens the window through the popup factory; null while its template is missing.
    static PopupEvolution* show(std::shared_ptr<RHero> hero);
    // A hero that may evolve: three stars, below Legendary.
    static bool canEvolve(const RHero& hero);
    void setData(std::shared_ptr<RHero> hero);
};

}  // namespace game
