/*
 * Sums the power of the run's heroes and writes it, shortened, to the label. Purchase and removal
 * events drive updateText while the widget is enabled; enabling only subscribes and writes nothing
 * itself.
 */
#include "src/battle/hud/UiAtkPower.h"

#include "engine/resources/TextTable.h"
#include "src/board/player/Player.h"
#include "src/board/player/RHero.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventRegister.h"
#include "src/core/registries/Partner.h"
#include "src/data/format/NumberFormat.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {

void UiAtkPower::onEnable() {
    EventRegister::StartEventListener<OnPurchaseHeroEvent>(this);
    EventRegister::StartEventListener<OnRemoveHero>(this);
}

void UiAtkPower::onDisable() {
    EventRegister::StopEventListener<OnPurchaseHeroEvent>(this);
    EventRegister::StopEventListener<OnRemoveHero>(this);
}

// A missing player counts as zero power and empty hero slots are skipped, so heroes of 100 and 250
// beside an empty slot give 350.
std::int64_t UiAtkPower::partyPower(const Player* player) {
    std::int64_t total = 0;
    if (player)
        for (const auto& hero : player->listHero)
            if (hero) total += HeroHelper::getHeroPower(*hero);
    return total;
}

void UiAtkPower::updateText() {
    if (!testPower) return;
    // The run is looked up anew at each update rather than kept, so the widget holds no pointer to
    // a run that has ended.
    GcQuorl* run = partner<GcQuorl>("UiAtkPower");
    testPower->setText(display::NumberFormat::shortenAmount1M(partyPower(run ? run->player() : nullptr),
                                                             engine::Texts::get("number.defaultAffix")));
}

}  // namespace game
