/*
 * Fills the result window from one battle's outcome and holds its rewards until the claim. setData
 * stores the outcome and then runs its steps in a fixed order, with updateUi last because it reads
 * the power summed from the heroes and the best stage after this battle was recorded. The reward
 * list built here is what the claim hands to the reward popup, and closing that popup leads back
 * to the lobby.
 */
#include "src/events/dungeons/PopupResultDungeon.h"

#include "engine/resources/TextTable.h"
#include "src/battle/GcBattle.h"
#include "src/board/player/RHero.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/dungeons/DungeonHelper.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/keys/Counts.h"
#include "src/events/dungeons/DungeonFlow.h"
#include "src/events/results/PopupListPackageReward.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

namespace {

void clearChildren(engine::Transform* parent) {
    if (!parent) return;
    // Walking from the last child down keeps the remaining indexes valid even if a destroyed child
    // leaves its parent at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::destroy(parent->getChild(i)->gameObject());
}

}  // namespace

PopupResultDungeon* PopupResultDungeon::show(int level, DungeonType dungeonType, bool isWin,
                                             std::vector<std::shared_ptr<RHero>> listHeroesAlive) {
    CanvasGlobal* canvas = CanvasGlobal::instance();
    PopupResultDungeon* popup = canvas ? canvas->showPopup<PopupResultDungeon>() : nullptr;
    if (popup) popup->setData(level, dungeonType, isWin, std::move(listHeroesAlive));
    return popup;
}

bool PopupResultDungeon::hasReward(DungeonType dungeonType, int level, bool isWin) {
    // The boss hunt pays for a loss too, from level 2 on: a loss at level 1 earns nothing, one at
    // level 2 does. Other dungeons pay only for a win.
    if (dungeonType == DungeonType::BossHunt) return isWin || level >= 2;
    return isWin;
}

std::vector<PackageItem> PopupResultDungeon::buildRewards(DungeonType dungeonType, int level, bool isWin) {
    if (!hasReward(dungeonType, level, isWin)) return {};
    std::vector<PackageItem> rewards = DungeonHelper::buildListPackageRewardDungeon(dungeonType, level);
    // The one-time reward joins the list while it is unclaimed. Building the list does not mark
    // it; onClickButtonClaim does.
    if (dungeonType == DungeonType::DarkMaze && !DungeonHelper::isClaimedFirstRewardDarkMazeDungeon(level))
        rewards.push_back(DungeonHelper::getFirstRewardDarkMazeDungeon(level));
    // The dark maze gives a flat 50, while elsewhere the amount grows with the level: level 7
    // gives 20 * 7 = 140.
    const int xp = dungeonType == DungeonType::DarkMaze ? kDarkMazeXp : kXpPerLevel * level;
    rewards.emplace_back(RewardType::UserXp, xp, 0);
    return rewards;
}

void PopupResultDungeon::setData(int level_, DungeonType dungeonType_, bool isWin_, std::vector<std::shared_ptr<RHero>> heroes) {
    level = level_;
    dungeonType = dungeonType_;
    isWin = isWin_;
    listHeroesAlive = std::move(heroes);
    // A window shown again would otherwise keep the flag and the disabled button of its last
    // claim, and with back press refused the player could not leave.
    claimed_ = false;
    if (buttonClaim) buttonClaim->setInteractable(true);
    initHeroPreviews();
    saveClearedStage();
    initReward();
    updateUi();
}

void PopupResultDungeon::initHeroPreviews() {
    // A window shown again starts from an empty row rather than adding to the last one.
    clearChildren(layoutHeroPreViewContainer.get());
    totalPower = 0;
    for (const auto& hero : listHeroesAlive) {
        if (!hero) continue;
        if (ILvHeroPreview* cell = heroPreviewTemplate.instantiate(layoutHeroPreViewContainer.get())) {
            cell->setData(hero.get()).activateGroupClass(false).activateGroupStar(false).activateHpBar(false).activateShadow(false);
            if (isWin) cell->showAnimWin();
            else cell->showAnimDie();
        }
        totalPower = addClamped(totalPower, HeroHelper::getHeroPower(*hero));
    }
}

void PopupResultDungeon::saveClearedStage() {
    // Only a lost dark maze is left out; a lost boss hunt still records the level it reached.
    if (dungeonType == DungeonType::DarkMaze && !isWin) return;
    DungeonHelper::setClearedStageValidated(dungeonType, level);
}

void PopupResultDungeon::initReward() {
    // Cleared before the early return, so a battle without rewards can't leave an earlier list for
    // the claim to hand out.
    listReward.clear();
    if (!hasReward()) return;
    listReward = ProductPackageHelper::validateListPackageItem(buildRewards(dungeonType, level, isWin), 1.0f);
    if (PanelResultReward* panel = panelResultReward.get()) panel->showReward(listReward);
}

void PopupResultDungeon::updateUi() {
    if (nodeBg) nodeBg->setPositive(isWin);
    if (nodeBgReward) nodeBgReward->setPositive(isWin);
    if (textTotalPower) textTotalPower->setText(display::NumberFormat::formatNumber(totalPower));
    if (markerNoRewardObtained) markerNoRewardObtained->setActive(!hasReward());
    if (isWin) return;
    if (dungeonType == DungeonType::BossHunt) {
        if (textReachedLevel) textReachedLevel->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.result.reachedWave"), level));
        if (textBestLevel)
            textBestLevel->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.result.bestWave"),
                                                             DungeonHelper::getMaxClearedStage(DungeonType::BossHunt)));
    } else if (dungeonType == DungeonType::DarkMaze) {
        if (textReachedLevel) textReachedLevel->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.result.reachedLevel"), level));
        // The line counts the enemies the team brought down, the one figure of the battle worth telling.
        GcBattle* battle = GcBattle::instance();
        const int defeated = battle ? battle->deadEnemyCount() : 0;
        if (textBestLevel)
            textBestLevel->setText(CommonUtils::FormatString(engine::Texts::get("dungeon.result.defeated"), defeated, kDarkMazeEnemies));
    }
}

void PopupResultDungeon::onClickButtonClaim() {
    if (claimed_) return;
    // Set before the popup opens, so a second call can't hand out the same list again, even if it
    // doesn't come through the disabled button.
    claimed_ = true;
    if (buttonClaim) buttonClaim->setInteractable(false);
    engine::Ref<PopupResultDungeon> self(this);
    if (!listReward.empty()) {
        PopupListPackageReward* rewards = PopupListPackageReward::show(listReward, "", true);
        // No check of isWin is needed: for the dark maze the list is filled only after a win.
        if (dungeonType == DungeonType::DarkMaze) DungeonHelper::setClaimedFirstRewardDarMazeDungeon(level);
        if (rewards) {
            rewards->setOnClosedListener([self] {
                if (PopupResultDungeon* p = self.get()) p->backToLobby();
            });
            // With the reward popup open, the return to the lobby waits for its closing. With no
            // rewards, or no popup, it starts at once.
            return;
        }
    }
    backToLobby();
}

void PopupResultDungeon::backToLobby() {
    engine::Ref<PopupResultDungeon> self(this);
    // The window stays open until the lobby flow calls back, and self is checked then because the
    // window may already be gone.
    DungeonFlow::backToLobby(dungeonType, this, [self] {
        if (PopupResultDungeon* p = self.get()) p->Close();
    });
}

PopupResultDungeon* CanvasGlobal::showPopupResultDungeon(int level, DungeonType dungeonType, bool isWin,
                                                         std::vector<std::shared_ptr<RHero>> listHeroesAlive) {
    return PopupResultDungeon::show(level, dungeonType, isWin, std::move(listHeroesAlive));
}

}  // namespace game
