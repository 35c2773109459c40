/*
 * Fills the skill tab for one hero and runs its upgrade button. init draws what belongs to the
 * hero and caches ownership, and refreshPrices then reads both prices and sets the button and the
 * alarm from a single isAffordable result. A successful upgrade refreshes this panel first and
 * then tells the rest of the lobby through events.
 */
#include "src/lobby/progression/PanelTalents.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/utils/CommonUtils.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/data/resources/GoldResource.h"
#include "src/ui/widgets/LobbySprites.h"
#include "src/ui/audio/SoundManager.h"
#include "src/ui/toast/Toast.h"

namespace game {
namespace {

constexpr std::int64_t kShortenFrom = 10000;

// The held amount in the shortage or the plenty colour, then the amount needed.
std::string highlighted(std::int64_t held, std::int64_t needed, const std::string& neededText) {
    // The held amount travels in a list because getHighlightedText works on the list, and its
    // first entry is read back afterwards.
    std::vector<std::string> args{display::NumberFormat::shortenAmountLong(held, display::NumberFormat::kEmptyAffix, kShortenFrom)};
    // Holding exactly the needed amount counts as enough: 300 of 300 takes the plenty colour, 299
    // the shortage colour. This agrees with the >= tests in isAffordable.
    display::NumberFormat::getHighlightedText(engine::Texts::get(held < needed ? "lobby.talents.colorShort" : "lobby.talents.colorEnough"), 1.0f, args);
    return CommonUtils::FormatString(engine::Texts::get("lobby.talents.price"), args.front(), neededText);
}

}  // namespace

void PanelTalents::init(const HeroAsset& hero) {
    heroAsset = &hero;
    // A row's position in the list is its talent index, so a null entry is skipped but still uses
    // up its number.
    for (std::size_t i = 0; i < listItemTalent.size(); ++i)
        if (listItemTalent[i]) listItemTalent[i]->setData(hero, static_cast<int>(i));
    if (iconHeroFragment) iconHeroFragment->setSprite(LobbySprites::load(hero.preview));
    if (!hero.listSkill.empty()) {
        const HeroSkillAsset& skill = hero.listSkill.front();
        if (textSkillName) textSkillName->setText(engine::Texts::get(skill.skillNameDisplay));
        // A copy, because its content is swapped from a text key to the looked-up text before
        // formatting, and the shared asset must keep the key.
        StringFormation description = skill.valueFormation;
        description.content = engine::Texts::get(description.content);
        if (textSkillDescription) textSkillDescription->setText(description.getFormattedContent());
    }
    if (textSkillCooldown)
        textSkillCooldown->setText(CommonUtils::FormatString(engine::Texts::get("lobby.talents.cooldown"), display::NumberFormat::formatNumber(hero.skillCD)));
    // Set before refreshPrices, whose isAffordable call reads it.
    isOwned = HeroHelper::heroLevels().isOwned(hero.id);
    if (buttonUpgrade) buttonUpgrade->gameObject()->setActive(isOwned);
    refreshPrices();
}

// Compares live gold and cards with the cached prices, so it is only as current as the last
// refreshPrices.
bool PanelTalents::isAffordable() const {
    if (!heroAsset) return false;
    return isOwned && HeroHelper::getHeroLevel(*heroAsset) < HeroHelper::kMaxLevel && GoldResource::value() >= goldPrice &&
           HeroHelper::heroReservedCards().getReservedCards(heroAsset->id) >= upgradeCardCost;
}

void PanelTalents::refreshPrices() {
    if (!heroAsset) return;
    goldPrice = HeroHelper::getLevelUpgradeGoldPrice(*heroAsset);
    upgradeCardCost = HeroHelper::getUpgradeCardCost(*heroAsset);
    const int gold = GoldResource::value();
    const int spare = HeroHelper::heroReservedCards().getReservedCards(heroAsset->id);
    if (textPriceGold)
        textPriceGold->setText(highlighted(gold, goldPrice, display::NumberFormat::shortenAmountLong(goldPrice, display::NumberFormat::kEmptyAffix, kShortenFrom)));
    if (textPriceFragment) textPriceFragment->setText(highlighted(spare, upgradeCardCost, std::to_string(upgradeCardCost)));
    const bool affordable = isAffordable();
    if (buttonUpgrade) buttonUpgrade->setInteractable(affordable);
    if (alarm) alarm->setActive(affordable);
}

bool PanelTalents::onClickUpgrade() {
    // The level store ends at its top level, whichever button asks.
    if (!isAffordable() || HeroHelper::upgradeLevel(*heroAsset) != HeroUpgradeResult::Upgraded) return false;
    if (SoundManager* sound = SoundManager::instance()) sound->playClip(soundUpgrade);
    if (fxUpgrade) {
        // Switching off first gives an effect still active from the last upgrade a new activation.
        fxUpgrade->setActive(false);
        fxUpgrade->setActive(true);
    }
    // This panel does not listen for OnHeroDataChanged, so it has to refresh itself.
    refreshPrices();
    OnHeroDataChanged::trigger(heroAsset);
    CheckNotificationEvent::trigger();
    Toast::raise(engine::Texts::get("lobby.talents.levelUp"), kToastSeconds);
    return true;
}

}  // namespace game
