/*
 * Binds cell i to relic i of the design list and puts it under the group matching its ownership.
 * start does the first fill and later enablings repeat it, reusing the cells and making only those
 * lacking.
 */
#include "src/lobby/collections/UiListRelic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/data/relics/RelicHelper.h"

namespace game {

void UiListRelic::init() {
    const std::vector<RelicAsset>& relics = PersistenceAsset::instance().listRelic;
    for (std::size_t i = 0; i < relics.size(); ++i) {
        if (i >= listLobbyRelic.size()) {
            if (!itemTemplate) break;
            engine::GameObject* go = engine::Object::instantiate(itemTemplate, layoutRelicOwned);
            go->setName("RelicCell" + std::to_string(relics[i].id));
            listLobbyRelic.push_back(go->getComponent<ILvLobbyRelic>());
        }
        ILvLobbyRelic* cell = listLobbyRelic[i];
        const bool owned = RelicHelper::relicLevels().isOwned(relics[i].id);
        cell->setData(relics[i], owned);
        cell->transform()->setParent(owned ? layoutRelicOwned : layoutRelicNotOwned, false);
        // Moving each cell to the end in turn leaves both groups in design order: of relics 1, 2,
        // 3 with 2 not owned, the owned group reads 1, 3.
        cell->transform()->setAsLastSibling();
    }
    isInitialized = true;
    ComponentExtensions::invokeDelayedOneFrame(this, [this] {
        for (engine::RectTransform* rect : {layoutRelicOwned, layoutRelicNotOwned, mainLayout})
            if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
    });
}

void UiListRelic::onEnable() {
    // Before the first init this does nothing and leaves the fill to start.
    if (isInitialized) init();
}

bool UiListRelic::hasNotification() const {
    for (const RelicAsset& relic : PersistenceAsset::instance().listRelic)
        if (ILvLobbyRelic::canUpgradeNow(relic)) return true;
    return false;
}

}  // namespace game
