#pragma once
// The hero collection: every hero of the design data as a card, owned ones in one group and the others in a
// second, filtered by element and sorted by grade, then by level inside each grade. The filter and the sort
// directions live as long as the panel. Cells are made on demand and only ever hidden. As a badge source it
// tells whether any owned hero can be improved now.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/lobby/collections/ILvLobbyHeroCard.h"
#include "src/ui/widgets/INotificationSource.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

class UiListHeroCard : public engine::Behaviour, public INotificationSource {
public:
    using HeroList = std::vector<const HeroAsset*>;

    // Builds one card; the parents of the groups.
    engine::TemplateBuilder itemTemplate;
    engine::RectTransform* mainLayout = nullptr;
    engine::RectTransform* layoutListOwnedHeroCard = nullptr;
    engine::RectTransform* layoutListNotOwnedHeroCard = nullptr;
    ItemNode* nodeSortingGrade = nullptr;
    ItemNode* nodeSortingLevel = nullptr;
    std::vector<ILvLobbyHeroCard*> listOwnedCard;
    std::vector<ILvLobbyHeroCard*> listNotOwnedCard;
    HeroList listOwnedHero;
    HeroList listNotOwnedHero;
    int elementalFilter = 0;
    bool isGradeAscending = true;
    bool isLevelAscending = true;

    // The heroes of the design list, in its order, owned or not, of one element (0: all).
    static HeroList listHeroes(bool owned, int elemental);
    // Unstable, like the screen's own sort.
    static void sortByGrade(HeroList& heroes, bool ascending);
    // Swaps only heroes of the same grade, so the grade order stays.
    static void sortByLevel(HeroList& heroes, bool ascending);

    void start() override;
    void onEnable() override;

    void onClickSortingByElemental(int elementalIndex);
    void onClickSortingByGrade();
    void onClickSortingByLevel();

    void refreshNotification() override {}
    bool hasNotification() const override;
    bool isNotificationEnabled() const override { return true; }

private:
    void showAll();
    void updateListOwnedHero(int elemental);
    void updateListNotOwnedHero(int elemental);
    void fillGroup(const HeroList& heroes, std::vector<ILvLobbyHeroCard*>& cells, engine::RectTransform* layout);
    void sortingByGrade(bool ascending);
    void sortingByLevel(bool ascending);
    void refreshCards();
    void rebuildLayoutNextFrame();
};

}  // namespace game
