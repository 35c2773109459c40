#pragma once
// The start-of-run hero pick: three heroes are dealt from the account's collection (or the run's test heroes)
// and the player claims them or swaps the deal for a new one. Claimed heroes join the party at once; the
// opener's callback runs once the window has closed. At opening the texts fade in and the rows slide in from
// the right; the cards are dealt face down and turn over a second later; the buttons come with the last one. The first swap is free, the second costs a rewarded ad, and a
// swap is used up only when its ad has paid. From the second run on a Legendary hero can be tried out: after
// an ad it takes the place of one dealt hero and the deal is claimed at once.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ILvHeroCard;
class ItemNode;
class Player;
class RHero;

class PopupClaimHeroAtStart : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupClaimHeroAtStart";
    static constexpr std::string_view kTemplateName = "PopupClaimHeroAtStart";
    static constexpr int MAX_COUNT_SWAP = 2;
    static constexpr int kDealCount = 3;
    static constexpr float kFlipDelay = 1;
    static constexpr float layoutStartX = 2000;
    static constexpr float kTextFadeSeconds = 1;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kSwapFadeSeconds = 0.5f;
    static constexpr float kFirstRunLayoutY = -465;
    static constexpr float kFirstRunTitleY = 278;
    static constexpr float kFirstRunDescriptionY = 178;
    // From opening until the first deal turns over.
    static constexpr float kIntroSeconds = 2 * kTextFadeSeconds + kSlideSeconds + kFlipDelay;
    static constexpr std::string_view kSwapAdItemId = "start_hero_swap";
    static constexpr std::string_view kTestAdItemId = "start_hero_test";

    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<engine::Text> textRemainingSwapFree;
    engine::Ref<engine::RectTransform> layout;
    engine::Ref<engine::GameObject> buttonClaim;
    engine::Ref<engine::GameObject> buttonSwap;
    ComponentTemplate<ILvHeroCard> heroCardTemplate;
    // Positive while the next swap needs an ad.
    engine::Ref<ItemNode> swapAds;
    engine::Ref<engine::GameObject> groupTestHero;
    engine::Ref<engine::RectTransform> containerTestHero;
    engine::Ref<engine::Text> textHeroTest;
    std::vector<engine::Ref<engine::GameObject>> listButtonTest;

    void setData(std::function<void()> callback_);
    void Open() override;
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

    void onClickClaim();
    void onClickSwap();
    void onClickTestHero(int index);
    void resetData();

    int swapLeft() const { return swapLeft_; }
    const std::vector<std::shared_ptr<RHero>>& listHero() const { return listHero_; }
    const std::shared_ptr<RHero>& testHero() const { return testHero_; }

private:
    static Player* runPlayer();
    void playIntro();
    static engine::Routine introSequence(PopupClaimHeroAtStart* self);
    void stopIntro();
    void hideButtons();
    void spawnHeroCards();
    void flipCards();
    void onCardsOpened();
    void spawnHeroTest();
    void showTestButtons(bool shown);
    // On the very first run, with no try-out row, the deal and its texts move down into the window.
    void placeRows(bool playedBefore);
    void claimDeal();

    int swapLeft_ = MAX_COUNT_SWAP;
    std::function<void()> callback;
    std::vector<std::shared_ptr<RHero>> listHero_;
    std::vector<engine::Ref<ILvHeroCard>> listHeroCard;
    bool claimed_ = false;
    bool showsTest_ = false;
    std::vector<float> templateY_;
    std::shared_ptr<RHero> testHero_;
    std::vector<engine::Ref<ILvHeroCard>> listTestHeroCard;
    engine::RoutineHandle intro_;
    bool introPlaying_ = false;
};

}  // namespace game
