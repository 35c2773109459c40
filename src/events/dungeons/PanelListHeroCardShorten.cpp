/*
 * Lists the owned heroes as cards, filters and sorts them, and keeps the ids of the expedition
 * team. Changing the filter or a sort runs down a chain: element filter, power sort, grade sort,
 * then updateUi, which reorders and marks the cards. Team changes travel as toggle events, which
 * the panel also hears to keep its ids current. The cards must be built before any sort, because
 * power is read from them.
 */
#include "src/events/dungeons/PanelListHeroCardShorten.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "src/core/events/EventRegister.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/data/equipment/EquipmentHelper.h"
#include "src/data/heroes/HeroHelper.h"
#include "src/ui/widgets/ItemNode.h"

namespace game {

// Each stat adds up base, level, equipment and outer buffs in one BuffValue and is resolved once
// at the end, so all sources are combined before the final value is taken. A hero without a base
// entry for a stat simply starts from the empty sum.
int PanelListHeroCardShorten::calculatePower(const HeroAsset& heroAsset, const BuffHolder& buff) {
    auto stat = [&](StatType s) {
        BuffValue sum;
        if (auto base = heroAsset.mapBaseStat.find(s); base != heroAsset.mapBaseStat.end()) sum += base->second;
        sum += HeroHelper::getBuffValueByLevel(heroAsset);
        sum += EquipmentHelper::getStatBuffValueByLevel(heroAsset, s);
        sum += buff.getBuffValue(EntityType::Hero, s);
        return sum.finalValue();
    };
    return HeroHelper::getHeroPower(heroAsset.profession, stat(StatType::Atk), stat(StatType::Def), stat(StatType::Hp));
}

// Buff and condition are stored first because each card takes its power and its check from them
// while being built. The sort then draws the list with the filter chosen earlier.
void PanelListHeroCardShorten::init(const BuffHolder& buff, std::function<bool()> condition) {
    outterBuff = buff;
    selectedCondition = std::move(condition);
    initHeroCardOwned();
    sortingByElemental(elementalIndex);
}

void PanelListHeroCardShorten::initHeroCardOwned() {
    // A list built again starts from no cards, so no hero is shown twice.
    for (auto& [hero, card] : mapHeroCard)
        if (card) engine::Object::destroy(card->gameObject());
    mapHeroCard.clear();
    engine::Transform* parent = layoutHeroOwnedContainer ? layoutHeroOwnedContainer.get() : transform();
    engine::Ref<PanelListHeroCardShorten> self(this);
    const std::vector<const HeroAsset*> owned = HeroHelper::getListHeroAssetOwned();
    for (const HeroAsset& hero : PersistenceAsset::instance().listHero) {
        // Ownership is matched by address, so the owned list has to point at the very objects in
        // PersistenceAsset.
        if (std::find(owned.begin(), owned.end(), &hero) == owned.end()) continue;
        ILvHeroCardShorten* card = heroCardTemplate.instantiate(parent);
        if (!card) return;
        // The tap listener holds Refs to both panel and card, so a tap does nothing once either is
        // gone.
        engine::Ref<ILvHeroCardShorten> cardRef(card);
        card->activateMarkerSelected(false)
            .setSelectedCondition(selectedCondition)
            .setOnSelectedListener([self, cardRef] {
                if (self && cardRef) self->onAddHeroicExplorer(cardRef.get());
            })
            .setData(&hero, calculatePower(hero, outterBuff));
        mapHeroCard[&hero] = cardRef;
    }
}

// A hero without a card counts as power 0 and so sorts as the weakest.
int PanelListHeroCardShorten::powerOf(const HeroAsset* hero) const {
    const ILvHeroCardShorten* card = cardOf(hero);
    return card ? card->power() : 0;
}

ILvHeroCardShorten* PanelListHeroCardShorten::cardOf(const HeroAsset* hero) const {
    auto found = mapHeroCard.find(hero);
    return found == mapHeroCard.end() ? nullptr : found->second.get();
}

// Choosing the current filter again is ignored, which saves a full sort and redraw.
void PanelListHeroCardShorten::onClickSortingByElemental(int index) {
    if (index != elementalIndex) sortingByElemental(index);
}

// Index 0 keeps every owned hero; any other index is compared with the element's enum value. The
// list is rebuilt from the owned heroes each time, so a narrow filter loses nobody for the next
// one.
void PanelListHeroCardShorten::sortingByElemental(int index) {
    elementalIndex = index;
    listHeroShown.clear();
    for (const HeroAsset* hero : HeroHelper::getListHeroAssetOwned())
        if (index == 0 || static_cast<int>(hero->elemental) == index) listHeroShown.push_back(hero);
    sortingByPower(isSortingPowerOn);
}

// True sorts upwards: powers 30, 10, 20 become 10, 20, 30, and false gives 30, 20, 10.
void PanelListHeroCardShorten::sortingByPower(bool flag) {
    isSortingPowerOn = flag;
    if (nodeSortingPower) nodeSortingPower->setPositive(flag);
    std::stable_sort(listHeroShown.begin(), listHeroShown.end(), [this, flag](const HeroAsset* a, const HeroAsset* b) {
        return flag ? powerOf(a) < powerOf(b) : powerOf(a) > powerOf(b);
    });
    sortingByGrade(isSortingGradeOn);
}

// Grade decides first and power breaks ties in its own direction. With both flags false, heroes of
// grade and power 2/10, 1/50 and 2/40 end up as 2/40, 2/10, 1/50.
void PanelListHeroCardShorten::sortingByGrade(bool flag) {
    isSortingGradeOn = flag;
    if (nodeSortingGrade) nodeSortingGrade->setPositive(flag);
    const bool powerUp = isSortingPowerOn;
    std::stable_sort(listHeroShown.begin(), listHeroShown.end(), [this, flag, powerUp](const HeroAsset* a, const HeroAsset* b) {
        if (a->grade != b->grade) return flag ? a->grade < b->grade : a->grade > b->grade;
        return powerUp ? powerOf(a) < powerOf(b) : powerOf(a) > powerOf(b);
    });
    updateUi(std::nullopt);
}

// Without a list the cards are redrawn from the stored ids. With one, those ids are replaced and
// each listed hero is put forward for the team, including heroes the current filter hides.
void PanelListHeroCardShorten::updateUi(std::optional<std::vector<int>> list) {
    const bool listGiven = list.has_value();
    if (list) listHeroicExplorerId = std::move(*list);
    for (const HeroAsset* hero : listHeroShown) {
        updateUiHeroCard(hero, true, listGiven);
        // Sending each card to the end in turn leaves the siblings in list order: A, B, C moved
        // one after another end as A, B, C.
        if (ILvHeroCardShorten* card = cardOf(hero)) card->transform()->setAsLastSibling();
    }
    for (const auto& [hero, card] : mapHeroCard)
        if (std::find(listHeroShown.begin(), listHeroShown.end(), hero) == listHeroShown.end())
            updateUiHeroCard(hero, false, listGiven);
}

// A plain redraw marks by membership in the stored ids. With a given list, a listed hero goes
// through onAddHeroicExplorer, which sets the marker itself on success.
void PanelListHeroCardShorten::updateUiHeroCard(const HeroAsset* hero, bool visible, bool listGiven) {
    ILvHeroCardShorten* card = cardOf(hero);
    if (!card) return;
    card->gameObject()->setActive(visible);
    const bool selected = std::find(listHeroicExplorerId.begin(), listHeroicExplorerId.end(), hero->id) != listHeroicExplorerId.end();
    // A listed hero the team has no room for stays unmarked.
    if (selected && listGiven && !onAddHeroicExplorer(card)) card->activateMarkerSelected(false);
    else if (!(selected && listGiven)) card->activateMarkerSelected(selected);
}

// The check comes before the event, so false means that no listener was told and the marker is
// unchanged.
bool PanelListHeroCardShorten::onAddHeroicExplorer(ILvHeroCardShorten* heroCard) {
    if (!heroCard || !heroCard->heroAsset() || !heroCard->canSelect()) return false;
    OnToggleHeroicExplorerEvent::trigger(heroCard->heroAsset(), heroCard->power(), true);
    // A hidden card does not hear the event.
    heroCard->activateMarkerSelected(true);
    return true;
}

// Returns at most amount heroes of one line, strongest first, and fewer when fewer are owned.
// Profession None belongs to neither line. Equal powers keep the order of the owned list.
std::vector<const HeroAsset*> PanelListHeroCardShorten::findListStrongestHeroWithFilter(bool frontLine, int amount) const {
    std::vector<const HeroAsset*> group;
    for (const HeroAsset* hero : HeroHelper::getListHeroAssetOwned())
        if (isFrontLine(hero->profession) == frontLine && hero->profession != Profession::None) group.push_back(hero);
    std::stable_sort(group.begin(), group.end(), [this](const HeroAsset* a, const HeroAsset* b) { return powerOf(a) > powerOf(b); });
    if (static_cast<int>(group.size()) > amount) group.resize(static_cast<std::size_t>(amount));
    return group;
}

std::vector<int> PanelListHeroCardShorten::selectStrongestExpeditionTeam() {
    std::vector<int> ids;
    for (const HeroAsset* hero : findListStrongestHeroWithFilter(true, kFrontLineAmount)) ids.push_back(hero->id);
    for (const HeroAsset* hero : findListStrongestHeroWithFilter(false, kBackLineAmount)) ids.push_back(hero->id);
    // This puts the picks forward in display order, not in the order of ids, so with limited room
    // the display order decides who gets in.
    updateUi(ids);
    // Only the heroes that found a slot are the team.
    std::erase_if(ids, [this](int id) {
        const ILvHeroCardShorten* card = cardOf(HeroHelper::getHeroAsset(id));
        return !card || !card->isSelected();
    });
    // updateUi stored the full pick, so the ids are written again without those refused. If 4, 7
    // and 9 were picked and 9 was refused, 4 and 7 remain.
    listHeroicExplorerId = ids;
    return ids;
}

void PanelListHeroCardShorten::onEnable() { EventRegister::StartEventListener<OnToggleHeroicExplorerEvent>(this); }
void PanelListHeroCardShorten::onDisable() { EventRegister::StopEventListener<OnToggleHeroicExplorerEvent>(this); }

// Ids stay unique: adding one already listed or removing one not listed changes nothing. That
// matters in updateUi, where the ids are stored before the events for them go out.
void PanelListHeroCardShorten::OnEvent(OnToggleHeroicExplorerEvent e) {
    if (!e.heroAsset) return;
    auto& ids = listHeroicExplorerId;
    const auto at = std::find(ids.begin(), ids.end(), e.heroAsset->id);
    if (e.isSelected && at == ids.end()) ids.push_back(e.heroAsset->id);
    if (!e.isSelected && at != ids.end()) ids.erase(at);
}

}  // namespace game
