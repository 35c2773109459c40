/*
 * Runs one evolution option, from listing its candidates to the paid swap. setData takes the
 * player from the evolving hero, then rebuilds the candidates and the price; both depend on
 * evolutionType, which therefore has to be set beforehand. The panel shows the same candidates
 * list that the purchase draws from, so the player can get only a hero that was on show. The
 * listener is told once the swap and the payment are done.
 */
#include "src/events/shops/ILvEvolution.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/IngameResourceHolder.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/events/shops/PanelShowHeroesEvoluable.h"
#include "src/ui/toast/Toast.h"

namespace game {
namespace {

bool isLightOrShadow(Elemental elemental) { return elemental == Elemental::Light || elemental == Elemental::Shadow; }

// There is no upper limit: above the highest grade the result matches no hero, and an option that
// asks for it ends up with no candidates.
Grade gradeAbove(Grade grade) { return static_cast<Grade>(static_cast<int>(grade) + 1); }

}  // namespace

// If getPriceDiamond gives 50 for the grade, Random costs 50, Class and Elemental 60, and
// Exclusive 300 whatever the grade.
int ILvEvolution::priceOf(EvolutionType type, Grade grade) {
    switch (type) {
        case EvolutionType::Random: return HeroHelper::getPriceDiamond(grade);
        case EvolutionType::Class:
        case EvolutionType::Elemental: return HeroHelper::getPriceDiamond(grade) + kTargetedExtra;
        case EvolutionType::Exclusive: return kExclusivePrice;
    }
    return kExclusivePrice;
}

ILvEvolution& ILvEvolution::setData(PanelShowHeroesEvoluable* panel, std::shared_ptr<RHero> hero) {
    panelShowHeroes = panel;
    evolvingHero = std::move(hero);
    // Without a hero there is no player either, which leaves the price button off and makes a
    // click do nothing.
    player = evolvingHero ? evolvingHero->player : nullptr;
    buildCandidates();
    updatePriceButton();
    return *this;
}

ILvEvolution& ILvEvolution::setListenerOnClickEvolutionEvent(std::function<void()> callback) {
    onEvolved = std::move(callback);
    return *this;
}

bool ILvEvolution::checkingHeroCanEvolution(const HeroAsset& candidate) const {
    if (isLightOrShadow(candidate.elemental)) return false;
    // With no party to compare against, the element alone decides.
    if (!player) return true;
    const RHero* held = player->getHero(candidate.id);
    // A three-star copy cannot take another star, whatever its grade.
    return !(held && held->star >= Player::kHeroStarNoOffer);
}

// Reads evolvingHero and its asset unchecked, so both must be set; buildCandidates makes sure of
// that before it calls. Exclusive skips checkingHeroCanEvolution, which would turn away the very
// elements it looks for.
bool ILvEvolution::passes(const HeroAsset& candidate) const {
    const HeroAsset& own = *evolvingHero->heroAsset;
    switch (evolutionType) {
        case EvolutionType::Random: return candidate.grade == gradeAbove(own.grade) && checkingHeroCanEvolution(candidate);
        case EvolutionType::Class:
            return candidate.grade == gradeAbove(own.grade) && candidate.profession == own.profession &&
                   checkingHeroCanEvolution(candidate);
        case EvolutionType::Elemental:
            return candidate.grade == gradeAbove(own.grade) && candidate.elemental == own.elemental &&
                   checkingHeroCanEvolution(candidate);
        // Turning into itself is no evolution.
        case EvolutionType::Exclusive: return isLightOrShadow(candidate.elemental) && candidate.id != own.id;
    }
    return false;
}

void ILvEvolution::buildCandidates() {
    // Built afresh on every setting up, so a reused window never lists a hero twice.
    candidates.clear();
    if (!evolvingHero || !evolvingHero->heroAsset) return;
    const HeroAsset& own = *evolvingHero->heroAsset;
    evolutionPrice = priceOf(evolutionType, own.grade);
    if (icon && evolutionType == EvolutionType::Class)
        icon->setSprite(engine::Resources::load<engine::Sprite>(IngameResourceHolder::professionIconPath(own.profession)));
    if (icon && evolutionType == EvolutionType::Elemental)
        icon->setSprite(engine::Resources::load<engine::Sprite>(IngameResourceHolder::elementIconPath(own.elemental)));
    for (const HeroAsset* asset : HeroHelper::getListHeroAssetOwned()) {
        if (!passes(*asset)) continue;
        // A copy held at one star is offered at two. A copy already at three gets here only
        // through Exclusive, and the minimum keeps it at three.
        const RHero* held = player ? player->getHero(asset->id) : nullptr;
        // A party copy below three stars rises by one; none ends past three.
        const int star = held ? std::min(held->star + 1, Player::kHeroStarNoOffer) : 1;
        auto hero = std::make_shared<RHero>();
        hero->setData(player, asset, star);
        candidates.push_back(std::move(hero));
    }
}

void ILvEvolution::updatePriceButton() {
    if (textPrice) textPrice->setText(display::NumberFormat::formatNumber(evolutionPrice));
    if (buttonPrice) buttonPrice->setInteractable(player && player->currencyDiamondInt() >= evolutionPrice);
}

void ILvEvolution::onClickButtonEvolution() {
    if (!player || !evolvingHero) return;
    if (candidates.empty()) {
        Toast::raise(engine::Texts::get("offers.evolution.noCandidate"), kToastSeconds);
        return;
    }
    // The button state dates from the last setData and the diamonds may have been spent since, so
    // the balance is checked again before anything changes.
    if (player->currencyDiamondInt() < evolutionPrice) return;
    std::shared_ptr<RHero> chosen = ListUtils::sampleOne(candidates);
    // evolvingHero still shares ownership, so the hero outlives its removal from the party. Every
    // check that can refuse comes before this line, so the removal, the new hero and the payment
    // go together.
    player->onRemoveHero(evolvingHero.get());
    player->onPurchasedHero(chosen);
    player->updateGem(static_cast<float>(-evolutionPrice), true);
    // Called last, so the listener finds the new party and the reduced diamonds.
    if (onEvolved) onEvolved();
}

void ILvEvolution::onClickShowHeroEvoluable() {
    if (panelShowHeroes) panelShowHeroes->show(evolutionType, candidates);
}

}  // namespace game
