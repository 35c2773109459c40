/*
 * Works out the coins and diamonds of a won battle when the popup is filled, and pays them only
 * after it has closed. Clicking merely closes; the Closed action starts flyRewards, which chains
 * the coin flight, the diamond flight and the stored callback. Where the reward display is
 * missing, the amounts not yet flown are credited directly, so the callback still runs.
 */
#include "src/events/results/PopupBattleVictory.h"

#include "engine/resources/TextTable.h"
#include "src/battle/presentation/MetaShowVfxReward.h"
#include "src/board/map/StageMap.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/design/CardAssets.h"
#include "src/data/format/NumberFormat.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/popups/CanvasLocal.h"

namespace game {
namespace {

Player* runPlayer() {
    GcQuorl* run = partner<GcQuorl>("PopupBattleVictory");
    return run ? run->player() : nullptr;
}

// Without a run or a map the index is 0, which still pays one round: 80 coins and 20 diamonds
// times the multiplier.
int reachedRoundIndex() {
    GcQuorl* run = partner<GcQuorl>("PopupBattleVictory");
    const StageMap* map = run ? run->stageMap() : nullptr;
    return map ? map->reachedRound() : 0;
}

}  // namespace

// Index 2 with multiplier 1 gives 2 x 80 + 80 = 240. If the common card's first value is 0.5 and
// the rare one's 0.25, the total goes to 360 and then 450, since the second bonus is taken from
// the raised sum. Each bonus drops its fraction.
int PopupBattleVictory::coinAmountFor(int reachedRoundIndex, int multiplier, const Player* player) {
    int coins = (reachedRoundIndex * COIN_PER_ROUND + COIN_PER_ROUND) * multiplier;
    if (!player) return coins;
    for (MagicCardId id : {MagicCardId::CoinWinRewardCommon, MagicCardId::CoinWinRewardRare}) {
        const MagicCardAsset* card = player->getMagicCard(id);
        if (!card || card->valueIncrement.listValue.empty()) continue;
        coins += static_cast<int>(card->valueIncrement.listValue[0].value * static_cast<float>(coins));
    }
    return coins;
}

void PopupBattleVictory::setData(std::function<void()> callback_, bool isCanvasGlobal_, int multiplier) {
    callback = std::move(callback_);
    isCanvasGlobal = isCanvasGlobal_;
    const int round = reachedRoundIndex();
    coinAmount_ = coinAmountFor(round, multiplier, runPlayer());
    diamondAmount_ = diamondAmountFor(round, multiplier);
    if (engine::Text* text = textCoin.get())
        text->setText(CommonUtils::FormatString(engine::Texts::get("victory.coin"), display::NumberFormat::formatNumber(coinAmount_)));
    if (engine::Text* text = textDiamond.get())
        text->setText(CommonUtils::FormatString(engine::Texts::get("victory.diamond"),
                display::NumberFormat::formatNumber(diamondAmount_)));
}

void PopupBattleVictory::onClick() {
    // Further clicks while the popup is closing are ignored.
    if (!isClosing()) Close();
}

void PopupBattleVictory::onPopupAction(PopupAction action) {
    if (action == PopupAction::Closed) flyRewards();
}

void PopupBattleVictory::flyRewards() {
    engine::Transform* root = isCanvasGlobal ? CanvasGlobal::instanceTransform() : CanvasLocal::instanceTransform();
    const engine::Vector3 from = root ? root->position() : engine::Vector3{};
    // Taken now: the window may be reopened for the next battle before the flights end.
    std::function<void()> done = std::move(callback);
    // A moved-from function has no specified content, so it is cleared explicitly; another close
    // without new data then has nothing to run.
    callback = nullptr;
    const int coins = coinAmount_;
    const int diamonds = diamondAmount_;
    MetaShowVfxReward* vfx = MetaShowVfxReward::instance();
    EventManager::TriggerEvent(MiniBattleVictoryEvent{});
    if (!vfx) {
        // No run display to fly to: the amounts are credited straight away, in the same order.
        if (Player* player = runPlayer()) {
            player->updateCoin(static_cast<float>(coins), true);
            player->updateGem(static_cast<float>(diamonds), true);
        }
        if (done) done();
        return;
    }
    vfx->showReward(TypeReward::Coin, coins, from, {}, [from, diamonds, done] {
        MetaShowVfxReward* next = MetaShowVfxReward::instance();
        if (!next) {
            // Only the diamonds are credited here, as the coins already had their flight.
            if (Player* player = runPlayer()) player->updateGem(static_cast<float>(diamonds), true);
            if (done) done();
            return;
        }
        next->showReward(TypeReward::Diamond, diamonds, from, {}, done);
    });
}

// The callback takes exactly one path: kept by the victory popup, run when a popup of another type
// closes, or run immediately when no popup could be shown.
Popup* CanvasGlobal::showPopupVictory(std::function<void()> callback, bool isCanvasGlobal, int multiplier) {
    Popup* popup = showPopupNamed(PopupBattleVictory::kTemplateName);
    if (auto* victory = dynamic_cast<PopupBattleVictory*>(popup))
        victory->setData(std::move(callback), isCanvasGlobal, multiplier);
    else if (popup)
        // The queue that shows it keeps the on-closed listener for itself.
        popup->setPopupListener([callback = std::move(callback)](PopupAction action) {
            if (action == PopupAction::Closed && callback) callback();
        });
    else if (callback)
        callback();
    return popup;
}

}  // namespace game
