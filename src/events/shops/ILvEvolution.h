#pragma once
// One evolution option of a three-star party hero: its candidates (owned heroes that pass the option's
// rule, each one star above its party copy, or at star 1) and its price in run diamonds. Paying swaps the
// evolving hero for one candidate drawn at random.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/data/design/UnitEnums.h"
#include "src/events/shops/EvolutionType.h"

namespace game {

class HeroAsset;
class PanelShowHeroesEvoluable;
class Player;
class RHero;

class ILvEvolution : public engine::Behaviour {
public:
    static constexpr int kExclusivePrice = 300;
    static constexpr int kTargetedExtra = 10;
    static constexpr float kToastSeconds = 1.5f;

    EvolutionType evolutionType = EvolutionType::Random;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> buttonPrice;
    engine::Ref<engine::Text> textPrice;
    engine::Ref<PanelShowHeroesEvoluable> panelShowHeroes;
    std::shared_ptr<RHero> evolvingHero;
    Player* player = nullptr;
    int evolutionPrice = 0;
    std::vector<std::shared_ptr<RHero>> candidates;

    ILvEvolution& setData(PanelShowHeroesEvoluable* panel, std::shared_ptr<RHero> hero);
    ILvEvolution& setListenerOnClickEvolutionEvent(std::function<void()> callback);
    void onClickButtonEvolution();
    void onClickShowHeroEvoluable();

    // The option's price for a hero of that grade.
    static int priceOf(EvolutionType type, Grade grade);
    // Light and Shadow heroes are only reached through the exclusive option; a three-star party copy
    // cannot rise further.
    bool checkingHeroCanEvolution(const HeroAsset& candidate) const;
    bool passes(const HeroAsset& candidate) const;

private:
    void buildCandidates();
    void updatePriceButton();

    std::function<void()> onEvolved;
};

}  // namespace game
