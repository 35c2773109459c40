/*
 * Presents a list of rewards one at a time in a popup, granting them first when asked. setData
 * collects the chests separately and starts a routine that moves them behind the other rewards,
 * then waits for each reward in turn. Plain rewards become rows, and equal kinds share one row; a
 * chest opens its own popup and holds the routine until that closes. Closing the list early opens
 * the chests still waiting in listChestReward.
 */
#include "src/events/results/PopupListPackageReward.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "src/data/DataEvents.h"
#include "src/events/results/PopupOpenChest.h"
#include "src/ui/widgets/UiUserProfile.h"
#include "src/shop/store/ProductPackageHelper.h"
#include "src/ui/audio/SoundManager.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

// Returns null when no window could be shown. With alsoSaveReward set, exactly one grant is made
// either way: by setData with a window, directly without one.
PopupListPackageReward* PopupListPackageReward::show(const std::vector<PackageItem>& listReward, const std::string& description,
                                                     bool alsoSaveReward) {
    CanvasGlobal* global = CanvasGlobal::instance();
    PopupListPackageReward* popup = global ? global->showPopup<PopupListPackageReward>() : nullptr;
    if (popup) {
        popup->setData(listReward, description, alsoSaveReward);
    } else if (alsoSaveReward) {
        // Without a window the grant still stands.
        ProductPackageHelper::grantRewards(listReward);
    }
    return popup;
}

bool PopupListPackageReward::isChestReward(RewardType type) {
    return type == RewardType::NormalChest || type == RewardType::SpecialChest || type == RewardType::NormalRelicChest ||
           type == RewardType::SpecialRelicChest;
}

PackageType PopupListPackageReward::chestPackageType(RewardType type) {
    switch (type) {
        case RewardType::NormalChest: return PackageType::NormalChest;
        case RewardType::SpecialChest: return PackageType::SpecialChest;
        case RewardType::NormalRelicChest: return PackageType::NormalRelicChest;
        case RewardType::SpecialRelicChest: return PackageType::SpecialRelicChest;
        default: return PackageType::None;
    }
}

void PopupListPackageReward::setData(std::vector<PackageItem> rewards, const std::string& description, bool alsoSaveReward) {
    listReward = std::move(rewards);
    listChestReward.clear();
    for (const PackageItem& reward : listReward)
        if (isChestReward(reward.rewardType)) listChestReward.push_back(reward);
    // An empty description leaves the text already in the window.
    if (!description.empty() && textDescription) textDescription->setText(description);
    // Granted before the routine starts, so closing the window during the reveal does not cost the
    // player a reward.
    if (alsoSaveReward) ProductPackageHelper::grantRewards(listReward);
    startRoutine(listRoutine(this));
}

// Swaps each chest with the next reward that is not one. Chest A, coins, chest B, gems becomes
// coins, gems, chest B, chest A: the plain rewards keep their order, the chests may not.
void PopupListPackageReward::moveChestsToEnd(std::vector<PackageItem>& list) {
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        if (!isChestReward(list[i].rewardType)) continue;
        const auto other = std::find_if(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(),
                                        [](const PackageItem& item) { return !isChestReward(item.rewardType); });
        if (other != list.end()) std::swap(list[i], *other);
    }
}

engine::Routine PopupListPackageReward::listRoutine(PopupListPackageReward* self) {
    co_await engine::seconds(kFirstDelaySeconds);
    moveChestsToEnd(self->listReward);
    // The loop waits between rewards, so it walks a copy; a new setData could otherwise replace
    // the list under the iteration.
    const std::vector<PackageItem> shown = self->listReward;
    for (const PackageItem& reward : shown) {
        co_await engine::seconds(kRowDelaySeconds);
        co_await showReward(self, reward);
    }
}

engine::Routine PopupListPackageReward::showReward(PopupListPackageReward* self, PackageItem reward) {
    co_await engine::nextFrame();
    if (isChestReward(reward.rewardType)) {
        // Has to be reset before openChest, which sets the flag at once when no chest popup can be
        // shown. Reset afterwards, the wait below would never end.
        self->chestClosed_ = false;
        self->openChest(reward);
        co_await engine::until([self] { return self->chestClosed_; });
        co_return;
    }
    self->showRow(reward);
    if (SoundManager* sound = SoundManager::instance()) sound->playReward();
}

// Merges by type and item id: a row showing 50 that receives 30 more of the same item is filled
// again with 80 and pops in again. Only an unmatched reward gets a new row.
void PopupListPackageReward::showRow(const PackageItem& reward) {
    for (const engine::Ref<ILvPackageReward>& row : listItemReward) {
        ILvPackageReward* item = row.get();
        if (!item || item->packageReward.rewardType != reward.rewardType || item->packageReward.itemId != reward.itemId) continue;
        item->setData(PackageItem(reward.rewardType, item->packageReward.amount + reward.amount, reward.itemId), true, true);
        return;
    }
    if (ILvPackageReward* row = itemPrefab.instantiate(gridLayout ? gridLayout.get() : transform())) {
        row->setData(reward, true, true);
        listItemReward.emplace_back(row);
    }
}

void PopupListPackageReward::openChest(const PackageItem& chest) {
    const auto it = std::find(listChestReward.begin(), listChestReward.end(), chest);
    // Takes out one matching entry, so this chest is not handed on as an additional item below; an
    // equal second chest stays in the list.
    if (it != listChestReward.end()) listChestReward.erase(it);
    PopupOpenChest* popup = PopupOpenChest::show(chestPackageType(chest.rewardType), chest.amount);
    if (!popup) {
        chestClosed_ = true;
        return;
    }
    popup->setAdditionalItem(listChestReward);
    // A list's chests were granted by it or, shown without granting, by its caller.
    popup->owed = true;
    listChestReward.clear();
    // The chest popup may outlive this window, so its listener holds a Ref and does nothing once
    // the list is gone.
    engine::Ref<PopupListPackageReward> self(this);
    popup->setOnClosedListener([self] {
        if (PopupListPackageReward* list = self.get()) list->chestClosed_ = true;
    });
}

// The counters and the profile are refreshed on every close, whether or not chests are left.
void PopupListPackageReward::onPopupAction(PopupAction action) {
    if (action != PopupAction::Closed) return;
    for (CounterWidget widget : {CounterWidget::UiResourceDiamond, CounterWidget::UiResourceCoin, CounterWidget::UiResourceGoldenKey,
                                 CounterWidget::UiResourceStamina})
        DataEvents::refreshAll(widget);
    // Rewards may have brought account experience.
    if (UiUserProfile* profile = UiUserProfile::instance()) profile->updateUi();
    // Chests not reached yet are opened now; their contents come back in a fresh window.
    if (!listChestReward.empty()) {
        // All remaining chests go through one popup: with A, B and C left, A sets its type and
        // amount while B and C are passed as additional items.
        const PackageItem chest = listChestReward.front();
        listChestReward.erase(listChestReward.begin());
        if (PopupOpenChest* popup = PopupOpenChest::show(chestPackageType(chest.rewardType), chest.amount)) {
            popup->setAdditionalItem(listChestReward);
            popup->owed = true;
        }
        listChestReward.clear();
    }
}

// Goes through show, so a requested grant is made here too when no window opens, and the result is
// then null.
PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(const std::vector<PackageItem>& listReward,
                                                                 const std::string& description, bool alsoSaveReward) {
    return PopupListPackageReward::show(listReward, description, alsoSaveReward);
}

PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(const PackageItem& reward,
                                                                 const std::string& description, bool alsoSaveReward) {
    return PopupListPackageReward::show(reward, description, alsoSaveReward);
}

PopupListPackageReward* CanvasGlobal::showPopupListPackageReward(RewardType reward, int amount,
                                                                 const std::string& description, bool alsoSaveReward) {
    return PopupListPackageReward::show(reward, amount, description, alsoSaveReward);
}

}  // namespace game
