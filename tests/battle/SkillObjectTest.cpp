// Skill objects of heroes and enemies on the run clock: repeated damage windows, the turning blast, the
// healing aura, the beam held at its caster's spawn point, hits that heal or buff allies, the arcing
// missile, and the boss missile that always leaves the same explosion.
#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/resources/Template.h"
#include "src/battle/enemies/SkillE1008.h"
#include "src/battle/enemies/SkillProjectile1002.h"
#include "src/battle/heroes/Skill37.h"
#include "src/battle/heroes/Skill45.h"
#include "src/battle/heroes/SkillDmgInterval.h"
#include "src/battle/heroes/SkillMirko.h"
#include "src/battle/heroes/SkillProjectileCurve.h"
#include "src/battle/heroes/SkillZappy.h"
#include "src/board/run/GameHelper.h"
#include "tests/battle/SkillBattleFixture.h"

namespace game {
namespace {

using battletest::SkillBattle;
using battletest::buffed;
using battletest::shielded;

// The tests register their skill objects as templates in code and pull them through the pooler, so
// each test sets only the fields it cares about. The battle itself, its heroes, its enemy and the
// stepping come from SkillBattle.
class SkillObjects : public SkillBattle {
protected:
    // A template of class T for hero 8's skill id, with a small damage area.
    template <class T>
    static void addTemplate(const std::string& side, int id, int skillId, std::function<void(T*)> configure = {}) {
        // The key is side, id and skill id joined by slashes, for example "Explosion/Hero/8/5" for
        // skill 5 of hero 8, and the later pull has to name the same caster and skill. The factory
        // holds configure by copy because it can run after addTemplate has returned.
        engine::Templates::add(side + "/" + std::to_string(id) + "/" + std::to_string(skillId), [configure] {
            engine::GameObject* go = engine::GameObject::create("Object");
            engine::GameObject* scaler = engine::GameObject::create("Scaler", go->transform());
            auto* area = go->addComponent<engine::CircleCollider2D>();
            area->setRadius(0.5f);
            area->setIsTrigger(true);
            auto* object = go->addComponent<T>();
            object->scaler = scaler->transform();
            object->colliderTrigger = area;
            // An empty std::function would throw when called, so a template without extra settings
            // skips this step.
            if (configure) configure(object);
            return go;
        });
    }
    template <class T>
    T* pull(Character* caster, int skillId, engine::Vector3 at, float lifeTime) {
        // The cast gives null both when nothing was pulled and when the object is of another type,
        // so tests that need the object assert on it before use. The lifetime is set after the
        // pull, so the test's value is the last one written.
        auto* object = dynamic_cast<T*>(ProjectilePooler::instance()->pullExplosion(caster, skillId, at));
        if (object) object->setLifetime(lifeTime);
        return object;
    }
    // The run-clock times at which the object's collider switched on, over the given seconds.
    std::vector<float> openings(SkillExplosion* object, double seconds) {
        std::vector<float> times;
        // Reading the state before the first step means that only a change from off to on is
        // counted. An expected opening at 0.0 therefore also requires the collider to be off right
        // after the pull.
        bool was = object->isColliderOn();
        // The loop counts 120 steps to a second, so 3.2 s makes 384 steps.
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
            step();
            const bool on = object->isColliderOn();
            // The time noted is the object's age, so the seconds a test lets pass before the pull
            // do not shift the expected values.
            if (on && !was) times.push_back(object->age());
            was = on;
        }
        return times;
    }
};

struct IntervalCase {
    const char* name;
    int count;
    // Ages in seconds at which a window opens, in rising order; empty when none may open.
    std::vector<float> expected;
};

// A row prints as its name, not as its bytes.
void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }

class IntervalWindows : public SkillObjects, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalWindows, OpenEveryIntervalAsManyTimesAsTheCountSays) {
    const IntervalCase& c = GetParam();
    ASSERT_NE(start(1001, {8}), nullptr);
    // A plain copy of the count goes into the template's lambda, which then needs no reference to
    // the test parameter.
    const int count = c.count;
    addTemplate<SkillDmgInterval>("Explosion/Hero", 8, 5, [count](SkillDmgInterval* o) {
        o->dmgIntervalCount = count;
        o->damageInterval = 0.5f;
        o->maxPenetration = true;
    });
    stepSeconds(1);  // the run clock past the first interval
    auto* object = pull<SkillDmgInterval>(hero(0), 5, {50, 50, 0}, 3);
    ASSERT_NE(object, nullptr);
    // Watching for 3.2 s runs past the object's 3 s life, so a window that opened at or after its
    // end would show up as one too many.
    const std::vector<float> times = openings(object, 3.2);
    ASSERT_EQ(times.size(), c.expected.size());
    // The tolerance of 0.02 s covers about two steps of 1/120 s, since an opening is only noticed
    // after the step in which it happens.
    for (std::size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], c.expected[i], 0.02f) << i;
}

// A count of 2 means two repeats after the first window, at 0, 0.5 and 1.0 s. Zero is no limit, so
// the 3 s life allows six windows, the last at 2.5 s. The name field becomes part of the test
// name, where googletest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Counts, IntervalWindows,
    ::testing::Values(IntervalCase{"TwoGiveThreeWindows", 2, {0.0f, 0.5f, 1.0f}},
                      IntervalCase{"ZeroRepeatsForTheWholeLife", 0, {0.0f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f}},
                      IntervalCase{"BelowZeroOpensNone", -1, {}}),
    [](const ::testing::TestParamInfo<IntervalCase>& info) { return std::string(info.param.name); });

TEST_F(SkillObjects, TheTurningBlastTurnsFiftyDegreesOnTheRunClockAndStops) {
    ASSERT_NE(start(1001, {8}), nullptr);
    addTemplate<SkillE1008>("Explosion/Enemy", 1001, 5, [](SkillE1008* o) {
        o->fxExplosion = o->gameObject()->addComponent<engine::ParticleSystem>();
    });
    auto* object = pull<SkillE1008>(enemy(), 5, {50, 50, 0}, 5);
    ASSERT_NE(object, nullptr);
    stepSeconds(0.3);
    EXPECT_NEAR(object->rotatedAngle(), -15, 0.5f);
    run->pause();
    stepSeconds(1);
    EXPECT_NEAR(object->rotatedAngle(), -15, 0.5f) << "still during a pause";
    run->resume();
    stepSeconds(1.5);
    EXPECT_FLOAT_EQ(object->rotatedAngle(), -50);
}

TEST_F(SkillObjects, TheHealingAuraHealsOncePerRunClockSecond) {
    ASSERT_NE(start(1001, {8}), nullptr);
    addTemplate<Skill37>("Explosion/Hero", 8, 6);
    RHero* caster = player->listHero.front().get();
    // The caster loses 80% of its health first, because a heal is only seen here as a rise in hp
    // and a full hero has no room for one.
    caster->updateHp(-caster->maxHp * 0.8f);
    stepSeconds(1);  // the run clock past its first second
    auto* aura = pull<Skill37>(hero(0), 6, {50, 50, 0}, 10);
    ASSERT_NE(aura, nullptr);
    int heals = 0;
    float last = caster->hp;
    // Counts the steps in which hp went up. The last value is refreshed on every step, so a loss
    // in between does not hide the next heal.
    auto count = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 120); ++i) {
            step();
            if (caster->hp > last) ++heals;
            last = caster->hp;
        }
    };
    count(2.5);
    EXPECT_EQ(heals, 3) << "at 0, 1 and 2 s";
    run->pause();
    count(3);
    EXPECT_EQ(heals, 3);
}

// The caster is moved while the beam is alive. The beam has to follow the spawn point on the next
// steps but keep the direction it got at the pull, and its speed of zero shows that its position
// does not come from flying.
TEST_F(SkillObjects, TheBeamStaysOnTheSpawnPointAndKeepsItsAim) {
    ASSERT_NE(start(1001, {45}), nullptr);
    HeroBattleToon* caster = hero(0);
    const engine::Vector3 target = enemy()->centerPoint->position();
    auto* beam = dynamic_cast<Skill45*>(ProjectilePooler::instance()->pullBulletSkill(
        caster, 1, caster->spawnPoint->position(), target));
    ASSERT_NE(beam, nullptr);
    beam->setLifetime(2);
    const engine::Vector3 aim = beam->movementDirection();
    stepSeconds(0.1);
    caster->transform()->setPosition(caster->transform()->position() + engine::Vector3{0, 1, 0});
    stepSeconds(0.1);
    EXPECT_NEAR(beam->transform()->position().y, caster->spawnPoint->position().y, 1e-4f);
    EXPECT_NEAR(beam->transform()->position().x, caster->spawnPoint->position().x, 1e-4f);
    EXPECT_FLOAT_EQ(beam->movementDirection().x, aim.x);
    EXPECT_FLOAT_EQ(beam->projectileSpeed(), 0);
}

TEST_F(SkillObjects, AZappyHitHealsAndCleansesEveryOtherLivingHero) {
    heroSkillValue(14, 2, 0.5f);
    ASSERT_NE(start(1001, {14, 15, 16}), nullptr);
    // Every hero is hurt first, the caster too, so that a heal would show on any of them.
    for (const auto& h : player->listHero) h->updateHp(-100);
    hero(1)->applyEffectNoStack(EffectType::Poison, 1, 10, nullptr);
    std::vector<float> hp;
    for (const auto& h : player->listHero) hp.push_back(h->hp);
    auto* missile = dynamic_cast<SkillZappy*>(ProjectilePooler::instance()->pullExplosion(hero(0), 0, {50, 50, 0}));
    ASSERT_NE(missile, nullptr);
    // The hit is called directly and no step runs after the hp values were noted, so neither the
    // flight nor a poison tick can change them.
    missile->onHitCharacter(enemy());
    EXPECT_FLOAT_EQ(player->listHero[0]->hp, hp[0]) << "the caster itself is not healed";
    EXPECT_GT(player->listHero[1]->hp, hp[1]);
    EXPECT_GT(player->listHero[2]->hp, hp[2]);
    EXPECT_FALSE(hero(1)->isEffectActivating(EffectType::Poison));
}

TEST_F(SkillObjects, MirkoBuffsAlliesAtReleaseEvenWithoutAHit) {
    ASSERT_NE(start(1001, {8, 15}), nullptr);
    heroSkillValue(8, 2, 2);
    heroSkillValue(8, 3, 5);
    addTemplate<SkillMirko>("Explosion/Hero", 8, 7);
    // The skill values have to be set before this pull, because the buffs are checked right after
    // it with no step in between. The caster gets the buff as well as its ally.
    pull<SkillMirko>(hero(0), 7, {50, 50, 0}, 1);
    EXPECT_TRUE(buffed(hero(0)));
    EXPECT_TRUE(buffed(hero(1)));
}

TEST_F(SkillObjects, TheArcingMissileUsesItsOwnCurveOrTheSharedOne) {
    ASSERT_NE(start(1001, {8}), nullptr);
    addTemplate<SkillProjectileCurve>("Explosion/Hero", 8, 8, [](SkillProjectileCurve* o) { o->isCurve = false; });
    addTemplate<SkillProjectileCurve>("Explosion/Hero", 8, 9, [](SkillProjectileCurve* o) {
        o->isCurve = true;
        // Both keys have the value 3 and flat tangents, so this curve reads 3 at any point of the
        // flight. The shared curve stays near 1 at most, which makes the two easy to tell apart.
        o->jumpCurve = engine::AnimationCurve({{0, 3, 0, 0}, {1, 3, 0, 0}});
    });
    HeroBattleToon* caster = hero(0);
    const engine::Vector3 from = caster->spawnPoint->position();
    auto fly = [&](int skillId) {
        auto* m = dynamic_cast<SkillProjectileCurve*>(
            ProjectilePooler::instance()->pullBulletSkill(caster, skillId, from, {from.x - 10, from.y + 30, 0}));
        m->setLifetime(4);
        stepSeconds(0.5);
        return m;
    };
    SkillProjectileCurve* shared = fly(8);
    SkillProjectileCurve* own = fly(9);
    // Flying the second missile steps the clock for the first one too, so the shared curve is read
    // after about 1 s and the own curve after 0.5 s.
    EXPECT_GT(shared->scaler->localPosition().y, 0.1f);
    EXPECT_LT(shared->scaler->localPosition().y, 1.01f);
    EXPECT_FLOAT_EQ(own->scaler->localPosition().y, 3);
    EXPECT_GT(std::fabs(own->lastDisplacement().x), 0) << "it flies even without the straight flag";

    // Start and target are the same point, so the flight lasts 0 s. Dividing the elapsed time by
    // that would give a height that is not finite.
    auto* still = dynamic_cast<SkillProjectileCurve*>(ProjectilePooler::instance()->pullBulletSkill(caster, 8, from, from));
    still->setLifetime(1);
    EXPECT_EQ(still->flightDuration(), 0.0f);
    stepSeconds(0.1);
    EXPECT_TRUE(std::isfinite(still->scaler->localPosition().y)) << "a flight of no length has arrived";
}

TEST_F(SkillObjects, TheBossMissileAlwaysLeavesItsThirdSkillObject) {
    ASSERT_NE(start(1002, {8}), nullptr);
    auto* missile = dynamic_cast<SkillProjectile1002*>(
        ProjectilePooler::instance()->pullBulletSkill(enemy(), 0, {50, 50, 0}, {60, 50, 0}));
    ASSERT_NE(missile, nullptr);
    // The explosion is asked for directly, without a hit. Ids count from zero, so id 2 is the
    // third skill object, although the missile itself was pulled with id 0.
    CharacterProjectileModel* blast = missile->explode();
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->projectileId(), 2);
    EXPECT_FLOAT_EQ(blast->lifeTime(), 1);
}

}  // namespace
}  // namespace game
