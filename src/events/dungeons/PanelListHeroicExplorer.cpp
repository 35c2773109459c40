/*
 * Turns hero toggle events into slot contents: a join goes to the slot findEmptySlot returns, a
 * leave copies the later slots one place down. The slots hold the whole state, so holds,
 * findEmptySlot and filledCount read them afresh instead of keeping a count. Events arrive only
 * between onEnable and onDisable.
 */
#include "src/events/dungeons/PanelListHeroicExplorer.h"

#include "src/core/events/EventRegister.h"

namespace game {

void PanelListHeroicExplorer::resetExpeditionTeam() {
    for (const auto& slot : listHeroicExplorer)
        if (slot) slot->setData(nullptr, 0);
}

ILvHeroExpedition* PanelListHeroicExplorer::findEmptySlot() const {
    for (const auto& slot : listHeroicExplorer)
        if (slot && !slot->heroAsset()) return slot.get();
    return nullptr;
}

bool PanelListHeroicExplorer::holds(const HeroAsset* hero) const {
    for (const auto& slot : listHeroicExplorer)
        if (slot && hero && slot->heroAsset() == hero) return true;
    return false;
}

int PanelListHeroicExplorer::filledCount() const {
    int n = 0;
    for (const auto& slot : listHeroicExplorer)
        if (slot && slot->heroAsset()) ++n;
    return n;
}

void PanelListHeroicExplorer::onEnable() { EventRegister::StartEventListener<OnToggleHeroicExplorerEvent>(this); }
void PanelListHeroicExplorer::onDisable() { EventRegister::StopEventListener<OnToggleHeroicExplorerEvent>(this); }

void PanelListHeroicExplorer::OnEvent(OnToggleHeroicExplorerEvent e) {
    if (!e.heroAsset) return;
    if (e.isSelected) {
        if (holds(e.heroAsset)) return;
        if (ILvHeroExpedition* slot = findEmptySlot()) slot->setData(e.heroAsset, e.power);
        return;
    }
    // The list's size stands for "not found", so a leave for a hero outside the row changes
    // nothing.
    std::size_t at = listHeroicExplorer.size();
    for (std::size_t i = 0; i < listHeroicExplorer.size(); ++i)
        if (listHeroicExplorer[i] && listHeroicExplorer[i]->heroAsset() == e.heroAsset) at = i;
    if (at == listHeroicExplorer.size()) return;
    // Copies run left to right, so each slot is read before it is overwritten: when B leaves A B C
    // D, the row becomes A C D D, and clearing the last slot removes the double.
    for (std::size_t i = at; i + 1 < listHeroicExplorer.size(); ++i)
        if (ILvHeroExpedition* slot = listHeroicExplorer[i].get()) {
            const ILvHeroExpedition* next = listHeroicExplorer[i + 1].get();
            slot->setData(next ? next->heroAsset() : nullptr, next ? next->power() : 0);
        }
    if (ILvHeroExpedition* last = listHeroicExplorer.back().get()) last->setData(nullptr, 0);
}

}  // namespace game
