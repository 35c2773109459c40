/*
 * Rebuilds the price label from the run player's current fate cards each time it is asked, so it
 * keeps no count of its own that could go stale.
 */
#include "src/battle/presentation/MetaFate.h"

#include "engine/resources/TextTable.h"
#include "src/battle/presentation/GameConst.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/events/EventRegister.h"
#include "src/core/registries/Partner.h"
#include "src/core/utils/CommonUtils.h"

namespace game {

void MetaFate::onEnable() { EventRegister::StartEventListener<OnIngameFateCardUpdatedEvent>(this); }

void MetaFate::onDisable() { EventRegister::StopEventListener<OnIngameFateCardUpdatedEvent>(this); }

void MetaFate::updateTextPrice() {
    engine::Text* text = textPrice.get();
    if (!text) return;
    GcQuorl* run = partner<GcQuorl>("MetaFate");
    const Player* player = run ? run->player() : nullptr;
    // The 1 matches priceFateCard; without a run or a player the label takes the empty prefix.
    const bool affordable = player && player->currencyFateCard() >= 1;
    text->setText(CommonUtils::FormatString(engine::Texts::get("fate.price.format"),
                                            affordable ? GameConst::textAffordable() : GameConst::textEmpty(), priceFateCard));
}

}  // namespace game
