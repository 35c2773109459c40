#include "src/events/claims/PopupClaimHeroAtStart.h"

#include "engine/resources/TextTable.h"
#include "src/board/player/PlayerMain.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/battle/hud/ILvHeroCard.h"
#include "src/core/components/ComponentExtensions.h"

namespace game {

Player* PopupClaimHeroAtStart::runPlayer() {
    if (PlayerMain* main = PlayerMain::instance()) return main;
    GcQuorl* run = GcQuorl::instance();
    return run ? run->player() : nullptr;
}

void PopupClaimHeroAtStart::setData(std::function<void()> callback_) { callback = std::move(callback_); }

void PopupClaimHeroAtStart::Open() {
    Popup::Open();
    claimed_ = false;
    swapLeft_ = MAX_COUNT_SWAP;
    if (textTitle) textTitle->setText(engine::Texts::get("party.claimStart.title"));
    if (textDescription) textDescription->setText(engine::Texts::get("party.claimStart.description"));
    resetData();
}

void PopupClaimHeroAtStart::spawnHeroCards() {
    for (const auto& cell : listHeroCard)
        if (cell) engine::Object::destroy(cell->gameObject());
    listHeroCard.clear();
    listHero_.clear();
    Player* player = runPlayer();
    GcQuorl* run = GcQuorl::instance();
    if (run && run->testHero && !run->listHeroForTest.empty()) {
        for (int id : run->listHeroForTest)
            if (const HeroAsset* asset = HeroHelper::getHeroAsset(id)) {
                auto hero = std::make_shared<RHero>();
                hero->setData(player, asset, 1);
                listHero_.push_back(std::move(hero));
            }
    } else if (player) {
        listHero_ = player->getListHeroStatusAvailable(kDealCount, nullptr);
    }
    for (const auto& hero : listHero_)
        if (ILvHeroCard* cell = heroCardTemplate.instantiate(layout.get())) {
            cell->setData(hero.get(), false);
            listHeroCard.emplace_back(cell);
        }
}

void PopupClaimHeroAtStart::resetData() {
    if (buttonClaim) buttonClaim->setActive(false);
    if (buttonSwap) buttonSwap->setActive(false);
    spawnHeroCards();
    engine::Ref<PopupClaimHeroAtStart> self(this);
    ComponentExtensions::invokeDelayed(this, kFlipDelay, [self] {
        if (PopupClaimHeroAtStart* popup = self.get()) popup->flipCards();
    });
}

void PopupClaimHeroAtStart::flipCards() {
    engine::Ref<PopupClaimHeroAtStart> self(this);
    auto opened = [self] {
        if (PopupClaimHeroAtStart* popup = self.get()) popup->onCardsOpened();
    };
    if (listHeroCard.empty()) {
        opened();
        return;
    }
    for (std::size_t i = 0; i < listHeroCard.size(); ++i)
        if (ILvHeroCard* cell = listHeroCard[i].get()) cell->open(i + 1 == listHeroCard.size() ? std::function<void()>(opened) : nullptr);
}

void PopupClaimHeroAtStart::onCardsOpened() {
    if (buttonClaim) buttonClaim->setActive(true);
    // Only the free swap is offered; the later ones need a rewarded ad.
    const bool freeSwap = swapLeft_ == MAX_COUNT_SWAP;
    if (buttonSwap) buttonSwap->setActive(freeSwap);
    if (textRemainingSwapFree) textRemainingSwapFree->setText(CommonUtils::FormatString(engine::Texts::get("party.claimStart.swapsLeft"), swapLeft_ - 1));
}

void PopupClaimHeroAtStart::onClickSwap() {
    if (swapLeft_ != MAX_COUNT_SWAP) return;
    --swapLeft_;
    resetData();
}

void PopupClaimHeroAtStart::onClickClaim() {
    if (claimed_) return;
    claimed_ = true;
    if (buttonClaim) buttonClaim->setActive(false);
    Player* player = runPlayer();
    for (std::size_t i = 0; i < listHero_.size(); ++i) {
        if (i < listHeroCard.size() && listHeroCard[i]) listHeroCard[i]->gameObject()->setActive(false);
        if (player) player->onPurchasedHero(listHero_[i]);
    }
    Close();
    EventManager::TriggerEvent(StartHeroesClaimedEvent{});
}

void PopupClaimHeroAtStart::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || !callback) return;
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    run();
}

}  // namespace game
