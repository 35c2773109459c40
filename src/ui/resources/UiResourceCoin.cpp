#include "src/ui/resources/UiResourceCoin.h"

#include "src/lobby/shell/LobbyMainPanel.h"

namespace game {

void UiResourceCoin::onClick() {
    if (LobbyMainPanel* panel = LobbyMainPanel::instance()) panel->goToPage(LobbyMainPanel::PAGE_SHOP_INDEX);
}

}  // namespace game
