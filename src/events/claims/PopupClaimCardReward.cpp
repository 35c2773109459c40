/*
 * Presents won heroes and magic cards, then hands them to the run's player on a single claim.
 * setData builds the cards and starts a slide for each kind present; the slide, a delay and the
 * flips lead to showClaim. onClickClaim grants everything and closes the popup, and the Closed
 * action runs the caller's callback. The claimed_ flag guards both the button and the grant.
 */
#include "src/events/claims/PopupClaimCardReward.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/battle/hud/ILvMagicCard.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/core/utils/TransformExtensions.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PopupClaimCardReward::setData(std::vector<std::shared_ptr<RHero>> listHeroBattleHolder,
                                   std::vector<MagicCardBuffEntry> listCardStarHolder, std::function<void()> callback) {
    callback_ = std::move(callback);
    claimed_ = false;
    heroes_ = std::move(listHeroBattleHolder);
    cards_ = std::move(listCardStarHolder);
    // These are plain pointers to cards under the layout, so they are dropped before its children
    // are cleared.
    listHeroCard_.clear();
    listMagicCard_.clear();
    if (buttonClaim) buttonClaim->setActive(false);
    if (layout) TransformExtensions::clearAllChildren(layout);
    for (const auto& hero : heroes_)
        if (ILvHeroCard* card = ResourcePaths::getHeroCardTemplate().instantiate(layout)) {
            card->setData(hero.get(), false);
            listHeroCard_.push_back(card);
        }
    for (const MagicCardBuffEntry& entry : cards_)
        if (ILvMagicCard* card = ResourcePaths::getMagicCardTemplate().instantiate(layout)) {
            card->setData(entry, false, true);
            listMagicCard_.push_back(card);
        }
    // With no cards there is no flip to wait for, so the claim button has to be shown directly.
    if (listHeroCard_.empty() && listMagicCard_.empty()) {
        showClaim();
        return;
    }
    if (!listHeroCard_.empty()) slideInThenFlip(true);
    if (!listMagicCard_.empty()) slideInThenFlip(false);
}

// Chains slide, pause and flip for one kind of card: 0.5 seconds of slide and 1 second of delay
// put the flip about 1.5 seconds after the start. Each stage checks the popup again, as it may be
// gone by then. With both kinds present two chains run, and the first to finish shows the claim
// button.
void PopupClaimCardReward::slideInThenFlip(bool heroes) {
    engine::Ref<PopupClaimCardReward> self(this);
    auto flip = [self, heroes] {
        PopupClaimCardReward* popup = self.get();
        if (!popup) return;
        auto shown = [self] {
            if (PopupClaimCardReward* p = self.get()) p->showClaim();
        };
        const std::size_t count = heroes ? popup->listHeroCard_.size() : popup->listMagicCard_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Only the last card carries the continuation: of three cards, i = 2 gets it and the
            // others get an empty function.
            std::function<void()> last = i + 1 == count ? std::function<void()>(shown) : std::function<void()>{};
            if (heroes) popup->listHeroCard_[i]->open(std::move(last));
            else popup->listMagicCard_[i]->open(std::move(last));
        }
    };
    auto arrived = [self, flip] {
        if (PopupClaimCardReward* popup = self.get()) ComponentExtensions::invokeDelayed(popup, kFlipDelay, flip);
    };
    if (!layout) {
        // Without a layout there is nothing to slide, but the delay and flips still follow.
        arrived();
        return;
    }
    engine::Tweens::doLocalMoveX(layout, 0, kSlideSeconds).setLink(gameObject()).onComplete(arrived);
}

void PopupClaimCardReward::showClaim() {
    // A flip that ends after the claim must not bring the button back.
    if (buttonClaim && !claimed_) buttonClaim->setActive(true);
}

void PopupClaimCardReward::onClickClaim() {
    if (claimed_ || isClosing()) return;
    // Set before anything is granted, so a repeated click cannot add the rewards twice.
    claimed_ = true;
    if (buttonClaim) buttonClaim->setActive(false);
    GcQuorl* run = partner<GcQuorl>("PopupClaimCardReward");
    Player* player = run ? run->player() : nullptr;
    for (std::size_t i = 0; i < heroes_.size(); ++i) {
        // The card list can be shorter than the hero list when a card could not be created; such a
        // hero is still granted.
        if (i < listHeroCard_.size()) listHeroCard_[i]->gameObject()->setActive(false);
        if (player && heroes_[i]) player->checkToAddToListHero(std::move(heroes_[i]), false, false);
    }
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (i < listMagicCard_.size()) listMagicCard_[i]->gameObject()->setActive(false);
        if (player) player->checkToAddMagicCard(cards_[i], false);
    }
    // The hero pointers passed on above are now empty, so the list is cleared along with the
    // cards.
    heroes_.clear();
    cards_.clear();
    Close();
}

void PopupClaimCardReward::onPopupAction(PopupAction action) {
    Popup::onPopupAction(action);
    // The callback is taken out of callback_ before it runs, so a second Closed action finds
    // nothing, and a new callback set during the call is kept.
    if (action == PopupAction::Closed)
        if (auto callback = std::exchange(callback_, {})) callback();
}

PopupClaimCardReward* CanvasGlobal::showPopupClaimCardReward(std::vector<std::shared_ptr<RHero>> listHero,
                                                             std::vector<MagicCardBuffEntry> listMagicCard,
                                                             std::function<void()> action) {
    PopupClaimCardReward* popup = showPopup<PopupClaimCardReward>();
    if (popup) popup->setData(std::move(listHero), std::move(listMagicCard), std::move(action));
    return popup;
}

}  // namespace game
