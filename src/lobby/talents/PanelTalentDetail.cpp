/*
 * Shows one talent and turns a confirmed payment into an unlock. setData keeps the talent and the
 * caller's callback; the pay button hands the price to the store, and onBought runs once the store
 * reports success. It then saves the mark, tells the caller, and updates notifications, quests and
 * achievements.
 */
#include "src/lobby/talents/PanelTalentDetail.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventManager.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/ValueDisplay.h"
#include "src/data/quests/AchievementHelper.h"
#include "src/data/quests/QuestHelper.h"
#include "src/data/tables/SmallTables.h"
#include "src/shop/store/ProductPackageHelper.h"

namespace game {

std::string PanelTalentDetail::backgroundOf(StatType stat) const {
    auto found = mapBackground.find(stat);
    // Two steps of fallback: a stat without an entry takes the Def one, and if that is missing
    // too, the result is empty and setData leaves the image as it is.
    if (found == mapBackground.end()) found = mapBackground.find(StatType::Def);
    return found == mapBackground.end() ? std::string() : found->second;
}

void PanelTalentDetail::setData(const TalentSingleAsset& talent, bool canPay, std::function<void()> onPayAction) {
    // Only the address is kept, so the record must stay alive until the payment has finished.
    talentSingle = &talent;
    onPay = std::move(onPayAction);
    if (engine::Text* title = textTitle.get()) title->setText(engine::Texts::get(talent.title));
    if (engine::Text* description = textDescription.get())
        description->setText(CommonUtils::FormatString(engine::Texts::get(talent.description), display::getDisplayedValue(talent.buff.buffValue)));
    if (engine::Text* price = textPrice.get()) price->setText(std::to_string(talent.pricing.price));
    if (engine::GameObject* pay = groupButtonPay.get()) pay->setActive(canPay);
    // The price node has two looks: positive for gold, the other for any other currency.
    if (ItemNode* node = itemNodePrice.get()) node->setPositive(talent.pricing.priceCurrency == CurrencyType::Gold);
    if (engine::Image* image = bg.get()) {
        const std::string path = backgroundOf(talent.buff.target.stat);
        if (!path.empty()) image->setSprite(engine::Resources::load<engine::Sprite>(path));
    }
}

void PanelTalentDetail::onClickButtonPay() {
    const TalentSingleAsset* talent = talentSingle;
    // An owned talent is turned away before the store is asked, so it can't be charged twice.
    if (!talent || TalentHelper::isTalentUnlocked(talent->id)) return;
    engine::Ref<PanelTalentDetail> self(this);
    // The panel is captured as a Ref and looked up again when the callback runs, since it may be
    // gone by then.
    ProductPackageHelper::checkToBuyWithPricingNonIap(talent->pricing, [self] {
        if (PanelTalentDetail* panel = self.get()) panel->onBought();
    });
}

void PanelTalentDetail::onBought() {
    if (!talentSingle) return;
    // Must come before onPay and the notification check, as cells decide from the saved mark
    // whether they are unlocked.
    TalentHelper::setTalentUnlocked(talentSingle->id);
    if (engine::GameObject* pay = groupButtonPay.get()) pay->setActive(false);
    if (onPay) onPay();
    CheckNotificationEvent::trigger();
    QuestHelper::countStepForQuest(TimedRewardId::QdEnhanceArtifact, 1);
    AchievementHelper::increasingValue(AchievementType::UpgradeTalent, 1);
}

}  // namespace game
