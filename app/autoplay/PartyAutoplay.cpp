/*
 * Claims the heroes offered at the start of a run and reports the changes to the party. The two
 * halves are independent: update looks for the claim button each frame, while the reports come
 * from four game events that this behaviour listens to between onEnable and onDisable. Claiming
 * works without an output; only the lines are lost.
 */
#include "app/autoplay/PartyAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/board/player/RHero.h"
#include "src/core/events/EventManager.h"
#include "src/data/design/CardAssets.h"

namespace app {

namespace {
// Events may carry no hero, which then reads as "hero ?" instead of being dereferenced.
std::string heroText(const game::RHero* hero) {
    return hero ? "hero " + std::to_string(hero->id()) + " star " + std::to_string(hero->star) : "hero ?";
}
std::string cardText(const game::MagicCardBuffEntry& entry) {
    return entry.magicCardAsset ? "card " + std::to_string(entry.magicCardAsset->id) + " star " + std::to_string(entry.starCount)
                                : "card ?";
}
}  // namespace

void PartyAutoplay::update() {
    engine::GameObject* claim = engine::GameObject::find("ButtonClaim");
    // No memory is kept of a claim: the button is invoked on every frame in which it is found
    // active, until it goes away.
    if (!claim || !claim->activeInHierarchy()) return;
    // The diamond claim window's button is its own, not the start heroes'.
    if (engine::Transform* window = claim->transform()->parent(); window && window->gameObject()->name() == "PopupClaimReward") return;
    if (auto* button = claim->getComponent<engine::Button>()) {
        say("party: claim the start heroes");
        button->onClick.invoke();
    }
}

void PartyAutoplay::onEnable() {
    game::EventManager::AddListener<game::OnPurchaseHeroEvent>(this);
    game::EventManager::AddListener<game::OnRemoveHero>(this);
    game::EventManager::AddListener<game::OnPurchaseMagicCardEvent>(this);
    game::EventManager::AddListener<game::OnRemoveMagicCard>(this);
}

// Must mirror onEnable event for event, since a listener left registered would still be called
// while disabled, or after it is destroyed.
void PartyAutoplay::onDisable() {
    game::EventManager::RemoveListener<game::OnPurchaseHeroEvent>(this);
    game::EventManager::RemoveListener<game::OnRemoveHero>(this);
    game::EventManager::RemoveListener<game::OnPurchaseMagicCardEvent>(this);
    game::EventManager::RemoveListener<game::OnRemoveMagicCard>(this);
}

void PartyAutoplay::OnEvent(game::OnPurchaseHeroEvent e) { say("party: " + heroText(e.newHeroPurchased) + " joins"); }
void PartyAutoplay::OnEvent(game::OnRemoveHero e) { say("party: " + heroText(e.hero) + " leaves"); }
void PartyAutoplay::OnEvent(game::OnPurchaseMagicCardEvent e) { say("party: " + cardText(e.newCardStarHolderPurchased) + " taken"); }
void PartyAutoplay::OnEvent(game::OnRemoveMagicCard e) { say("party: " + cardText(e.cardStarHolder) + " let go"); }

}  // namespace app
