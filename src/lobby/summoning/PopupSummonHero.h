#pragma once
// The summon window: deals face-down hero cards for a paid deal of one or ten. In single mode a tap opens a
// card (the first tap of a deal is paid by the deal, each further one costs one more card); in tenfold mode
// the cards open by themselves. Every 25th opened card is Legendary. New heroes and every Legendary get the
// new-hero presentation unless the skip flag is set. While cards are dealt or still face down the back key
// waits, and a window that goes away anyway grants the paid cards it had not opened.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/core/utils/WeightedRandomizer.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/summoning/ILvLobbySummonHeroCard.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupSummonHero : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupSummonHero";
    static constexpr std::string_view kTemplateName = "PopupSummonHero";
    static constexpr int kPriceSingle = 300;
    static constexpr int kPriceTenfold = 2500;
    static constexpr float kTweenSeconds = 0.1f;
    static constexpr double kAutoFlipDelay = 0.5;
    static constexpr double kFlipInterval = 0.1;
    static constexpr double kAfterFlipsWait = 0.25;

    std::vector<engine::Ref<ILvLobbySummonHeroCard>> listCard;
    engine::Ref<engine::GameObject> skipNewHeroAnimation;
    engine::Ref<engine::GameObject> notificationSummonX1;
    engine::Ref<engine::Transform> groupButton;
    engine::Ref<ItemNode> nodeCurrency;
    engine::Ref<engine::Button> buttonSummonAgain;
    engine::Ref<engine::Text> textPrice;
    bool canClickAnyCard = false;
    bool isOpened = false;
    bool isBusy = false;
    int amount = 1;
    std::vector<const HeroAsset*> listNewHero;

    static PopupSummonHero* show(int amount);

    // Diamonds for a deal of amount cards.
    static int priceOf(int amount) { return amount >= 10 ? kPriceTenfold : kPriceSingle; }
    // Pays a deal of amount: tickets when enough are held, else diamonds (whose store shows the shortage).
    static bool payDeal(int amount);
    // The grade of card index in a deal when summonsLeft summons remain to the next Legendary.
    static Grade drawGrade(int summonsLeft, int cardIndex);
    // A Light or Shadow hero joins the draw only once owned.
    static bool isSummonable(const HeroAsset& hero);
    // A uniform summonable hero of the grade; a grade without one falls to the nearest lower grade that has
    // one, then to the nearest higher. Null only when no hero at all can be summoned.
    static const HeroAsset* drawHero(Grade grade);

    void setData(int amountOfCards);
    void updateUiPrice();
    void scaleGroupButton(float value, float duration);
    void setIsOpened(bool opened) { isOpened = opened; }
    void setIsBusy(bool busy) { isBusy = busy; }
    // Bound to the buttons.
    void onClickSummonAgain();
    void onClickConfirm() { Close(); }
    void onClickSkipNewHeroAnimation();
    void onCardClicked(ILvLobbySummonHeroCard& card);
    // True once every paid card of the deal has been opened and nothing runs.
    bool isSettled() const;
    bool onBackPress() override;
    void onDisable() override;

private:
    void initDataListCard();
    void updateSkipMarker();
    void onCardOpened(const HeroAsset& hero, bool wasOwned);
    // Queues the presentation on the lobby queue when there is one, else opens it at once; then runs done.
    void presentNewHero(const HeroAsset& hero, std::function<void()> done);
    static engine::Routine coroutineAutoFlipCards(PopupSummonHero* self);

    engine::RoutineHandle autoFlipRoutine_;
    bool dealing_ = false;
};

}  // namespace game
