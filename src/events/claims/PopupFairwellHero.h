#pragma once
// The farewell of a full party: a seventh hero of a new design has come, and the player lets one party
// member go for it, or lets the newcomer go. What leaves is refunded in run diamonds by its grade, once the
// leaving hero has walked off and the window has closed. The choice is made once; the back key does nothing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/board/player/RHero.h"
#include "src/data/design/UnitEnums.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ILvHeroCard;
class Player;

class PopupFairwellHero : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupFairwellHero";
    static constexpr std::string_view kTemplateName = "PopupFairwellHero";
    static constexpr float kPartyCardScale = 0.9f;
    static constexpr float kNewcomerCardScale = 0.7f;
    static constexpr float kWalkOffX = 410;
    static constexpr float kWalkOffSeconds = 2.8f;
    static constexpr float kRootX = 180;
    static constexpr float kRootSeconds = 1.8f;
    static constexpr float kRewardX = -500;

    // Set by the template builder.
    engine::Transform* layoutSpawnListCurrentHero = nullptr;
    engine::Transform* layoutSpawnPurchasingHero = nullptr;
    engine::Transform* panelAcceptFairwell = nullptr;
    engine::Transform* groupTalk = nullptr;
    engine::Transform* root = nullptr;
    engine::Transform* layoutHeroPreview = nullptr;
    engine::Transform* textCompleteMove = nullptr;
    engine::Transform* groupReward = nullptr;
    engine::CanvasGroup* text = nullptr;
    engine::Text* textReward = nullptr;
    // The release buttons: under each party card (built with the cards), and under the newcomer.
    std::vector<engine::Button*> listButton;
    engine::Button* buttonReleasePurchasing = nullptr;

    void setData(std::shared_ptr<RHero> hero, std::function<void()> callbackClose);
    void onClickButtonRelease(int index);
    void onClickButtonReleasePurchasingHero();
    // A face-up card of hero under layout at scale.
    ILvHeroCard* spawnHero(Grade grade, engine::Transform* layout, const RHero* hero, float scale);

    bool hasChosen() const { return chosen_; }
    int refund() const;
    // The design of the hero that leaves, once chosen.
    const HeroAsset* heroReleased() const { return heroReleased_; }

    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

private:
    bool choose();
    void startFarewellPanel();
    void showFigureAndWalkOff();
    void showReward();
    void setReleaseButtonsInteractable(bool interactable);

    Player* player_ = nullptr;
    std::shared_ptr<RHero> heroPurchasing_;
    const HeroAsset* heroReleased_ = nullptr;
    bool hasFigure_ = false;
    bool chosen_ = false;
    std::function<void()> callbackClose_;
};

}  // namespace game
