// The run's record of its special battles: the boss-world boss's hp by stage, the hp cache round trip, and
// the boss-world button with its tickets.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "src/battle/core/MetaBattleEvent.h"
#include "src/board/player/RHero.h"
#include "src/data/stages/StageHelper.h"
#include "tests/board/BoardFixture.h"

namespace game {
namespace {

class MetaBattleEventTest : public testing::BoardFixture {
protected:
    // The run has to be started before the events object is fetched and wired. Container and
    // ticket text share one object, so hiding the button also hides its count, though the text
    // goes on being updated.
    void SetUp() override {
        BoardFixture::SetUp();
        startAndSettle(true, {8});
        events = MetaBattleEvent::instance();
        engine::GameObject* button = engine::GameObject::createUi("BossWorldButton");
        events->container = button->transform();
        events->textCountTicket = button->addComponent<engine::Text>();
    }
    MetaBattleEvent* events = nullptr;
};

TEST_F(MetaBattleEventTest, TheBossWorldBossGrowsWithTheStage) {
    const struct {
        int stage;
        float hp;
    } rows[] = {{0, 40000}, {1, 40000}, {2, 50600}, {3, 61200}};
    // Stages 0 and 1 share the base hp, and each later stage adds 10600: stage 3 gives 40000 + 2 *
    // 10600 = 61200.
    for (const auto& row : rows) {
        StageHelper::setCurrentSelected(row.stage);
        EXPECT_FLOAT_EQ(events->getMaxHpEnemy(), row.hp) << row.stage;
    }
}

TEST_F(MetaBattleEventTest, ACachedHeroGoesBackAndThenLosesThirtyPercent) {
    RHero* hero = player->listHero.front().get();
    hero->maxHp = 1000;
    // updateHp takes a change, not a new value, so this brings the hero to exactly 800, below the
    // maximum set just before.
    hero->updateHp(800 - hero->hp);
    events->cacheHpHero();
    hero->updateHp(-600);
    EXPECT_FLOAT_EQ(hero->hp, 200);
    events->resetHeroHp();
    EXPECT_FLOAT_EQ(hero->hp, 800);
    events->updateHpThenLose();
    // 30 percent of the 800 hp is lost; taken from the maximum of 1000 it would leave 500.
    EXPECT_FLOAT_EQ(hero->hp, 560);
    // A hero who joined after the caching is left as it is.
    RHero* late = player->addHero(PersistenceAsset::instance().getHero(6), 1);
    // Wounded first, so that a reset which wrongly touched this hero would show as changed hp.
    late->updateHp(-50);
    const float lateHp = late->hp;
    events->resetHeroHp();
    EXPECT_FLOAT_EQ(late->hp, lateHp);
}

TEST_F(MetaBattleEventTest, TicketsShowAndHideTheButtonUntilTheBossWorldCloses) {
    // The trigger carries a change in tickets. Reaching 0 from -1 shows that the run starts with
    // one ticket.
    OnUpdateTicketFightLeft::trigger(-1);
    EXPECT_EQ(events->ticketFightLeft(), 0);
    EXPECT_FALSE(events->container->gameObject()->activeSelf());
    OnUpdateTicketFightLeft::trigger(1);
    EXPECT_TRUE(events->container->gameObject()->activeSelf());
    EXPECT_EQ(events->textCountTicket->text(), "1");
    events->resetCountFight();
    OnUpdateTicketFightLeft::trigger(1);
    EXPECT_EQ(events->textCountTicket->text(), "2");
    EXPECT_FALSE(events->container->gameObject()->activeSelf()) << "a won boss world stays closed";
    OnUpdateTicketFightLeft::trigger(-5);
    // The count is not held at zero: 2 - 5 gives -3.
    EXPECT_EQ(events->textCountTicket->text(), "-3");
}

}  // namespace
}  // namespace game
