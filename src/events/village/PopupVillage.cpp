/*
 * Runs one village visit: setData pays the coin gift, draws the offers for the shops and counts
 * the visit, and the buttons then open each shop with those stored offers. Sales come back as
 * events, which the listeners turn into a greyed button and a closed building through closeShop.
 * The shop buttons do nothing until setData has run or once the village is closing. The caller's
 * callback is held until the popup reports Closed. Independently of all this, update walks a
 * rabbit between two markers.
 */
#include "src/events/village/PopupVillage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "src/battle/hud/UiInGameHole.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/map/StageMap.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/ListUtils.h"
#include "src/data/design/CardAssets.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/events/village/PopupMercenaryCamp.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/CommonUtils.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {
namespace {
Player* runPlayer() {
    GcQuorl* run = partner<GcQuorl>("PopupVillage");
    return run ? run->player() : nullptr;
}
}  // namespace

// Each card adds its share of the running total, cut to whole coins, so the second also works on
// what the first added. With 510 coins and a value of 0.5 on both cards, the first gives 765 and
// the second adds 382, making 1147. Without a player the coins come back unchanged.
int PopupVillage::giftWithCards(int coins, const Player* player) {
    if (!player) return coins;
    for (MagicCardId card : {MagicCardId::CoinFromVillageCommon, MagicCardId::CoinFromVillageRare})
        coins += static_cast<int>(player->getMagicCardFirstValue(card) * static_cast<float>(coins));
    return coins;
}

void PopupVillage::Open() {
    // Clears the mark of an earlier visit, so that a reopened village counts as not set up until
    // setData runs again.
    isSetUp_ = false;
    Popup::Open();
}

void PopupVillage::setData(std::function<void()> callback) {
    isSetUp_ = true;
    callback_ = std::move(callback);
    // Blocks input while the gift is on its way; landed lifts the block again.
    if (raycastBlocker) raycastBlocker->setActive(true);
    GcQuorl* run = partner<GcQuorl>("PopupVillage");
    StageMap* map = run ? run->stageMap() : nullptr;
    Player* player = runPlayer();
    // Without a map the round counts as 0, which giftForRound raises to 1: 150 * 1 + 360 = 510
    // coins. Round 4 gives 960 before the cards.
    coinValue_ = giftWithCards(giftForRound(map ? map->reachedRound() : 0), player);

    // The effect may finish after the village is gone, so landed holds a Ref and checks it instead
    // of capturing this.
    engine::Ref<PopupVillage> self(this);
    auto landed = [self] {
        if (PopupVillage* village = self.get(); village && village->raycastBlocker) village->raycastBlocker->setActive(false);
    };
    engine::Transform* from = CanvasGlobal::instanceTransform();
    if (MetaShowVfxReward* vfx = MetaShowVfxReward::instance()) {
        // On this path the coins are left to the reward effect, and updateCoin is not called here.
        // Paying in both places would give the gift twice.
        vfx->showReward(TypeReward::Coin, coinValue_, from ? from->position() : engine::Vector3{}, {}, landed);
    } else {
        // With no effect to wait for, the gift is paid directly and the block lifted at once.
        if (player) player->updateCoin(coinValue_, true);
        landed();
    }

    // With nobody to heal, the healer starts the visit closed. This also holds for an empty party
    // or a missing player.
    bool anyHurt = false;
    if (player)
        for (const auto& hero : player->listHero) anyHurt = anyHurt || !hero->isFullHp();
    if (!anyHurt) closeShop(buttonBuffHp, healingShop);

    if (textRewardGold) textRewardGold->setText(CommonUtils::FormatString(engine::Texts::get("village.gift"), coinValue_));

    // Drawn once and stored, since the click handlers reuse these lists each time a shop is
    // opened.
    listHeroAvailable_ = player ? player->getListHeroStatusAvailable(kOfferCount, nullptr) : decltype(listHeroAvailable_){};
    listCardStarHolderAvailable_ = player ? player->getListMagicCardAvailable(kOfferCount, nullptr)
                                          : std::vector<MagicCardBuffEntry>{};
    getListBonusCardAsset(kOfferCount);

    QuestHelper::countStepForQuest(TimedRewardId::QdVisitVillage, 1);
    AchievementHelper::increasingValue(AchievementType::VisitVillage, 1);
}

void PopupVillage::getListBonusCardAsset(int amount) {
    // Distinct cards, the first one among those the run does not carry; fewer when the design data has fewer.
    listBonusCardAsset_.clear();
    std::vector<const BonusCardAsset*> all;
    // These are pointers into the design list, not copies, so the offers stay valid only as long
    // as that list keeps its elements in place.
    for (const BonusCardAsset& card : PersistenceAsset::instance().listBonusCard) all.push_back(&card);
    const BonusCardAsset* first = ListUtils::getRandomItemWithFilter(
        all, [](const BonusCardAsset* card) { return !UiInGameHole::runHasBonusCard(card->cardId); });
    // When the run already carries every card, any card may take the first place.
    if (!first) first = ListUtils::sampleOne(all);
    if (!first) return;
    listBonusCardAsset_.push_back(first);
    // Later places exclude only cards already listed, compared by id, so they may repeat what the
    // run carries. Each pass adds a card or breaks, which ends the loop even when the design data
    // has too few.
    while (static_cast<int>(listBonusCardAsset_.size()) < amount) {
        const BonusCardAsset* next = ListUtils::getRandomItemWithFilter(all, [this](const BonusCardAsset* card) {
            return std::none_of(listBonusCardAsset_.begin(), listBonusCardAsset_.end(),
                                [card](const BonusCardAsset* listed) { return listed->cardId == card->cardId; });
        });
        if (!next) break;
        listBonusCardAsset_.push_back(next);
    }
}

void PopupVillage::onClickButtonCamp() {
    if (!isSetUp_ || isClosing()) return;
    // The camp empties the slot of a hero it sells, so it is given copies and listHeroAvailable_
    // stays whole.
    if (CanvasGlobal* canvas = CanvasGlobal::instance())
        canvas->showPopupMercenaryCamp(PopupMercenaryCamp::copyOffers(listHeroAvailable_), {});
}

void PopupVillage::onClickButtonMagicCard() {
    if (!isSetUp_ || isClosing()) return;
    // The list is copied into the argument, so the shop can move from it without emptying the
    // village's offers.
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupMagicCard(listCardStarHolderAvailable_, {});
}

void PopupVillage::onClickButtonGeneralStore() {
    if (!isSetUp_ || isClosing()) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupGeneralStore(listBonusCardAsset_);
}

void PopupVillage::onClickButtonHealth() {
    if (!isSetUp_ || isClosing()) return;
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->showPopupHealth();
}

void PopupVillage::onClickButtonClose() {
    if (isClosing()) return;
    for (engine::Button* button : {buttonBonusCard, buttonBuffHp, buttonCamp, buttonCard})
        if (button) button->setInteractable(false);
    if (CanvasGlobal* canvas = CanvasGlobal::instance()) canvas->clearPopupCache(PopupMercenaryCamp::kCacheKey);
    Close();
    isRabbitWalking_ = false;
}

// Shared by setData and the purchase events. It can run twice for one shop without harm, as it
// only sets the same closed state again.
void PopupVillage::closeShop(engine::Button* button, VillageBuilding* building) {
    if (button) button->setInteractable(false);
    if (building) building->playClosed();
}

void PopupVillage::onPopupAction(PopupAction action) {
    Popup::onPopupAction(action);
    // Opened by name from the board, the village sets itself up without a callback: the board hears the close.
    if (action == PopupAction::PreOpen && !isSetUp_) setData({});
    // The callback is taken out before it is called, so it runs at most once, and a callback that
    // sets up a new visit does not have its own callback overwritten.
    if (action == PopupAction::Closed)
        if (auto callback = std::exchange(callback_, {})) callback();
}

// Every listener added here needs its match in onDisable, or a disabled village would go on
// receiving that event.
void PopupVillage::onEnable() {
    Popup::onEnable();
    EventManager::AddListener<OnPurchaseHeroEvent>(this);
    EventManager::AddListener<OnPurchaseMagicCardEvent>(this);
    EventManager::AddListener<OnHeroUpdateHpEvent>(this);
    EventManager::AddListener<OnPurchaseBonusCard>(this);
    EventManager::AddListener<OnBoughtMagicCard>(this);
}

void PopupVillage::onDisable() {
    Popup::onDisable();
    EventManager::RemoveListener<OnPurchaseHeroEvent>(this);
    EventManager::RemoveListener<OnPurchaseMagicCardEvent>(this);
    EventManager::RemoveListener<OnHeroUpdateHpEvent>(this);
    EventManager::RemoveListener<OnPurchaseBonusCard>(this);
    EventManager::RemoveListener<OnBoughtMagicCard>(this);
}

void PopupVillage::update() {
    const float dt = engine::Time::deltaTime();
    // The time is not reset between visits, so the starting delay applies once to this object. The
    // first frame past 0.5 seconds only arms the walk; movement begins on the next.
    elapsedTime_ += dt;
    if (elapsedTime_ <= kRabbitStartDelay) return;
    if (isRabbitWalking_) moveRabbit(dt);
    // Armed once the first half second has passed; isClosing keeps a closing village's rabbit still.
    if (!isClosing()) isRabbitWalking_ = true;
}

void PopupVillage::moveRabbit(float deltaTime) {
    if (!rabbitContainer || !maxLeft || !maxRight) return;
    const float direction = isRabbitMovingRight_ ? 1.0f : -1.0f;
    engine::Vector3 position = rabbitContainer->position();
    // Scaled by frame time to keep the speed even: at 1.5 units per second, a frame of 0.02
    // seconds moves the rabbit 0.03.
    position.x += direction * rabbitSpeed * deltaTime;
    rabbitContainer->setPosition(position);
    // Mirrors only the picture, leaving the container that carries the position untouched. The x
    // scale is replaced outright by 1 or -1.
    auto face = [this](float x) {
        if (!rabbit) return;
        engine::Vector3 scale = rabbit->localScale();
        scale.x = x;
        rabbit->setLocalScale(scale);
    };
    // The direction is tested along with the position. A rabbit that has just turned may still be
    // past the marker on the next frame, and without the test it would flip back and forth there.
    if (isRabbitMovingRight_ && position.x > maxRight->position().x) {
        face(1);
        isRabbitMovingRight_ = false;
    } else if (!isRabbitMovingRight_ && position.x < maxLeft->position().x) {
        face(-1);
        isRabbitMovingRight_ = true;
    }
}

PopupVillage* CanvasGlobal::showPopupVillage(std::function<void()> callback) {
    PopupVillage* popup = showPopup<PopupVillage>();
    if (popup) popup->setData(std::move(callback));
    return popup;
}

}  // namespace game
