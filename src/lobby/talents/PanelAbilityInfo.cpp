/*
 * Presents one research node with its prices and carries out the purchase. show fills the panel
 * from the node, and the learn button then spends both currencies and lets the node save its mark
 * and update its neighbours.
 */
#include "src/lobby/talents/PanelAbilityInfo.h"

#include <string>

#include "engine/resources/TextTable.h"
#include "src/board/player/BuffHelper.h"
#include "src/lobby/talents/ResearchHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/data/resources/RedBeanResource.h"
#include "src/lobby/talents/AbilityHolder.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

void PanelAbilityInfo::show(AbilityHolder* holder) {
    abilityHolder = holder;
    gameObject()->setActive(true);
    if (!holder) return;
    if (engine::GameObject* learn = buttonLearn.get()) learn->setActive(holder->isUpgradable);
    if (engine::Text* effect = textEffect.get()) effect->setText(BuffHelper::getStringBuffEffect(holder->buffFormation, ""));
    if (engine::Text* beans = textAbilityPointPrice.get()) beans->setText(std::to_string(ResearchHelper::getAbilityPointPrice(holder->ringIndex)));
    if (engine::Text* gold = textGoldPrice.get()) gold->setText(std::to_string(ResearchHelper::getAbilityGoldPrice(holder->ringIndex)));
}

void PanelAbilityInfo::onClickButtonLearn() {
    AbilityHolder* holder = abilityHolder.get();
    // learnAbility clears isUpgradable, so a second press on the same node ends here without
    // paying again.
    if (!holder || !holder->isUpgradable) return;
    // Both prices follow from the ring: ring 3 costs 10 * (3 / 2) + 10 = 20 beans, as the division
    // drops the remainder, and 8500 * 3 + 1500 = 27000 gold.
    const int beans = ResearchHelper::getAbilityPointPrice(holder->ringIndex);
    const int gold = ResearchHelper::getAbilityGoldPrice(holder->ringIndex);
    if (RedBeanResource::value() < beans || GoldResource::value() < gold) {
        if (CanvasGlobal* global = CanvasGlobal::instance()) global->showToast(engine::Texts::get("research.notEnough"), kToastSeconds);
        return;
    }
    RedBeanResource::tryToConsume(beans);
    GoldResource::tryToConsume(gold);
    holder->learnAbility();
    // learnAbility refreshes the grid cells but not this panel, so the button is hidden here.
    if (engine::GameObject* learn = buttonLearn.get()) learn->setActive(false);
}

}  // namespace game
