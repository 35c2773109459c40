/*
 * Fills the travel window with one run of cards. buildList drops the old cards, walks the playable
 * stages in order and calls createItem for a header at each change of map and then for the stage
 * itself. The size of listItem links the two methods: it is also the number of the next holder.
 */
#include "src/lobby/stages/PopupTravel.h"

#include "engine/core/Object.h"
#include "engine/resources/Template.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/stages/StageHelper.h"
#include "src/lobby/stages/ILvNodeStage.h"
#include "src/ui/popups/CanvasGlobal.h"

namespace game {

PopupTravel* PopupTravel::show() {
    CanvasGlobal* global = CanvasGlobal::instance();
    return global ? global->showPopup<PopupTravel>() : nullptr;
}

ILvTravel* PopupTravel::createItem() {
    const std::size_t n = listItem.size();
    // More cards than holders would have nowhere to go.
    if (n >= listItemHolder.size() || !listItemHolder[n]) return nullptr;
    const engine::Template* item = engine::Templates::find(kItemTemplate);
    if (!item) return nullptr;
    engine::GameObject* go = engine::Object::instantiate(*item, listItemHolder[n].get());
    ILvTravel* travel = go ? go->getComponent<ILvTravel>() : nullptr;
    if (travel) listItem.emplace_back(travel);
    return travel;
}

void PopupTravel::buildList() {
    for (const engine::Ref<ILvTravel>& ref : listItem)
        if (ILvTravel* item = ref.get()) engine::Object::destroy(item->gameObject());
    // Cleared before any new card is made; otherwise createItem would count on from the old cards
    // and skip their holders.
    listItem.clear();
    const std::vector<StageMapInfo>& maps = StageHelper::listMap();
    // With map indexes 0, 0, 1 the cards come out as header, stage, stage, header, stage, in
    // holders 0 to 4.
    int previousMap = -1;
    for (int index = 0; index < StageHelper::kPlayableStageCount; ++index) {
        const StageInfo info = StageHelper::getStageInfo(index);
        if (info.mapIndex != previousMap) {
            previousMap = info.mapIndex;
            if (ILvTravel* header = createItem(); header && info.mapIndex < static_cast<int>(maps.size()))
                header->setCountry(maps[static_cast<std::size_t>(info.mapIndex)].displayName);
        }
        ILvTravel* stage = createItem();
        if (!stage) continue;
        // Stage indexes start at 0 and levels at 1, so index 0 reads level 1.
        stage->setStage(PersistenceAsset::instance().getLevel(index + 1), info);
        if (auto* node = stage->gameObject()->getComponent<ILvNodeStage>()) node->setData(info);
    }
}

}  // namespace game
