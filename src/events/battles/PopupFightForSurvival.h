#pragma once
// The FightForSurvival tile's window: a ladder of ten single fights, elites for the first six waves and
// bosses after, each won wave paying its reward; a rewarded ad skips one fight. The ladder's progress is the
// run's (MetaBattleEvent), so every opening shows the current wave with a freshly drawn foe.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/ui/popups/Popup.h"
#include "src/ui/widgets/ButtonText.h"

namespace game {

class ItemNode;
struct EnemyAsset;

class PopupFightForSurvival : public Popup {
public:
    static constexpr std::string_view kCacheKey = "game::PopupFightForSurvival";
    static constexpr std::string_view kTemplateName = "PopupFightForSurvival";
    static constexpr int kTimeBattle = 80;
    static constexpr int kWaves = 10;
    static constexpr int kEliteWaves = 6;
    static constexpr const char* kAdItemId = "fight_for_survival_skip";

    engine::Ref<engine::Text> textHeroHp;
    engine::Ref<engine::Text> textEnemyHp;
    engine::Ref<engine::Text> textCurrentWave;
    engine::Ref<engine::Text> textDescription;
    engine::Ref<ButtonText> buttonAttack;
    engine::Ref<ButtonText> buttonAd;
    engine::Ref<engine::Transform> heroContainerFight;
    engine::Ref<engine::Transform> enemycontainer;
    engine::Ref<engine::Transform> heroContainerHaveBeenClear;
    engine::Ref<engine::Slider> hpBarHero;
    engine::Ref<engine::Slider> hpBarEnemy;
    engine::Ref<ItemNode> nodeFightOrClear;

    int enemyId = 0;
    const EnemyAsset* enemyAsset = nullptr;

    // The reward of reaching wave count `wave`: card claims at 5 and 10, else the victory window; onDone
    // runs when a claim window closes (the victory window keeps its own continuation).
    static void grantWaveReward(int wave, std::function<void()> onDone);
    static int victoryMultiplier(int wave) { return wave < 7 ? 1 : wave / 3; }
    // The foe of the next fight: an elite below wave 6, then a boss other than the boss-world one; none
    // when the design holds no such enemy.
    static const EnemyAsset* takeEnemy(int wavesBeaten);

    void start() override;
    void setData(std::function<void()> callback_);
    void onClickButtonAttack();
    void onClickButtonAd();
    void onPopupAction(PopupAction action) override;
    bool onBackPress() override { return false; }
    void setButtonsInteractable(bool interactable);

private:
    void build();
    void showCleared();
    void updateHpBars();
    void updateWaveText();
    void placeFigure(engine::Transform* container, const std::string& sprite);
    void onAdWatched();
    std::function<void()> callback;
    bool built_ = false;
    bool attacked_ = false;
};

}  // namespace game
