#pragma once
// The power wheel between rounds: a ring of tiles (heroes, magic cards, gold, gems) round which a party
// hero hops. Each spin spends one energy and moves the figure half a lap to a full lap onto a tile not yet
// claimed; some tiles give an energy back. Gold and gems fly in when the spinning is done; the heroes and
// cards won join the party when the wheel closes, then the completion action runs. The back key does
// nothing.
//
// A won party hero or owned card comes one star or level above what is held, and the merge sets the held
// one to that: a tile never adds a star or level on top of the held one.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/events/MagicCardBuffEntry.h"
#include "src/ui/popups/Popup.h"

namespace game {

class ButtonText;
class ILvWheel;
class Player;
class RHero;

class PopupPowerWheel : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupPowerWheel";
    static constexpr std::string_view kTemplateName = "PopupPowerWheel";
    static constexpr std::string_view kAdItemId = "power_wheel_energy";
    static constexpr std::string_view kGemKey = "gem";
    static constexpr int kStartEnergy = 2;
    static constexpr int kHeroTiles = 4;
    static constexpr int kCardTiles = 4;
    static constexpr int kGoldTiles = 2;
    static constexpr int kGemTiles = 2;
    static constexpr int kGoldMin = 200, kGoldMax = 500;
    static constexpr int kGemMin = 60, kGemMax = 100;
    static constexpr int kEnergyEvery = 3;
    static constexpr float kTilesPerSecond = 6.0f;
    static constexpr double kBetweenSpins = 0.5;
    static constexpr float kFinishDelay = 0.5f;
    static constexpr float kPanelShrinkSeconds = 0.2f;
    static constexpr float kJumpHeight = 60.0f;
    static constexpr int kMaxHeroStar = 3;
    static constexpr int kMaxCardLevel = 5;

    std::vector<engine::Ref<ILvWheel>> listTile;
    engine::Ref<engine::Text> textEnergy;
    engine::Ref<engine::Text> textTouchToContinue;
    engine::Ref<engine::Transform> layoutHeroPreview;
    engine::Ref<engine::Transform> panelReward;
    engine::Ref<engine::Transform> panelSpin;
    engine::Ref<ButtonText> buttonSpin;
    engine::Ref<ButtonText> buttonAd;
    engine::Ref<ButtonText> touchToContinue;

    // Steps of one spin for a draw r in [0.5, 1] on a ring of count tiles.
    static int stepsFor(float r, int count);

    void setData(std::function<void()> callbackClose_);
    void Open() override;
    bool onBackPress() override { return false; }
    void onPopupAction(PopupAction action) override;

    void onClickButtonSpin();
    void onClickButtonAd();
    void onClickTouchToContinue();

    int energy() const { return energy_; }
    int position() const { return position_; }
    bool isSpinning() const { return spinning_; }
    bool isSpinStarted() const { return spinStarted_; }
    bool isRewardShown() const { return rewardShown_; }
    int goldSum() const { return goldSum_; }
    int gemSum() const { return gemSum_; }
    const std::vector<std::shared_ptr<RHero>>& rewardHeroes() const { return rewardHeroes_; }
    const std::vector<MagicCardBuffEntry>& rewardCards() const { return rewardCards_; }
    int landedCount() const { return static_cast<int>(landedTiles_.size()); }

private:
    void prepare();
    void placeHeroFigure();
    void setDataListTile();
    void fillHeroTile(ILvWheel& tile, Player* player);
    void fillCardTile(ILvWheel& tile, Player* player);
    void markEnergyTiles();
    void refreshEnergy();
    int drawTarget(int count) const;
    void onSpinProgress(float a);
    void moveHighlightTo(int tile);
    void land(ILvWheel& tile);
    void finishSpinning();
    void showReward();
    void grantRewards();
    engine::Vector3 tilePosition(int index) const;
    static engine::Routine spin(PopupPowerWheel* self);

    std::function<void()> callbackClose;
    engine::Ref<engine::Image> heroFigure_;
    std::vector<std::shared_ptr<RHero>> rewardHeroes_;
    std::vector<MagicCardBuffEntry> rewardCards_;
    std::vector<engine::Ref<ILvWheel>> landedTiles_;
    int goldSum_ = 0;
    int gemSum_ = 0;
    int energy_ = 0;
    int position_ = 0;
    int highlighted_ = -1;
    float spinValue_ = 0;
    bool spinning_ = false;
    bool spinStarted_ = false;
    bool rewardShown_ = false;
    bool granted_ = false;
    bool prepared_ = false;
};

}  // namespace game
