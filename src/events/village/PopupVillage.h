#pragma once
// The village of a board run: a coin gift scaled by the reached round, then four shops on top of it, each
// used at most once a visit: the mercenary camp, the magic-card shop, the general store and the healer.
// The offers are drawn once when the village opens, so a shop reopened within the visit shows the same
// ones. A shop that sells marks its building sold out. The back key does not leave the village.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/board/player/RHero.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/events/village/VillageBuilding.h"
#include "src/ui/popups/Popup.h"

namespace game {

struct BonusCardAsset;
class Player;

class PopupVillage : public Popup,
                     public IEventListener<OnPurchaseHeroEvent>,
                     public IEventListener<OnPurchaseMagicCardEvent>,
                     public IEventListener<OnHeroUpdateHpEvent>,
                     public IEventListener<OnPurchaseBonusCard>,
                     public IEventListener<OnBoughtMagicCard> {
public:
    static constexpr std::string_view kCacheKey = "game::PopupVillage";
    static constexpr std::string_view kTemplateName = "PopupVillage";
    static constexpr int kOfferCount = 3;
    static constexpr int kGiftPerRound = 150;
    static constexpr int kGiftBase = 360;
    static constexpr float kRabbitStartDelay = 0.5f;

    // Set by the template builder.
    engine::Button* buttonCamp = nullptr;
    engine::Button* buttonCard = nullptr;
    engine::Button* buttonBonusCard = nullptr;
    engine::Button* buttonBuffHp = nullptr;
    engine::Button* buttonClose = nullptr;
    engine::Text* textRewardGold = nullptr;
    engine::Transform* rabbit = nullptr;
    engine::Transform* rabbitContainer = nullptr;
    engine::Transform* maxLeft = nullptr;
    engine::Transform* maxRight = nullptr;
    VillageBuilding* mercenaryShop = nullptr;
    VillageBuilding* magicCardShop = nullptr;
    VillageBuilding* generalStore = nullptr;
    VillageBuilding* healingShop = nullptr;
    engine::GameObject* raycastBlocker = nullptr;
    float rabbitSpeed = 1.5f;

    // The visit: its gift, its offers and its quest steps.
    void setData(std::function<void()> callback);
    void onClickButtonCamp();
    void onClickButtonMagicCard();
    void onClickButtonGeneralStore();
    void onClickButtonHealth();
    void onClickButtonClose();
    void getListBonusCardAsset(int amount);

    // 150 per reached round (at least one) and 360, before the village coin cards.
    static int giftForRound(int reachedRound) { return kGiftPerRound * std::max(1, reachedRound) + kGiftBase; }
    // The gift with the village coin cards the player holds, the second raising what the first gave.
    static int giftWithCards(int coins, const Player* player);

    const std::vector<std::shared_ptr<RHero>>& listHeroAvailable() const { return listHeroAvailable_; }
    const std::vector<MagicCardBuffEntry>& listCardStarHolderAvailable() const { return listCardStarHolderAvailable_; }
    const std::vector<const BonusCardAsset*>& listBonusCardAsset() const { return listBonusCardAsset_; }
    int coinValue() const { return coinValue_; }
    bool isRabbitMovingRight() const { return isRabbitMovingRight_; }
    bool isSetUp() const { return isSetUp_; }

    void Open() override;
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void OnEvent(OnPurchaseHeroEvent) override { closeShop(buttonCamp, mercenaryShop); }
    void OnEvent(OnPurchaseMagicCardEvent) override { closeShop(buttonCard, magicCardShop); }
    void OnEvent(OnBoughtMagicCard) override { closeShop(buttonCard, magicCardShop); }
    void OnEvent(OnPurchaseBonusCard) override { closeShop(buttonBonusCard, generalStore); }
    void OnEvent(OnHeroUpdateHpEvent) override { closeShop(buttonBuffHp, healingShop); }

private:
    static void closeShop(engine::Button* button, VillageBuilding* building);
    void moveRabbit(float deltaTime);

    std::vector<std::shared_ptr<RHero>> listHeroAvailable_;
    std::vector<MagicCardBuffEntry> listCardStarHolderAvailable_;
    std::vector<const BonusCardAsset*> listBonusCardAsset_;
    int coinValue_ = 0;
    bool isRabbitMovingRight_ = false;
    float elapsedTime_ = 0;
    bool isRabbitWalking_ = false;
    bool isSetUp_ = false;
    std::function<void()> callback_;
};

}  // namespace game
