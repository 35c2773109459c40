#include "src/ui/resources/UiResourceDiamond.h"

#include "src/lobby/shell/LobbyMainPanel.h"

namespace game {

void UiResourceDiamond::onClick() {
    if (LobbyMainPanel* panel = LobbyMainPanel::instance()) panel->goToPage(LobbyMainPanel::PAGE_SHOP_INDEX);
}

}  // namespace game
