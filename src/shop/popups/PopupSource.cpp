/*
 * Fills the window that tells where a resource can be earned. Showing it goes through the global
 * canvas and then sets the data, which empties both containers, puts in the resource's icon,
 * copies the description from that icon and adds one row per source. Without a canvas or a window
 * the result is null.
 */
#include "src/shop/popups/PopupSource.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TextTable.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/ui/popups/CanvasGlobal.h"
#include "src/ui/widgets/ItemResource.h"

namespace game {

namespace {
void clearChildren(engine::Transform* container) {
    if (!container) return;
    // Goes from the last child to the first, so the indexes still to visit stay valid even if a
    // destroyed child leaves the container at once.
    for (int i = container->childCount() - 1; i >= 0; --i) engine::Object::destroy(container->getChild(i)->gameObject());
}
}  // namespace

PopupSource* PopupSource::show(RewardType rewardType) {
    CanvasGlobal* global = CanvasGlobal::instance();
    PopupSource* popup = global ? global->showPopup<PopupSource>() : nullptr;
    if (popup) popup->setData(rewardType);
    return popup;
}

void PopupSource::setData(RewardType rewardType) {
    clearChildren(itemContainer.get());
    clearChildren(content.get());
    // The rows this list refers to were destroyed with the content above.
    listSource.clear();
    // The icon template carries its own description, so the text is read from the new icon rather
    // than looked up by type. Its amount is hidden because the window is about the kind of
    // resource, not a quantity.
    if (ItemResource* icon = ResourcePaths::getTemplateItemResource(rewardType).instantiate(itemContainer.get())) {
        if (icon->textAmount) icon->textAmount->gameObject()->setActive(false);
        icon->hideTextAmount();
        if (textItemInfo && icon->groupDescription && icon->groupDescription->textContent)
            textItemInfo->setText(icon->groupDescription->textContent->text());
    }
    addListSource(rewardType);
}

// Both stones share one set of sources, and so do both relic keys. A type without a case gets no
// rows, which leaves the icon and description alone in the window.
void PopupSource::addListSource(RewardType rewardType) {
    switch (rewardType) {
        case RewardType::EquipmentAdvancementStone:
        case RewardType::EquipmentEnhancementStone:
            addSource(SourceGotoType::ReserveStoneShop, engine::Texts::get("source.shop"));
            addSource(SourceGotoType::ReserveStonePatrol, engine::Texts::get("source.patrol"));
            break;
        case RewardType::NormalRelicChestKey:
        case RewardType::SpecialRelicChestKey:
            addSource(SourceGotoType::RelicKeyDungeon, engine::Texts::get("source.dungeon"));
            addSource(SourceGotoType::RelicKeyDailyLogin, engine::Texts::get("source.dailyLogin"));
            addSource(SourceGotoType::RelicKeyStartnerPack, engine::Texts::get("source.starterPack"));
            break;
        case RewardType::SummonTicket:
            addSource(SourceGotoType::SummonTicketDungeon, engine::Texts::get("source.dungeon"));
            addSource(SourceGotoType::SummonTicketPlayStage, engine::Texts::get("source.playStage"));
            addSource(SourceGotoType::SummonTicketStartnerPack, engine::Texts::get("source.starterPack"));
            break;
        default: break;
    }
}

void PopupSource::addSource(SourceGotoType gotoType, const std::string& text) {
    ILvSource* row = iLvSourcePrefab.instantiate(content.get());
    if (!row) return;
    // The row receives this window along with its destination.
    row->setData(gotoType, this);
    if (row->textGoto) row->textGoto->setText(text);
    listSource.emplace_back(row);
}

PopupSource* CanvasGlobal::showPopupSource(RewardType rewardType) { return PopupSource::show(rewardType); }

}  // namespace game
