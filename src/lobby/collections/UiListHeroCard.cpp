/*
 * Keeps two parallel pairs, a hero list and its cells, for owned and other heroes. Filtering
 * rebuilds the lists from the design data and fillGroup binds cells to them by index; sorting
 * reorders only the lists, after which refreshCards binds the cells again. A grade sort always
 * runs the level sort after it, and that one does the rebinding. Each path ends with a layout
 * rebuild one frame later.
 */
#include "src/lobby/collections/UiListHeroCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/LayoutRebuilder.h"
#include "src/core/components/ComponentExtensions.h"
#include "src/data/heroes/HeroHelper.h"

namespace game {

UiListHeroCard::HeroList UiListHeroCard::listHeroes(bool owned, int elemental) {
    HeroList heroes;
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        if (HeroHelper::heroLevels().isOwned(hero.id) != owned) continue;
        if (elemental != 0 && static_cast<int>(hero.elemental) != elemental) continue;
        // Points into the design list itself, so these lists are valid only while that one stays
        // in place.
        heroes.push_back(&hero);
    }
    return heroes;
}

void UiListHeroCard::sortByGrade(HeroList& heroes, bool ascending) {
    std::sort(heroes.begin(), heroes.end(), [ascending](const HeroAsset* a, const HeroAsset* b) {
        // Both directions compare strictly, as std::sort requires; >= for descending would break
        // its ordering rule.
        return ascending ? a->grade < b->grade : a->grade > b->grade;
    });
}

void UiListHeroCard::sortByLevel(HeroList& heroes, bool ascending) {
    auto level = [](const HeroAsset* hero) { return HeroHelper::heroLevels().getLevel(hero->id, 0); };
    for (std::size_t i = 0; i + 1 < heroes.size(); ++i)
        for (std::size_t j = i + 1; j < heroes.size(); ++j) {
            // Pairs of different grades are skipped, so each grade is sorted within its own
            // positions. Ascending, grades 1, 2, 1 at levels 5, 3, 2 become levels 2, 3, 5, and
            // the grade 2 hero never moves.
            if (heroes[i]->grade != heroes[j]->grade) continue;
            const bool outOfOrder = ascending ? level(heroes[j]) < level(heroes[i]) : level(heroes[j]) > level(heroes[i]);
            if (outOfOrder) std::swap(heroes[i], heroes[j]);
        }
}

void UiListHeroCard::start() {
    elementalFilter = 0;
    showAll();
}

// Keeps the filter and directions, and moves heroes whose ownership changed to their new group.
void UiListHeroCard::onEnable() { showAll(); }

void UiListHeroCard::showAll() {
    updateListOwnedHero(elementalFilter);
    updateListNotOwnedHero(elementalFilter);
    sortingByGrade(isGradeAscending);
    rebuildLayoutNextFrame();
}

void UiListHeroCard::onClickSortingByElemental(int elementalIndex) {
    // Choosing the current element again is ignored; it does not clear the filter.
    if (elementalIndex == elementalFilter) return;
    elementalFilter = elementalIndex;
    updateListOwnedHero(elementalFilter);
    updateListNotOwnedHero(elementalFilter);
    rebuildLayoutNextFrame();
}

void UiListHeroCard::onClickSortingByGrade() {
    // Flips the current direction, so the first click, starting from the ascending default, sorts
    // descending.
    sortingByGrade(!isGradeAscending);
    rebuildLayoutNextFrame();
}

void UiListHeroCard::onClickSortingByLevel() {
    sortingByLevel(!isLevelAscending);
    rebuildLayoutNextFrame();
}

void UiListHeroCard::updateListOwnedHero(int elemental) {
    listOwnedHero = listHeroes(true, elemental);
    fillGroup(listOwnedHero, listOwnedCard, layoutListOwnedHeroCard);
}

void UiListHeroCard::updateListNotOwnedHero(int elemental) {
    listNotOwnedHero = listHeroes(false, elemental);
    fillGroup(listNotOwnedHero, listNotOwnedCard, layoutListNotOwnedHeroCard);
}

void UiListHeroCard::fillGroup(const HeroList& heroes, std::vector<ILvLobbyHeroCard*>& cells, engine::RectTransform* layout) {
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // Existing cells are reused first: with 3 cells and 5 heroes, two are made; with 2 heroes
        // later, the last three are hidden.
        if (i < cells.size()) {
            cells[i]->setData(heroes[i]);
            cells[i]->gameObject()->setActive(true);
            continue;
        }
        // Nothing is left to hide at this point, as each existing cell already has a hero.
        if (!itemTemplate) return;
        engine::GameObject* go = engine::Object::instantiate(itemTemplate, layout);
        go->setActive(true);
        auto* card = go->getComponent<ILvLobbyHeroCard>();
        card->setData(heroes[i]);
        cells.push_back(card);
    }
    for (std::size_t i = heroes.size(); i < cells.size(); ++i) cells[i]->gameObject()->setActive(false);
}

void UiListHeroCard::sortingByGrade(bool ascending) {
    isGradeAscending = ascending;
    if (nodeSortingGrade) nodeSortingGrade->setPositive(ascending);
    sortByGrade(listOwnedHero, ascending);
    sortByGrade(listNotOwnedHero, ascending);
    // The grade sort is unstable and may shuffle levels within a grade, so the level order is
    // applied again, in its own unchanged direction.
    sortingByLevel(isLevelAscending);
}

void UiListHeroCard::sortingByLevel(bool ascending) {
    isLevelAscending = ascending;
    if (nodeSortingLevel) nodeSortingLevel->setPositive(ascending);
    sortByLevel(listOwnedHero, ascending);
    sortByLevel(listNotOwnedHero, ascending);
    refreshCards();
}

void UiListHeroCard::refreshCards() {
    // The second bound matters when cells could not be made for want of a template.
    for (std::size_t i = 0; i < listOwnedHero.size() && i < listOwnedCard.size(); ++i) listOwnedCard[i]->setData(listOwnedHero[i]);
    for (std::size_t i = 0; i < listNotOwnedHero.size() && i < listNotOwnedCard.size(); ++i)
        listNotOwnedCard[i]->setData(listNotOwnedHero[i]);
}

void UiListHeroCard::rebuildLayoutNextFrame() {
    ComponentExtensions::invokeDelayedOneFrame(this, [this] {
        // Both groups come before mainLayout, whose size can depend on theirs.
        for (engine::RectTransform* rect : {layoutListOwnedHeroCard, layoutListNotOwnedHeroCard, mainLayout})
            if (rect) engine::LayoutRebuilder::forceRebuildLayoutImmediate(rect);
    });
}

bool UiListHeroCard::hasNotification() const {
    // Walks the design data, not the cards, so the element filter cannot hide a notification.
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero)
        if (ILvLobbyHeroCard::hasBadge(hero)) return true;
    return false;
}

}  // namespace game
