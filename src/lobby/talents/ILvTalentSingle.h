/*
 * Holds the conditions for buying one talent and answers whether they are all met. The row sets
 * the level and predecessor flags through chained setters, while ownership is read from the saved
 * marks at each question.
 */
#pragma once
// One talent cell: greyed until the account reaches its row's level, payable once its predecessor is
// unlocked, then unlocked for good.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "src/data/design/ProgressionAssets.h"
#include "src/ui/widgets/INotificationSource.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class UiListTalent;

class ILvTalentSingle : public engine::Behaviour, public INotificationSource {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<ItemNode> nodeUnlock;
    engine::Ref<engine::GameObject> redNotice;
    // Points into the design record passed to setData, which must outlive the cell; null until
    // then, and a null record counts as not unlocked.
    const TalentSingleAsset* talentSingleAsset = nullptr;
    engine::Ref<UiListTalent> listTalent;
    bool isLevelReached = false;
    // Covers only the order of purchase; level and ownership are added in isPayable.
    bool canPay = false;
    // Run by onUnlocked to open what follows this talent; may be empty, and each row refresh
    // replaces it.
    std::function<void()> upgradeAction;

    ILvTalentSingle* setData(UiListTalent* list, const TalentSingleAsset& asset);
    void updateUi();
    ILvTalentSingle* setLevelReached(bool reached);
    ILvTalentSingle* setCanPay(bool payable) {
        canPay = payable;
        return this;
    }
    ILvTalentSingle* setListenerUpgrade(std::function<void()> action) {
        upgradeAction = std::move(action);
        return this;
    }
    bool isUnlocked() const;
    // Since the saved mark is checked here, a bought talent stops being payable although canPay
    // stays true.
    bool isPayable() const { return isLevelReached && !isUnlocked() && canPay; }
    void setUnlocked(bool isOwned) {
        if (ItemNode* node = nodeUnlock.get()) node->setPositive(isOwned);
    }
    void setRedNotice(bool isEnabled) {
        if (engine::GameObject* notice = redNotice.get()) notice->setActive(isEnabled);
    }
    void onClick();
    void onUnlocked();

    void refreshNotification() override {}
    // The marker's own active state is the answer; no separate flag has to be kept in step.
    bool hasNotification() const override { return redNotice && redNotice->activeSelf(); }
    bool isNotificationEnabled() const override { return hasNotification(); }
};

}  // namespace game
