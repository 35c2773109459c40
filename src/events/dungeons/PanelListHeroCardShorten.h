#pragma once
// The owned heroes of the expedition picker as compact cards: sorted by grade, then power (two switches),
// filtered by element, and able to pick the strongest team itself (the two strongest front-line heroes and
// the four strongest of the other classes). Card powers are computed once, when the list is built.
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/IEventListener.h"
#include "src/core/utils/ComponentTemplate.h"
#include "src/data/buffs/BuffHolder.h"
#include "src/data/design/UnitEnums.h"
#include "src/events/dungeons/ILvHeroCardShorten.h"

namespace game {

class ItemNode;
struct HeroAsset;

class PanelListHeroCardShorten : public engine::Behaviour, public IEventListener<OnToggleHeroicExplorerEvent> {
public:
    static constexpr int kFrontLineAmount = 2;
    static constexpr int kBackLineAmount = 4;

    ComponentTemplate<ILvHeroCardShorten> heroCardTemplate;
    engine::Ref<engine::Transform> layoutHeroOwnedContainer;
    engine::Ref<ItemNode> nodeSortingGrade;
    engine::Ref<ItemNode> nodeSortingPower;

    BuffHolder outterBuff;
    std::function<bool()> selectedCondition;
    std::vector<const HeroAsset*> listHeroShown;
    int elementalIndex = 0;
    bool isSortingGradeOn = true;
    bool isSortingPowerOn = true;
    std::map<const HeroAsset*, engine::Ref<ILvHeroCardShorten>> mapHeroCard;
    // The expedition team's ids, kept in step with every join and leave.
    std::vector<int> listHeroicExplorerId;

    // A hero's power from its base stats, level, equipment and the buff handed in.
    static int calculatePower(const HeroAsset& heroAsset, const BuffHolder& buff);
    static bool isFrontLine(Profession profession) { return profession == Profession::Vanguard || profession == Profession::Ronin; }

    void init(const BuffHolder& buff, std::function<bool()> condition);
    void updateUi(std::optional<std::vector<int>> list);
    std::vector<int> selectStrongestExpeditionTeam();
    void onClickSortingByGrade() { sortingByGrade(!isSortingGradeOn); }
    void onClickSortingByPower() { sortingByPower(!isSortingPowerOn); }
    void onClickSortingByElemental(int index);
    // Raises the join for the card; false when the team has no room for it.
    bool onAddHeroicExplorer(ILvHeroCardShorten* heroCard);

    void sortingByElemental(int index);
    void sortingByPower(bool flag);
    void sortingByGrade(bool flag);
    int powerOf(const HeroAsset* hero) const;
    ILvHeroCardShorten* cardOf(const HeroAsset* hero) const;

    void onEnable() override;
    void onDisable() override;
    void OnEvent(OnToggleHeroicExplorerEvent e) override;

private:
    void initHeroCardOwned();
    void updateUiHeroCard(const HeroAsset* hero, bool visible, bool listGiven);
    std::vector<const HeroAsset*> findListStrongestHeroWithFilter(bool frontLine, int amount) const;
};

}  // namespace game
