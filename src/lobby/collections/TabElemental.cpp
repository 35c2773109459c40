#include "src/lobby/collections/TabElemental.h"

#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"

namespace game {

void TabElemental::updateUi() {
    // The lobby's hero list has these tabs too, with no run's party to mark.
    GcQuorl* run = GcQuorl::instance();
    const Player* player = run ? run->player() : nullptr;
    for (const engine::Ref<ButtonTabElemental>& ref : itemElementals) {
        ButtonTabElemental* button = ref.get();
        if (!button) continue;
        bool isActive = false;
        if (player)
            for (const auto& hero : player->listHero)
                if (hero && hero->heroAsset && hero->heroAsset->elemental == button->elemental) isActive = true;
        button->setInfor(isActive);
    }
}

}  // namespace game
