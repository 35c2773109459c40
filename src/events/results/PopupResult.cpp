/*
 * Settles a finished run and shows it. start() fixes the outcome in isWin_ first, and the sound,
 * the hero animations and the stage progress follow that flag. The rewards granted are kept in
 * listReward_, so that a watched ad can pay the same list again. The record is stored before the
 * texts are filled, and the best-record text is read back from storage. Two flags, doubled_ and
 * leaving_, hold the second payment and the exit to one time each.
 */
#include "src/events/results/PopupResult.h"

#include <algorithm>

#include "engine/resources/TextTable.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "src/battle/GcBattle.h"
#include "src/board/map/StageMap.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/BoardAssets.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/keys/Counts.h"
#include "src/data/stages/StageHelper.h"
#include "src/events/results/ILvHeroPreview.h"
#include "src/events/results/PanelResultReward.h"
#include "src/shop/ads/AdHelper.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/board/run/SceneTransition.h"
#include "src/ui/audio/SoundManager.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ButtonText.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {
namespace {

// Without a run or a map this gives 0, which reachedRoundNumber turns into round 1.
int reachedRoundIndex() {
    GcQuorl* run = partner<GcQuorl>("PopupResult");
    const StageMap* map = run ? run->stageMap() : nullptr;
    return map ? map->reachedRound() : 0;
}

// The party as it stood when the last battle started, less the heroes that have left the party since (a
// farewell frees them); the run's party when no battle was fought.
std::vector<RHero*> resultHeroes() {
    std::vector<RHero*> party;
    GcQuorl* run = partner<GcQuorl>("PopupResult");
    if (Player* player = run ? run->player() : nullptr)
        for (const auto& hero : player->listHero) party.push_back(hero.get());
    GcBattle* battle = GcBattle::instance();
    if (!battle || battle->listHeroBeforeBattleEvent().empty()) return party;
    std::vector<RHero*> heroes;
    // Matched by address alone: an entry whose hero has left may dangle, so it must not be read
    // before it is found in the party. The result keeps the battle's order, and a hero who joined
    // after the battle started is not in it.
    for (RHero* hero : battle->listHeroBeforeBattleEvent())
        if (std::find(party.begin(), party.end(), hero) != party.end()) heroes.push_back(hero);
    return heroes;
}

}  // namespace

std::vector<PackageItem> PopupResult::scaledRewards(const std::vector<PackageItem>& stageRewards, float completion) {
    // The factor is held between 0 and 1, so a completion of 1.2 counts as 1 and one of -0.1 as 0.
    return ProductPackageHelper::validateListPackageItem(stageRewards, std::clamp(completion, 0.0f, 1.0f));
}

void PopupResult::start() {
    GcQuorl* run = partner<GcQuorl>("PopupResult");
    isWin_ = run && run->gameResult() == GameResult::Win;
    showOutcome();
    showHeroes();
    grantRewards();
    // Must come before updateTextRecord, which reads the stored best back; the other way round the
    // text would miss this run.
    recordStage();
    updateTextRecord();
}

void PopupResult::showOutcome() {
    if (SoundManager* sound = SoundManager::instance()) isWin_ ? sound->playResultPositive() : sound->playResultNegative();
    if (ItemNode* node = nodeWin_Defeat.get()) node->setPositive(isWin_);
    if (ItemNode* node = panel_Win.get()) node->setPositive(isWin_);
    if (engine::GameObject* go = glow.get()) go->setActive(isWin_);
}

void PopupResult::showHeroes() {
    totalPower_ = 0;
    engine::Transform* parent = layoutContainerHeroesPreview.get();
    for (RHero* hero : resultHeroes()) {
        if (!hero) continue;
        ILvHeroPreview* cell = heroPreviewTemplate.instantiate(parent);
        if (cell) {
            if (engine::Image* up = cell->iconUp.get()) up->gameObject()->setActive(false);
            if (engine::Image* aura = cell->auraEvolution.get()) aura->gameObject()->setActive(false);
            cell->setData(hero).activateGroupClass(false).activateGroupStar(false).activateHpBar(false).activateShadow(false);
            if (isWin_) cell->showAnimWin();
            else cell->showAnimDie();
        }
        // Added outside the cell check, so a hero whose cell could not be made still counts
        // towards the total.
        totalPower_ = addClamped(totalPower_, HeroHelper::getHeroPower(*hero));
    }
    if (engine::Text* text = textDmgAttackAllHero.get()) text->setText(display::NumberFormat::formatNumber(totalPower_));
}

void PopupResult::grantRewards() {
    GcQuorl* run = partner<GcQuorl>("PopupResult");
    const StageAsset* stage = run ? run->stageAsset() : nullptr;
    // With no stage the list is empty, and the same empty list goes through the grant and the
    // panel.
    listReward_ = stage ? scaledRewards(stage->listReward, run->getCompletePercent()) : std::vector<PackageItem>{};
    ProductPackageHelper::grantRewards(listReward_);
    if (PanelResultReward* panel = panelResultReward.get()) panel->showReward(listReward_);
}

void PopupResult::recordStage() {
    const int stageIndex = GameHelper::stageId() - 1;
    // The stage id counts from 1 and the index from 0, so winning stage 3 raises the reached index
    // to at least 3, one past that stage's own index 2. The maximum keeps a replay of an early
    // stage from lowering progress.
    if (isWin_) StageHelper::setReached(std::max(StageHelper::reachedIndex(), GameHelper::stageId()));
    // Written after a defeat as well; a reached index of 6 goes in as round 7.
    StageHelper::setStageMaxPassedWave(stageIndex, reachedRoundNumber(reachedRoundIndex()));
}

void PopupResult::updateTextRecord() {
    const int reached = reachedRoundNumber(reachedRoundIndex());
    if (engine::Text* text = textReachRound.get())
        text->setText(CommonUtils::FormatString(engine::Texts::get("result.reachRound"), display::NumberFormat::formatNumber(reached)));
    const int best = StageHelper::getStageMaxPassedWaveNumber(GameHelper::stageId() - 1);
    if (engine::Text* text = textBestRecord.get())
        text->setText(CommonUtils::FormatString(engine::Texts::get("result.bestRecord"), display::NumberFormat::formatNumber(best)));
}

void PopupResult::onClickButtonDoubleReward() {
    if (doubled_ || leaving_) return;
    // The ad reports back later, when the popup may already be gone, so the callback holds a Ref
    // and checks it instead of capturing this.
    engine::Ref<PopupResult> self(this);
    AdHelper::showRewardedVideoValidated(std::string(kAdItemId), [self] {
        if (PopupResult* popup = self.get()) popup->onAdWatched();
    }, nullptr);
}

void PopupResult::onAdWatched() {
    // Tested again here because doubled_ is set only when an ad reports back: two ads asked for
    // before either ends would otherwise both pay.
    if (doubled_) return;
    doubled_ = true;
    const std::vector<PackageItem> again = listReward_;
    ProductPackageHelper::grantRewards(again);
    if (PanelResultReward* panel = panelResultReward.get()) panel->showDoubleReward(again);
    if (ButtonText* button = buttonX2.get()) button->setInteractable(false);
}

void PopupResult::onClickButtonLobby() {
    if (leaving_) return;
    // Set before the transition starts, so a second tap cannot start another one and no new ad can
    // be asked for.
    leaving_ = true;
    SceneTransition::performSceneTransition(SceneTransition::SCENE_LOBBY, engine::LoadSceneMode::Single, true, kFadeIn, kStay,
                                            kFadeOut, {});
    closeExit();
}

void PopupResult::closeExit() {
    if (CanvasGlobal* global = CanvasGlobal::instance()) global->clearPopupCache("game::PopupBlackMarketRacingDice");
    Close();
}

void PopupResult::onPopupAction(PopupAction action) {
    // Only the start of closing matters here; from then on the double button takes no more taps.
    if (action != PopupAction::PreClose) return;
    if (ButtonText* button = buttonX2.get()) button->setInteractable(false);
}

}  // namespace game
