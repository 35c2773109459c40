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
#include "src/core/utils/ListUtils.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/shop/ads/AdHelper.h"
#include "src/ui/widgets/ItemNode.h"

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
    Player* player = runPlayer();
    showsTest_ = player && player->checkIsFirstGame();
    spawnHeroTest();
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

void PopupClaimHeroAtStart::spawnHeroTest() {
    for (const auto& cell : listTestHeroCard)
        if (cell) engine::Object::destroy(cell->gameObject());
    listTestHeroCard.clear();
    std::vector<const HeroAsset*> legendary;
    for (const HeroAsset& asset : PersistenceAsset::instance().listHero)
        if (asset.grade == Grade::Legendary) legendary.push_back(&asset);
    // Design data without a Legendary hero: there is nothing to try out, and the group stays hidden.
    const HeroAsset* asset = ListUtils::sampleOne(legendary);
    testHero_ = asset ? std::make_shared<RHero>(asset, runPlayer(), 1) : nullptr;
    if (!testHero_) showsTest_ = false;
    if (groupTestHero) groupTestHero->setActive(showsTest_);
    if (!showsTest_) return;
    for (int i = 0; i < kDealCount; ++i)
        if (ILvHeroCard* cell = heroCardTemplate.instantiate(containerTestHero.get())) {
            cell->setData(testHero_.get(), false);
            listTestHeroCard.emplace_back(cell);
        }
    if (textHeroTest) textHeroTest->setText(engine::Texts::get("party.claimStart.test"));
}

void PopupClaimHeroAtStart::showTestButtons(bool shown) {
    for (const auto& button : listButtonTest)
        if (button) button->setActive(shown && showsTest_);
}

void PopupClaimHeroAtStart::resetData() {
    if (buttonClaim) buttonClaim->setActive(false);
    if (buttonSwap) buttonSwap->setActive(false);
    showTestButtons(false);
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
    for (const auto& cell : listTestHeroCard)
        if (cell) cell->open(nullptr);
    if (listHeroCard.empty()) {
        opened();
        return;
    }
    for (std::size_t i = 0; i < listHeroCard.size(); ++i)
        if (ILvHeroCard* cell = listHeroCard[i].get()) cell->open(i + 1 == listHeroCard.size() ? std::function<void()>(opened) : nullptr);
}

void PopupClaimHeroAtStart::onCardsOpened() {
    if (buttonClaim) buttonClaim->setActive(true);
    if (buttonSwap) buttonSwap->setActive(swapLeft_ > 0);
    if (swapAds) swapAds->setPositive(swapLeft_ == 1);
    showTestButtons(true);
    if (textRemainingSwapFree)
        textRemainingSwapFree->setText(CommonUtils::FormatString(engine::Texts::get("party.claimStart.swapsLeft"), std::max(0, swapLeft_ - 1)));
}

void PopupClaimHeroAtStart::onClickSwap() {
    if (swapLeft_ <= 0 || claimed_) return;
    if (swapLeft_ == MAX_COUNT_SWAP) {
        --swapLeft_;
        resetData();
        return;
    }
    // The paid swap is used up by the ad's reward, not by the tap: a refused or missing ad keeps it, and a
    // second answer finds no swap left.
    engine::Ref<PopupClaimHeroAtStart> self(this);
    AdHelper::showRewardedVideoValidated(
        std::string(kSwapAdItemId),
        [self] {
            PopupClaimHeroAtStart* popup = self.get();
            if (!popup || popup->claimed_ || popup->swapLeft_ <= 0) return;
            --popup->swapLeft_;
            popup->resetData();
        },
        nullptr);
}

void PopupClaimHeroAtStart::onClickTestHero(int index) {
    if (claimed_ || !showsTest_ || !testHero_ || index < 0 || index >= static_cast<int>(listHero_.size())) return;
    engine::Ref<PopupClaimHeroAtStart> self(this);
    AdHelper::showRewardedVideoValidated(
        std::string(kTestAdItemId),
        [self, index] {
            PopupClaimHeroAtStart* popup = self.get();
            if (!popup || popup->claimed_ || index >= static_cast<int>(popup->listHero_.size())) return;
            popup->claimed_ = true;
            popup->listHero_.erase(popup->listHero_.begin() + index);
            if (static_cast<std::size_t>(index) < popup->listHeroCard.size()) {
                if (ILvHeroCard* cell = popup->listHeroCard[static_cast<std::size_t>(index)].get())
                    engine::Object::destroy(cell->gameObject());
                popup->listHeroCard.erase(popup->listHeroCard.begin() + index);
            }
            popup->listHero_.push_back(popup->testHero_);
            if (static_cast<std::size_t>(index) < popup->listTestHeroCard.size())
                popup->listHeroCard.push_back(popup->listTestHeroCard[static_cast<std::size_t>(index)]);
            popup->claimDeal();
        },
        nullptr);
}

void PopupClaimHeroAtStart::onClickClaim() {
    if (claimed_) return;
    claimed_ = true;
    claimDeal();
    EventManager::TriggerEvent(StartHeroesClaimedEvent{});
}

void PopupClaimHeroAtStart::claimDeal() {
    if (buttonClaim) buttonClaim->setActive(false);
    showTestButtons(false);
    Player* player = runPlayer();
    for (std::size_t i = 0; i < listHero_.size(); ++i) {
        if (i < listHeroCard.size() && listHeroCard[i]) listHeroCard[i]->gameObject()->setActive(false);
        if (player) player->onPurchasedHero(listHero_[i]);
    }
    Close();
}

void PopupClaimHeroAtStart::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed || !callback) return;
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    run();
}

}  // namespace game
