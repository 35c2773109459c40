// The hero filter tabs over the run's party, and the scene that shows them.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineFixture.h"
#include "src/board/player/Player.h"
#include "src/board/run/GcQuorl.h"
#include "src/data/design/PersistenceAsset.h"
#include "src/scenes/Scenes.h"
#include "src/lobby/collections/TabClass.h"
#include "src/lobby/collections/TabElemental.h"
#include "src/lobby/collections/TabElementalCounter.h"

namespace game {
namespace {

// The tabs are created in this order, so it is also the order of the flags and of the expected
// element columns; a change here must be made there as well.
constexpr Elemental kElements[] = {Elemental::Fire, Elemental::Water, Elemental::Electro,
                                   Elemental::Earth, Elemental::Light, Elemental::Shadow};
// Sets the order of the expected profession columns in the same way.
constexpr Profession kProfessions[] = {Profession::Vanguard, Profession::Ronin, Profession::Luminar,
                                       Profession::Arcanist, Profession::Striker};

class FilterTabsTest : public engine::testing::EngineFixture {
protected:
    Player* startRun(std::vector<int> heroes) {
        // The run object is inactive while it is put together and is switched on last, so the
        // components start with the player linked and the party already filled.
        engine::GameObject* go = engine::GameObject::create("Run");
        go->setActive(false);
        auto* player = go->addComponent<Player>();
        auto* run = go->addComponent<GcQuorl>();
        run->mainPlayer = player;
        run->hasSceneRollingDice = false;
        for (int id : heroes) player->addHero(PersistenceAsset::instance().getHero(id), 1);
        go->setActive(true);
        return player;
    }
    // Serves both TabElemental and TabElementalCounter, which share the itemElementals list though
    // they are separate types.
    template <class Tabs>
    Tabs* elementTabs() {
        engine::GameObject* go = engine::GameObject::create("Tabs");
        auto* tabs = go->addComponent<Tabs>();
        for (Elemental e : kElements) {
            auto* button = engine::GameObject::create("Tab", go->transform())->addComponent<ButtonTabElemental>();
            button->elemental = e;
            button->setInfor(true);  // a stale flag the update must clear
            tabs->itemElementals.push_back(button);
        }
        return tabs;
    }
    // Each button gets an icon of its own, because the update colours it and the test reads that
    // colour back.
    TabClass* professionTabs() {
        engine::GameObject* go = engine::GameObject::create("Tabs");
        auto* tabs = go->addComponent<TabClass>();
        for (Profession p : kProfessions) {
            auto* button = engine::GameObject::create("Tab", go->transform())->addComponent<ButtonTabClass>();
            button->profession = p;
            button->icon = button->gameObject()->addComponent<engine::Image>();
            tabs->itemClass.push_back(button);
        }
        return tabs;
    }
    // Reads the flags in the order of the list, so the result can be compared directly with a row
    // of expected values.
    template <class Tabs>
    static std::vector<bool> flags(Tabs* tabs) {
        std::vector<bool> out;
        for (const auto& b : tabs->itemElementals) out.push_back(b->isActive());
        return out;
    }
};

// Heroes in the design data: 1 Light Luminar, 4 Fire Striker, 6 Electro Arcanist, 8 Fire Vanguard.
TEST_F(FilterTabsTest, EachTabTellsWhetherThePartyHasItsKind) {
    // Traced for the party 1, 6, 8: Light, Electro and Fire set the fifth, third and first
    // element, and Luminar, Arcanist and Vanguard the third, fourth and first profession. Party 4,
    // 8 has two heroes of one element, so one element tab is on but two profession tabs.
    const struct {
        std::vector<int> party;
        std::vector<bool> elements;     // Fire, Water, Electro, Earth, Light, Shadow
        std::vector<bool> professions;  // Vanguard, Ronin, Luminar, Arcanist, Striker
    } cases[] = {
        {{4}, {true, false, false, false, false, false}, {false, false, false, false, true}},
        {{}, {false, false, false, false, false, false}, {false, false, false, false, false}},
        {{1, 6, 8}, {true, false, true, false, true, false}, {true, false, true, true, false}},
        {{4, 8}, {true, false, false, false, false, false}, {true, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "party of " << c.party.size());
        engine::Ref<engine::GameObject> run(startRun(c.party)->gameObject());
        auto* byElement = elementTabs<TabElemental>();
        auto* counter = elementTabs<TabElementalCounter>();
        auto* byProfession = professionTabs();
        // The buttons were added after the tab components, so the flags are brought up to date by
        // hand.
        byElement->updateUi();
        counter->updateUi();
        byProfession->updateUi();
        EXPECT_EQ(flags(byElement), c.elements);
        // The counter tabs must agree with the plain element tabs for the same party.
        EXPECT_EQ(flags(counter), c.elements);
        std::vector<bool> professions;
        for (const auto& b : byProfession->itemClass) professions.push_back(b->isActive());
        EXPECT_EQ(professions, c.professions);
        // An inactive tab's icon is dimmed, an active one shown as it is.
        for (const auto& b : byProfession->itemClass)
            EXPECT_EQ(b->icon->color() == engine::Color::white(), b->isActive());
        // The run is removed and a frame passes, so the next case finds its own party and not this
        // one.
        engine::Object::destroy(run.get());
        step();
    }
}

TEST_F(FilterTabsTest, WithoutARunEveryTabIsOff) {
    auto* tabs = elementTabs<TabElemental>();
    tabs->updateUi();
    // The helper switched the six flags on, so with no run to read the update must still clear
    // them and not just return early.
    EXPECT_EQ(flags(tabs), std::vector<bool>(6, false));
}

TEST_F(FilterTabsTest, TheSceneShowsThePartysKinds) {
    // The scene has to be registered before it can be loaded by name.
    registerScenes();
    engine::SceneManager::loadScene("FilterTabs");
    step(2);
    engine::GameObject* row = engine::GameObject::find("Elements");
    ASSERT_NE(row, nullptr);
    auto* tabs = row->getComponent<TabElemental>();
    ASSERT_NE(tabs, nullptr);
    // Fire, Electro and Light are on, the same pattern as for the party 1, 6, 8 above; here no
    // update is called by hand, so the scene has to bring its tabs up to date itself.
    EXPECT_EQ(flags(tabs), (std::vector<bool>{true, false, true, false, true, false}));
}

}  // namespace
}  // namespace game
