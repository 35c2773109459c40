/*
 * Plays the village, its shops and the reward windows around it, one action per look. update()
 * asks playFarewells(), playShops(), playRewards() and playVillage() in that order, and the first
 * to return true ends the look and starts a pause of kPause. No routine is needed, since each look
 * finds its window again through shown() and reads the state the last action left. Only the shops
 * already visited, the shop being waited on and the village last seen are remembered between
 * looks.
 */
#include "app/autoplay/VillageAutoplay.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/EnumNames.h"
#include "src/data/design/CardAssets.h"
#include "src/events/claims/ILvReviveHero.h"
#include "src/events/claims/PopupClaimCardReward.h"
#include "src/events/claims/PopupFairwellHero.h"
#include "src/events/claims/PopupFairwellMagicCard.h"
#include "src/events/claims/PopupMecenaryRevival.h"
#include "src/events/village/PopupGeneralStore.h"
#include "src/events/village/PopupHealth.h"
#include "src/events/village/PopupMagicCardShop.h"
#include "src/events/village/PopupMercenaryCamp.h"
#include "src/events/village/PopupVillage.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace app {
namespace {

// The popup of that class while it is up and not closing.
template <class P>
P* shown() {
    game::CanvasGlobal* canvas = game::CanvasGlobal::instance();
    if (!canvas) return nullptr;
    // Popups are looked up in the canvas's cache by their key. A key not in the cache, an entry
    // without an object and an inactive popup all give null.
    auto found = canvas->GOCache.find(P::kCacheKey);
    engine::GameObject* go = found == canvas->GOCache.end() ? nullptr : found->second.get();
    P* popup = go && go->activeInHierarchy() ? go->getComponent<P>() : nullptr;
    return popup && !popup->isClosing() ? popup : nullptr;
}

int coins() {
    game::GcQuorl* run = game::GcQuorl::instance();
    // Without a run or a player this is 0; the figure is used only in the report lines.
    return run && run->player() ? run->player()->coin() : 0;
}

bool partyHurt() {
    game::GcQuorl* run = game::GcQuorl::instance();
    // Without a player nobody counts as hurt, which makes playShops() leave the healer at once.
    if (!run || !run->player()) return false;
    for (const auto& hero : run->player()->listHero)
        if (!hero->isFullHp()) return true;
    return false;
}

// The first buy button of an offer that takes taps, or -1.
int firstPayable(const std::vector<game::ButtonText*>& buttons, std::size_t offers) {
    // Bounded by both counts, so the index is valid for the buttons and for the offers: 3 buttons
    // with 2 offers are searched at 0 and 1 only. An interactable button is taken to mean the
    // price can be paid.
    for (std::size_t i = 0; i < buttons.size() && i < offers; ++i)
        if (buttons[i]->gameObject()->activeSelf() && buttons[i]->interactable()) return static_cast<int>(i);
    return -1;
}

std::string heroName(const game::RHero& hero) {
    return "hero " + std::to_string(hero.id()) + " (" + std::string(game::enumName(hero.heroAsset->grade)) + ", star " +
           std::to_string(hero.star) + ")";
}

}  // namespace

bool VillageAutoplay::isVillageUp() {
    return shown<game::PopupVillage>() || shown<game::PopupMercenaryCamp>() || shown<game::PopupMagicCardShop>() ||
           shown<game::PopupGeneralStore>() || shown<game::PopupHealth>();
}

void VillageAutoplay::update() {
    const double now = engine::Time::realtimeSinceStartup();
    if (now < nextAction_) return;
    // The chain stops at the first hand that returns true, so one look never plays two windows.
    // When none does, nextAction_ stays as it is and the next frame looks again.
    if (playFarewells() || playShops() || playRewards() || playVillage()) nextAction_ = now + kPause;
}

bool VillageAutoplay::playShops() {
    const double now = engine::Time::realtimeSinceStartup();
    // Tells whether this shop has gone without a payable offer for long enough. The clock starts
    // when a shop object is first asked about, and a different shop starts it anew: first asked at
    // 10.0, it says yes once now reaches 10.0 + kGiveUp. It is called only when nothing can be
    // bought, so a visit that goes straight to buying does not start it.
    auto giveUpOn = [&](game::Popup* shop) {
        if (shopSeen_.get() != shop) {
            shopSeen_ = engine::Ref<game::Popup>(shop);
            shopSince_ = now;
        }
        return now - shopSince_ >= kGiveUp;
    };
    // A camp that is up but not yet set up is passed over, as its lists may not be filled.
    if (game::PopupMercenaryCamp* camp = shown<game::PopupMercenaryCamp>(); camp && camp->isSetUp()) {
        const int i = firstPayable(camp->listButtonBuy, camp->listHero().size());
        if (i >= 0) {
            // The line is built before the click, while the index still points at the hero on
            // offer and the coins are those from before the purchase.
            say("camp: buys " + heroName(*camp->listHero()[static_cast<std::size_t>(i)]) + " with " +
                std::to_string(coins()) + " coins");
            camp->onClickButtonBuy(i);
        } else if (giveUpOn(camp)) {
            say("camp: nothing it can pay, leaves");
            camp->closeExit();
        }
        // True even when it only waits, which keeps playVillage() from acting while this shop is
        // open.
        return true;
    }
    if (game::PopupMagicCardShop* shop = shown<game::PopupMagicCardShop>(); shop && shop->isSetUp()) {
        const int i = firstPayable(shop->listButtonBuy, shop->listCardStarHolder().size());
        if (i >= 0) {
            const game::MagicCardBuffEntry& card = shop->listCardStarHolder()[static_cast<std::size_t>(i)];
            say("card shop: buys card " + std::to_string(card.magicCardAsset->id) + " at star " +
                std::to_string(card.starCount) + " with " + std::to_string(coins()) + " coins");
            shop->onClickButtonBuy(i);
        } else if (giveUpOn(shop)) {
            say("card shop: nothing it can pay, leaves");
            shop->onClickButtonClose();
        }
        return true;
    }
    if (game::PopupHealth* healer = shown<game::PopupHealth>(); healer && healer->isSetUp()) {
        // Asked again at each look, so after a heal the healer is left if everyone is full;
        // otherwise the next look may buy again.
        if (!partyHurt()) {
            say("healer: the party is at full health, leaves");
            healer->Close();
            return true;
        }
        for (std::size_t i = 0; i < healer->listIlvHealth.size(); ++i) {
            game::ILvHealth* option = healer->listIlvHealth[i];
            // The first option in list order that takes taps is chosen, not the largest or the
            // cheapest. A percent() of 0.5 is reported as 50 %.
            if (!option->buttonText || !option->buttonText->interactable()) continue;
            say("healer: heals " + std::to_string(static_cast<int>(option->percent() * 100)) + " % for " +
                std::to_string(option->coin()) + " coins");
            healer->onClickButtonSelectHp(static_cast<int>(i));
            return true;
        }
        say("healer: nothing it can pay, leaves");
        healer->Close();
        return true;
    }
    if (game::PopupGeneralStore* store = shown<game::PopupGeneralStore>()) {
        say("store: leaves without a card");
        store->Close();
        return true;
    }
    return false;
}

bool VillageAutoplay::playVillage() {
    game::PopupVillage* village = shown<game::PopupVillage>();
    if (!village || !village->isSetUp()) return false;
    // The first look at a village only clears the visit marks and reports what is on offer; the
    // first shop is opened at a later look, after the pause.
    if (villageSeen_.get() != village) {
        villageSeen_ = engine::Ref<game::PopupVillage>(village);
        campVisited_ = cardShopVisited_ = healerVisited_ = false;
        say("village: gift of " + std::to_string(village->coinValue()) + " coins, " +
            std::to_string(village->listHeroAvailable().size()) + " heroes, " +
            std::to_string(village->listCardStarHolderAvailable().size()) + " cards and " +
            std::to_string(village->listBonusCardAsset().size()) + " bonus cards on offer");
        return true;
    }
    // One shop is opened per look, in the order camp, cards, healer. Its mark is set before it
    // opens, so when the village is on top again the next shop has its turn. A shop whose button
    // takes no taps keeps its mark clear and is asked again at the next look.
    if (!campVisited_ && village->buttonCamp->interactable()) {
        campVisited_ = true;
        village->onClickButtonCamp();
    } else if (!cardShopVisited_ && village->buttonCard->interactable()) {
        cardShopVisited_ = true;
        village->onClickButtonMagicCard();
    } else if (!healerVisited_ && village->buttonBuffHp->interactable()) {
        healerVisited_ = true;
        village->onClickButtonHealth();
    } else {
        // Reached when each shop has been visited or its button takes no taps.
        say(std::string("village: leaves") + (healerVisited_ ? "" : ", the healer closed: the party is at full health"));
        village->onClickButtonClose();
    }
    return true;
}

bool VillageAutoplay::playFarewells() {
    if (game::PopupFairwellHero* farewell = shown<game::PopupFairwellHero>()) {
        // Once the choice is made the window may stay up for a while; false lets the other hands
        // use the look and prevents a second choice.
        if (farewell->hasChosen()) return false;
        say("farewell: lets the newcomer go");
        // It is the purchased hero that is released, so the party stays as it was.
        farewell->onClickButtonReleasePurchasingHero();
        return true;
    }
    if (game::PopupFairwellMagicCard* farewell = shown<game::PopupFairwellMagicCard>()) {
        if (farewell->cardReleased()) return false;
        say("card farewell: lets the newcomer go");
        farewell->onClickButtonReleasePurchasingHero();
        return true;
    }
    return false;
}

bool VillageAutoplay::playRewards() {
    if (game::PopupClaimCardReward* claim = shown<game::PopupClaimCardReward>()) {
        // Until the claim button shows there is nothing to press, and false means no pause is set,
        // so the claim is taken at the first frame that allows it.
        if (claim->isClaimed() || !claim->buttonClaim || !claim->buttonClaim->activeSelf()) return false;
        say("claim: takes " + std::to_string(claim->listHeroCard().size()) + " heroes and " +
            std::to_string(claim->listMagicCard().size()) + " cards");
        claim->onClickClaim();
        return true;
    }
    if (game::PopupMecenaryRevival* revival = shown<game::PopupMecenaryRevival>()) {
        // One hero is revived per look, and the rows are searched afresh at the next. The window
        // is closed only when no row left can be revived, whether because all are back or because
        // the buttons take no taps.
        for (game::ILvReviveHero* row : revival->rows())
            if (!row->isRevived() && row->buttonRevive && row->buttonRevive->interactable()) {
                say("revival: revives hero " + std::to_string(row->heroAsset()->id) + " for " + std::to_string(row->price()) +
                    " diamonds");
                row->onClickButton();
                return true;
            }
        say("revival: leaves");
        revival->Close();
        return true;
    }
    return false;
}

}  // namespace app
