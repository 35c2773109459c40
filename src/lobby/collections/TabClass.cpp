#include "src/lobby/collections/TabClass.h"

#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"

namespace game {

void TabClass::updateUi() {
    // The lobby's hero list has these tabs too, with no run's party to mark.
    GcQuorl* run = GcQuorl::instance();
    const Player* player = run ? run->player() : nullptr;
    for (const engine::Ref<ButtonTabClass>& ref : itemClass) {
        ButtonTabClass* button = ref.get();
        if (!button) continue;
        bool isActive = false;
        if (player)
            for (const auto& hero : player->listHero)
                if (hero && hero->heroAsset && hero->heroAsset->profession == button->profession) isActive = true;
        button->setIconColor(isActive);
    }
}

}  // namespace game
