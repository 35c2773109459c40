/*
 * Checks two object poolers that differ in how they know a copy is free. The ordinary one lists
 * only idle copies, removing a copy on pull and putting it back on push. The inactive one lists
 * its copies all the time and treats whichever are switched off as free. The fixture builds a
 * pooler on a switched-off object and counts template runs, so a case can tell a reused copy from
 * a new one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"
#include "src/core/registries/ObjectPooler.h"
#include "src/core/registries/ObjectPoolerInactive.h"

namespace game {
namespace {

// Carried by bullets and not by sparks, so a casted pull can be seen both to find its component
// and to miss it.
class Marker : public engine::Behaviour {};

class Pools : public engine::testing::EngineFixture {
protected:
    // Rises by one for each copy a template builds; makePooler sets it back to 0 once the pool is
    // filled.
    int built = 0;

    // The builder captures the fixture to count its runs, so it must not outlive the fixture.
    engine::TemplateBuilder bullet() {
        return [this] {
            ++built;
            auto* go = engine::GameObject::create("Bullet");
            go->addComponent<Marker>();
            return go;
        };
    }
    engine::TemplateBuilder spark() {
        return [this] {
            ++built;
            return engine::GameObject::create("Spark");
        };
    }

    // The object is off while the component is added and its fields are set, because switching it
    // on fills the pool from initSize and objectTemplate. Filled any earlier, the pool would miss
    // both values.
    template <class P>
    P* makePooler(engine::TemplateBuilder templ, int initSize = 5) {
        auto* go = engine::GameObject::create("Pooler");
        go->setActive(false);
        P* pooler = go->addComponent<P>();
        pooler->initSize = initSize;
        pooler->objectTemplate = std::move(templ);
        go->setActive(true);
        built = 0;
        return pooler;
    }
};

TEST_F(Pools, MakesInitSizeCopiesUpFrontAndOneMoreOnlyWhenEmpty) {
    auto* pooler = makePooler<ObjectPooler>(bullet());
    EXPECT_EQ(pooler->pooled().size(), 5u);
    for (const auto* copy : pooler->pooled()) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), pooler->transform());
    }
    // Five pulls use up the copies made up front without a build, so the sixth is the first to run
    // the template.
    for (int i = 0; i < 5; ++i) pooler->pullObject(true);
    EXPECT_EQ(built, 0);
    engine::GameObject* sixth = pooler->pullObject(true);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(sixth->transform()->parent(), pooler->transform());
    EXPECT_TRUE(pooler->pooled().empty());  // a new copy handed out is not listed
}

TEST_F(Pools, PullsAreLastInFirstOutAndCopiesComeInactiveUnlessAsked) {
    auto* pooler = makePooler<ObjectPooler>(bullet(), 0);
    engine::GameObject* a = pooler->pullObject(true);
    engine::GameObject* b = pooler->pullObject(true);
    pooler->pushObject(a);
    pooler->pushObject(b);
    EXPECT_FALSE(a->activeSelf());
    // b was pushed last and so comes out first, still inactive because no argument was given.
    EXPECT_EQ(pooler->pullObject(), b);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pooler->pullObject(true), a);
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(Pools, PushBringsTheCopyBackUnderThePooler) {
    auto* pooler = makePooler<ObjectPooler>(bullet(), 1);
    auto* elsewhere = engine::GameObject::create("Elsewhere");
    engine::GameObject* copy = pooler->pullObjectNSetPositionParent({3, 4, 0}, elsewhere->transform(), true);
    EXPECT_EQ(copy->transform()->parent(), elsewhere->transform());
    pooler->pushObject(copy);
    EXPECT_EQ(copy->transform()->parent(), pooler->transform());
    // Pushing changes the parent but leaves the world position where the copy was.
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(3, 4, 0));
}

TEST_F(Pools, ACopyPushedTwiceIsHandedOutOnce) {
    auto* pooler = makePooler<ObjectPooler>(bullet(), 0);
    engine::GameObject* a = pooler->pullObject(true);
    pooler->pushObject(a);
    // The second push must not list the copy again. If it did, both pulls below would return a and
    // two users would share one object.
    pooler->pushObject(a);
    EXPECT_EQ(pooler->pullObject(true), a);
    EXPECT_NE(pooler->pullObject(true), a);
}

TEST_F(Pools, ACopyDestroyedWhileIdleIsNeverHandedOut) {
    auto* pooler = makePooler<ObjectPooler>(bullet(), 2);
    std::vector<engine::GameObject*> idle = pooler->pooled();
    // The last idle copy is the one the next pull would take. Once it is destroyed, the pull has
    // to pass over it and return the other.
    engine::Object::destroy(idle.back());
    engine::GameObject* pulled = pooler->pullObject(true);
    EXPECT_EQ(pulled, idle.front());
    EXPECT_FALSE(pulled->isDestroyed());
}

TEST_F(Pools, PullWithoutTemplateIsAnErrorNamingThePoolAndChangesNothing) {
    // Switching on a pooler that has no template is no error and leaves it empty; only a pull
    // throws.
    auto* pooler = makePooler<ObjectPooler>(nullptr);
    EXPECT_TRUE(pooler->pooled().empty());
    try {
        pooler->pullObject(true);
        FAIL() << "expected a PoolError";
    } catch (const PoolError& e) {
        EXPECT_NE(std::string(e.what()).find("Pooler"), std::string::npos);
    }
    EXPECT_TRUE(pooler->pooled().empty());
    auto* inactive = makePooler<ObjectPoolerInactive>(nullptr);
    EXPECT_THROW(inactive->pullObject(), PoolError);
}

TEST_F(Pools, SetTemplateDestroysOnlyIdleCopiesOfAnOrdinaryPooler) {
    auto* pooler = makePooler<ObjectPooler>(bullet(), 2);
    engine::GameObject* out = pooler->pullObject(true);
    std::vector<engine::GameObject*> idle = pooler->pooled();
    pooler->setTemplate(spark());
    // The copy in use survives the change of template, while the idle one is destroyed and two new
    // ones are built in its place.
    EXPECT_FALSE(out->isDestroyed());
    EXPECT_TRUE(idle.front()->isDestroyed());
    EXPECT_EQ(built, 2);
    pooler->pushObject(out);  // an old copy joins the new ones
    // Two new copies plus the returned old one make three, and the old one, pushed last, is the
    // next to be pulled.
    EXPECT_EQ(pooler->pooled().size(), 3u);
    EXPECT_EQ(pooler->pullObject(), out);
}

TEST_F(Pools, CastedPullsHandOutTheComponentOrAbsent) {
    auto* bullets = makePooler<ObjectPooler>(bullet(), 1);
    EXPECT_NE(bullets->pullCastedObject<Marker>(true), nullptr);
    auto* sparks = makePooler<ObjectPooler>(spark(), 1);
    EXPECT_EQ(sparks->pullCastedObject<Marker>(true), nullptr);
}

TEST_F(Pools, CastedPullWithNoParentGoesToTheTopLevelUnlikeThePlainOne) {
    auto* pooler = makePooler<ObjectPooler>(bullet(), 2);
    engine::GameObject* plain = pooler->pullObjectNSetPositionParent({1, 2, 0}, nullptr, true);
    // With a null parent the plain pull leaves the copy under the pooler, whereas the casted pull
    // below detaches it to the top level.
    EXPECT_EQ(plain->transform()->parent(), pooler->transform());
    Marker* top = pooler->pullCastedObjectNSetPositionAndParent<Marker>({5, 6, 0}, nullptr, false);
    EXPECT_EQ(top->transform()->parent(), nullptr);
    EXPECT_EQ(top->transform()->position(), engine::Vector3(5, 6, 0));
    EXPECT_FALSE(top->gameObject()->activeSelf());
}

TEST_F(Pools, InactivePoolerHandsOutAnyInactiveCopy) {
    auto* pooler = makePooler<ObjectPoolerInactive>(bullet(), 2);
    // Copies stay listed while in use here, and a pull takes the first inactive one from the front
    // of the list.
    std::vector<engine::GameObject*> copies = pooler->pooled();
    engine::GameObject* first = pooler->pullObject();  // the shortcut pulls active here
    EXPECT_EQ(first, copies[0]);
    EXPECT_TRUE(first->activeSelf());
    engine::GameObject* hidden = pooler->pullObject(false);
    EXPECT_EQ(hidden, copies[1]);
    // Pulling a copy without activating it does not reserve it, so the next pull gets the same
    // object.
    EXPECT_EQ(pooler->pullObject(true), hidden);  // still inactive, so free again
    first->setActive(false);                      // given back by deactivation alone
    EXPECT_EQ(pooler->pullObject(true), first);
    // Both earlier copies are now active, so one more is built and, unlike in the ordinary pooler,
    // it joins the list at once.
    engine::GameObject* third = pooler->pullObject(true);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(pooler->pooled().size(), 3u);
    // A push only switches the copy off; it is already listed, so the size stays at 3.
    pooler->pushObject(third);
    EXPECT_FALSE(third->activeSelf());
    EXPECT_EQ(pooler->pooled().size(), 3u);
}

TEST_F(Pools, InactivePoolerSetTemplateDestroysCopiesInUseAndReactivationTakesAllBack) {
    auto* pooler = makePooler<ObjectPoolerInactive>(bullet(), 2);
    engine::GameObject* shown = pooler->pullObject(true);
    // Switching the pooler off and on again deactivates even the copies that were handed out.
    pooler->gameObject()->setActive(false);
    pooler->gameObject()->setActive(true);
    EXPECT_FALSE(shown->activeSelf());
    engine::GameObject* again = pooler->pullObject(true);
    pooler->setTemplate(spark());
    // This pooler lists copies in use as well, so a new template destroys them too and refills the
    // pool to its initial two.
    EXPECT_TRUE(again->isDestroyed());
    EXPECT_EQ(pooler->pooled().size(), 2u);
}

}  // namespace
}  // namespace game
