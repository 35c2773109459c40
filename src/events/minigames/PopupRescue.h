#pragma once
// A caged hero on a chain. An axe sweeps up and down beside the chain on the run's clock; one cut with
// the axe level with the chain's red segment breaks it and offers the hero, who joins when the window
// closes. A miss swings the cage away. After either result one more attempt can be bought with an ad.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/board/player/RHero.h"
#include "src/core/components/MinMax.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/events/results/ILvHeroPreview.h"
#include "src/events/minigames/MiniGamePopup.h"
#include "src/ui/audio/SoundBuilder.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class PopupRescue : public MiniGamePopup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupRescue";
    static constexpr std::string_view kTemplateName = "PopupRescue";
    static PopupRescue* show(std::function<void()> callback);
    static constexpr const char* kAdPlacement = "RescueRetry";
    static constexpr float kStillSeconds = 0.5f;
    // Canvas units in one world unit of the axe's speed.
    static constexpr float kUnitsPerWorldUnit = 100.0f;
    static constexpr float kCageDown = -235.0f;
    static constexpr float kCageBounce = -180.0f;
    static constexpr float kOfferSeconds = 0.3f;
    static constexpr float kLostSeconds = 1.5f;
    static constexpr float kCutFlashFrom = 0.3f, kCutFlashTo = 1.4f, kCutFlashSeconds = 0.35f;
    static constexpr float kChainDropSeconds = 0.8f, kChainDrop = 520.0f, kChainDrift = 14.0f, kChainTurn = 80.0f;

    MinMax rangeRedChainLength{90, 150};
    MinMax rangeRedChainLocalPositionY{-250, 250};
    engine::Ref<ItemNode> nodeTextAds;
    engine::Ref<engine::RectTransform> limitTopCanCut;
    engine::Ref<engine::RectTransform> limitBottomCanCut;
    engine::Ref<engine::RectTransform> shadow;
    engine::Ref<engine::RectTransform> moveTop;
    engine::Ref<engine::RectTransform> moveBottom;
    engine::Ref<engine::RectTransform> redChain;
    engine::Ref<engine::RectTransform> whiteChain;
    engine::Ref<engine::GameObject> talk;
    engine::Ref<engine::GameObject> heroPreviewContainer;
    engine::Ref<engine::GameObject> suggest;
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::RectTransform> cage;
    engine::Ref<engine::RectTransform> cageChain;
    engine::Ref<engine::Button> buttonCut;
    engine::Ref<engine::Button> buttonClose;
    engine::Ref<engine::Button> buttonAdd;
    engine::Ref<engine::RectTransform> axe;
    engine::Ref<engine::Image> bgLosing;
    engine::Ref<engine::GameObject> textLosing;
    engine::Ref<engine::GameObject> textWinning;
    ComponentTemplate<ILvHeroPreview> heroReward;
    // The cut's flash and the broken chain's falling links: a few pictures under each, thrown by tweens.
    engine::Ref<engine::RectTransform> fxCut;
    engine::Ref<engine::RectTransform> fxDropChain;
    SoundBuilder cut, cutfail, reward, rewardFail;

    float axeSpeed = 5.1f;
    float elapsed = 0;
    bool isAxeMovingUp = false;
    bool isCut = false;
    bool isRescued = false;
    std::vector<std::shared_ptr<RHero>> listRescuedHero;

    void start() override;
    void update() override;
    void setData(std::function<void()> callback);
    void onClickButtonCut();
    void onClickAdd();
    // Whether the axe stands inside the cutting window, both limits included.
    bool isAxeInWindow() const;
    bool isAdUsed() const { return adUsed_; }

private:
    void setUpWithoutData() override { setData({}); }
    void onClosed() override { claimReward(); }
    void prepareAttempt();
    void succeed();
    void fail();
    void offerHero();
    void showResultButtons(float seconds);
    void claimReward();
    void retry();
    void scale(engine::Transform* target, float value, float duration);
    void showFxCut();
    void showFxDropChain();
    static void play(const SoundBuilder& sound);

    engine::Vector2 cageChainStart_, cageStart_, shadowStart_;
    std::vector<engine::Vector2> linkStarts_;
    engine::Ref<engine::GameObject> offeredCard_;
    bool adUsed_ = false;
    int attempt_ = 0;
};

}  // namespace game
