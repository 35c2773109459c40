// The battle's presentation: the damage numbers' look per hit and their pools and the camera that follows
// the front line, on the run clock (they stand still while the run is paused); the endless backdrop and the
// board camera's drag and slide, on frame time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Template.h"
#include "engine/resources/TextTable.h"
#include "engine/testing/EngineFixture.h"
#include "src/battle/core/BattleCameraController.h"
#include "src/battle/core/BattlegroundDirector.h"
#include "src/battle/presentation/DamageNumberDirector.h"
#include "src/battle/presentation/MetaMapDragging.h"
#include "src/board/run/GameHelper.h"
#include "src/board/run/GcQuorl.h"
#include "src/core/utils/ResourcePaths.h"
#include "src/ui/tutorial/TouchReceiver.h"
#include "tests/battle/SandboxUnit.h"

namespace game {
namespace {

// Every look has a colour of its own, so the colour of a number tells which rule chose it.
constexpr engine::Color kPoison{0.2f, 0.9f, 0.2f, 1};
constexpr engine::Color kBurn{1, 0.5f, 0, 1};
constexpr engine::Color kStun{1, 1, 0, 1};
constexpr engine::Color kCritical{1, 0.8f, 0.1f, 1};
// The alpha is below 1 on purpose of the fading check, where the shadow has to keep its own share
// of the number's alpha.
constexpr engine::Color kShadow{0, 0, 0, 0.8f};

engine::TextMesh* text(engine::GameObject* parent, const char* name, const std::string& value, bool shown, engine::Color c) {
    auto* t = engine::GameObject::create(name, parent->transform())->addComponent<engine::TextMesh>();
    t->setText(value);
    t->setColor(c);
    t->setFontSize(4);  // as in the game, so a number rises past its own height within its life
    t->setEnabled(shown);
    return t;
}

// The critical template says so on its right and has its own colour; the plain one shows only the number.
engine::GameObject* numberTemplate(bool critical) {
    // The object's name is how the tests later tell which template a number came from.
    engine::GameObject* go = engine::GameObject::create(critical ? "Critical" : "Normal");
    auto* number = go->addComponent<DamageNumber>();
    // The plain template is grey while a plain hit is expected in white, so a number whose colour
    // was never set is noticed.
    const engine::Color c = critical ? kCritical : engine::Color{0.5f, 0.5f, 0.5f, 1};
    number->textNumber = text(go, "Number", "", true, c);
    number->textLeft = text(go, "Left", "", false, c);
    number->textRight = text(go, "Right", critical ? "crit" : "", critical, c);
    number->textShadow = text(go, "Shadow", "", true, kShadow);
    return go;
}

// Supplies a run whose clock is already going, for the parts that follow the run's pause and for
// those that must ignore it.
class RunFixture : public engine::testing::EngineFixture {
protected:
    void SetUp() override {
        run = engine::GameObject::create("Run")->addComponent<GcQuorl>();
        run->hasSceneRollingDice = false;
        stepSeconds(1.2);  // past the run clock's start
    }
    GcQuorl* run = nullptr;
};

// One director with templates made in code, and one unit that stands still unless a test moves it,
// so that positions can be compared exactly.
class DamageNumbers : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        engine::Texts::load(engine::Texts::defaultFile());
        engine::Templates::add("tests/numbers/normal", [] { return numberTemplate(false); });
        engine::Templates::add("tests/numbers/critical", [] { return numberTemplate(true); });
        engine::GameObject* go = engine::GameObject::create("Numbers");
        // Kept inactive until its fields are filled, so the director first becomes active with its
        // templates and colours in place.
        go->setActive(false);
        director = go->addComponent<DamageNumberDirector>();
        director->normalDamagePrefab = ResourcePaths::loadResource<DamageNumber>("tests/numbers/normal");
        director->criticalDamagePrefab = ResourcePaths::loadResource<DamageNumber>("tests/numbers/critical");
        // Frozen is left out, which lets a test see that an effect without a colour is shown like
        // a plain hit.
        director->efectColor = {{EffectType::Poison, kPoison}, {EffectType::Burn, kBurn}, {EffectType::Stun, kStun}};
        go->setActive(true);
        unit = battletest::SandboxUnit::make("Unit", 2, true);
        unit->setData();
        step();
    }
    static DamageInfo hit(double damage, bool crit) { return DamageInfo::make(damage, Elemental::None).setIsCritical(crit); }
    bool fromCriticalTemplate(DamageNumber* n) const { return n->gameObject()->name() == "Critical"; }

    DamageNumberDirector* director = nullptr;
    battletest::SandboxUnit* unit = nullptr;
};

TEST_F(DamageNumbers, EachHitPicksItsLookInOrderDamageOverTimeThenCriticalThenPlain) {
    struct Case {
        EffectType source;
        // This is the hit's own flag, while the next field is the template expected. They differ
        // for the burn tick, which is critical yet comes from the plain template.
        bool crit;
        bool critical;
        bool left;
        std::string leftText;
        engine::Color color;
    };
    const std::vector<Case> cases = {
        {EffectType::Poison, false, false, true, "Poison", kPoison},
        {EffectType::Burn, true, false, true, "Burn", kBurn},  // a critical tick keeps the burn look
        {EffectType::Stun, true, true, false, "", kCritical},
        {EffectType::Frozen, false, false, false, "", engine::Color::white()},
        {EffectType::None, false, false, false, "", engine::Color::white()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(enumName(c.source) + (c.crit ? " critical" : ""));
        DamageNumber* n = director->showDamage(hit(37, c.crit), unit, c.source);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(fromCriticalTemplate(n), c.critical);
        EXPECT_EQ(n->textNumber->text(), "37");
        EXPECT_EQ(n->textLeft->enabled(), c.left);
        if (c.left) {
            // Looks for the word within the label, as other text may stand around it.
            EXPECT_NE(n->textLeft->text().find(c.leftText), std::string::npos);
        }
        EXPECT_EQ(n->textRight->enabled(), c.critical) << "only the critical template shows its right text";
        EXPECT_EQ(n->textNumber->color(), c.color);
        // All cases strike the same unit with no frame between them, so x is exact while y may
        // only be at or above the aim point.
        EXPECT_EQ(n->transform()->position().x, unit->centerPoint->position().x);
        EXPECT_GE(n->transform()->position().y, unit->centerPoint->position().y) << "later hits stack upward";
    }
}

// Whether the numbers still shown over the unit keep at least their heights apart (a number that made room
// may already be back as a later hit's).
void expectApart(const std::vector<DamageNumber*>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            // A view taken back and used again is in the list twice under one address. It must not
            // be measured against itself.
            if (numbers[i] == numbers[j] || !numbers[i]->gameObject()->activeSelf() ||
                !numbers[j]->gameObject()->activeSelf()) {
                continue;
            }
            const float apart = std::abs(numbers[i]->transform()->position().y - numbers[j]->transform()->position().y);
            // Two centres clear each other at half the sum of their heights: 0.4 and 0.6 need 0.5.
            // The small allowance is for float rounding.
            EXPECT_GE(apart, 0.5f * (numbers[i]->height() + numbers[j]->height()) - 1e-4f) << i << " and " << j;
        }
    }
}

TEST_F(DamageNumbers, HitsLandingTogetherOnOneUnitStackApartWithinABound) {
    struct Case {
        const char* name;
        std::vector<bool> crits;
        // With 0 no frame passes between the hits. Otherwise the earlier numbers have risen a
        // little when the next one arrives.
        double every;  // seconds between hits
        std::size_t shown;
    };
    const int rows = DamageNumberDirector::kStackRows;
    const std::vector<Case> cases = {
        {"two in a frame", {false, false}, 0, 2},
        {"a crit between plain hits", {false, true, false}, 0, 3},
        {"a full stack in a frame", std::vector<bool>(rows, false), 0, std::size_t(rows)},
        {"more than the stack holds", std::vector<bool>(rows + 3, false), 0, std::size_t(rows)},
        {"a quick volley", {false, false, true, false}, 0.1, 4},
        {"a slower volley", {false, false, false, false, false}, 0.15, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<DamageNumber*> numbers;
        float height = 0;
        for (std::size_t i = 0; i < c.crits.size(); ++i) {
            if (i > 0 && c.every > 0) stepSeconds(c.every);
            numbers.push_back(director->showDamage(hit(10 + i, c.crits[i]), unit, EffectType::None));
            ASSERT_NE(numbers.back(), nullptr);
            // The critical and plain templates may differ in height, so the bound below goes by
            // the tallest.
            height = std::max(height, numbers.back()->height());
        }
        ASSERT_GT(height, 0);
        EXPECT_EQ(director->liveCount(), c.shown);
        expectApart(numbers);
        const float centre = unit->centerPoint->position().y;
        for (DamageNumber* n : numbers) {
            if (!n->gameObject()->activeSelf()) continue;
            EXPECT_EQ(n->transform()->position().x, unit->centerPoint->position().x);
            // A stack of n rows has n - 1 gaps. The rise is added because in the volleys the
            // earlier numbers have already moved up.
            EXPECT_LE(n->transform()->position().y - centre,
                      (rows - 1) * DamageNumberDirector::kStackSpacing * height + DamageNumber::kRise);
        }
        EXPECT_TRUE(numbers.back()->gameObject()->activeSelf()) << "the last hit always shows";
        stepSeconds(0.05);
        expectApart(numbers);  // they rise together, so they stay apart
        // Lets every number run out, so the next case starts with an empty stack.
        stepSeconds(DamageNumber::kLifetime);
    }
}

TEST_F(DamageNumbers, OnlyYoungNumbersOverTheSameUnitPushANewOneUp) {
    battletest::SandboxUnit* other = battletest::SandboxUnit::make("Other", 3, false);
    other->setData();
    // The two units stand almost on the same spot, so stacking by place instead of by unit would
    // push the neighbour's number up.
    other->transform()->setPosition(unit->transform()->position() + engine::Vector3{0.1f, 0, 0});
    step();
    director->showDamage(hit(1, false), unit, EffectType::None);
    DamageNumber* first = director->showDamage(hit(2, false), other, EffectType::None);
    EXPECT_EQ(first->transform()->position(), other->centerPoint->position()) << "a neighbour's numbers do not count";

    // Once it has risen twice its height an earlier number is out of the way.
    stepSeconds(DamageNumber::kLifetime * 2 * first->height() / DamageNumber::kRise);
    // The wait must not outlast the number, or the next check would pass merely because nothing
    // was left to stack on.
    ASSERT_TRUE(first->gameObject()->activeSelf());
    DamageNumber* later = director->showDamage(hit(3, true), other, EffectType::None);
    EXPECT_EQ(later->transform()->position(), other->centerPoint->position());
    DamageNumber* heal = director->showFloatHeal(other, 4);
    // The later hit was shown in this same frame and has not risen yet, so the heal must clear
    // both half heights.
    EXPECT_GE(heal->transform()->position().y - other->centerPoint->position().y,
              0.5f * (later->height() + heal->height()))
        << "a heal stacks over a young hit too";
}

TEST_F(DamageNumbers, NumbersGoBackToTheirPoolAndAReusedOneStartsFromItsTemplate) {
    // The even rounds are critical: three critical and two plain numbers. The effect label brings
    // the plain ones to three.
    for (int i = 0; i < 5; ++i) director->showDamage(hit(5, i % 2 == 0), unit, EffectType::None);
    director->showEffect(unit, EffectType::Stun);
    EXPECT_EQ(director->liveCount(), 6u);
    // The views are children of the director, so their number grows only when a new one is made.
    const std::size_t made = director->transform()->childCount();
    stepSeconds(DamageNumber::kLifetime + 0.05);
    EXPECT_EQ(director->liveCount(), 0u);
    EXPECT_EQ(director->pooledCount(), 6u);
    for (int i = 0; i < 5; ++i) director->showDamage(hit(5, i % 2 == 0), unit, EffectType::None);
    // The third plain view in use again, which empties the plain pool and brings back the one that
    // served as a label.
    DamageNumber* plain = director->showDamage(hit(9, false), unit, EffectType::None);
    EXPECT_EQ(director->transform()->childCount(), made) << "the pools had enough";
    EXPECT_TRUE(plain->textNumber->enabled()) << "the effect label had hidden the number";
    EXPECT_FALSE(plain->textRight->enabled());
}

TEST_F(DamageNumbers, EffectsThatChangeHowAUnitActsGetALabelWithoutANumber) {
    // The label is raised by the unit's own effect handling here, not by a call to the director.
    unit->applyEffectNoStack(EffectType::Stun, 1, 2, nullptr);
    ASSERT_EQ(director->liveCount(), 1u);
    unit->applyEffectNoStack(EffectType::Poison, 1, 2, nullptr);
    EXPECT_EQ(director->liveCount(), 1u) << "a damage-over-time effect shows its ticks instead";
    DamageNumber* label = director->showEffect(unit, EffectType::Stun);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->textNumber->enabled());
    // A label uses both side texts and hides only the number between them.
    EXPECT_TRUE(label->textLeft->enabled());
    EXPECT_TRUE(label->textRight->enabled());
    EXPECT_NE(label->textLeft->text().find("Stun"), std::string::npos);
    EXPECT_EQ(label->textNumber->color(), kStun);
}

TEST_F(DamageNumbers, AHealIsGreenWithItsPrefix) {
    DamageNumber* n = director->showFloatHeal(unit, 12.4f);
    ASSERT_NE(n, nullptr);
    // The amount is shown as a whole number, so 12.4 reads 12.
    EXPECT_EQ(n->textNumber->text(), "12");
    EXPECT_TRUE(n->textLeft->enabled());
    EXPECT_EQ(n->textLeft->color(), DamageNumberDirector::kHealColor);
    EXPECT_EQ(n->textNumber->color(), DamageNumberDirector::kHealColor);
}

TEST_F(DamageNumbers, AUnitDrawnOffItsPointHasItsNumbersStackOverItsFigure) {
    constexpr float kLift = 0.6f;
    // Moves only where the figure is drawn. The aim point the fight uses stays, as the last check
    // confirms.
    unit->setFigureLift(kLift);
    const float centre = unit->centerPoint->position().y;
    DamageNumber* first = director->showDamage(hit(1, false), unit, EffectType::None);
    EXPECT_FLOAT_EQ(first->transform()->position().y, centre + kLift);
    DamageNumber* second = director->showDamage(hit(2, false), unit, EffectType::None);
    // The gap is the stack spacing times the mean height of the two numbers, so larger numbers
    // stand further apart.
    EXPECT_NEAR(second->transform()->position().y - first->transform()->position().y,
                DamageNumberDirector::kStackSpacing * 0.5f * (first->height() + second->height()), 1e-4f)
        << "the stack starts where the figure is drawn, not under it";
    // A full stack still keeps within its rows over the figure.
    std::vector<DamageNumber*> numbers{first, second};
    // With the two already shown this makes four hits more than the stack has rows, so the oldest
    // must make room.
    for (int i = 0; i < DamageNumberDirector::kStackRows + 2; ++i)
        numbers.push_back(director->showDamage(hit(3 + i, false), unit, EffectType::None));
    for (DamageNumber* n : numbers) {
        if (!n->gameObject()->activeSelf()) continue;
        EXPECT_GE(n->transform()->position().y, centre + kLift - 1e-4f);
        // No frame has passed, so unlike in the volleys the rise is not part of the bound.
        EXPECT_LE(n->transform()->position().y - centre - kLift,
                  (DamageNumberDirector::kStackRows - 1) * DamageNumberDirector::kStackSpacing * first->height() + 1e-3f);
    }
    EXPECT_FLOAT_EQ(unit->centerPoint->position().y, centre) << "the unit's aim point stays where the fight has it";
}

TEST_F(DamageNumbers, ANumbersShadowShowsItsDigitsAndFadesWithIt) {
    DamageNumber* n = director->showDamage(hit(37, false), unit, EffectType::None);
    ASSERT_NE(n->textShadow, nullptr);
    EXPECT_TRUE(n->textShadow->enabled());
    EXPECT_EQ(n->textShadow->text(), "37");
    EXPECT_EQ(n->textShadow->color(), kShadow);
    // Stops in the middle of the fading. With a fade share of 0.4 it would begin at 0.6 of the
    // life, and this would be 0.8.
    stepSeconds(DamageNumber::kLifetime * (1 - DamageNumber::kFadeShare / 2));
    // A plain number is white with an alpha of 1, so its alpha is the share left. At a share of
    // 0.5 the shadow should be at 0.8 * 0.5 = 0.4.
    const float share = n->textNumber->color().a / 1.0f;
    ASSERT_LT(share, 0.9f) << "fading";
    EXPECT_NEAR(n->textShadow->color().a, kShadow.a * share, 1e-4f);
    // An effect label has no number, so no shadow either; a reused view starts from its template again.
    stepSeconds(DamageNumber::kLifetime);
    DamageNumber* label = director->showEffect(unit, EffectType::Stun);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->textShadow->enabled());
    DamageNumber* again = director->showDamage(hit(5, false), unit, EffectType::None);
    EXPECT_TRUE(again->textShadow->enabled());
    EXPECT_EQ(again->textShadow->text(), "5");
    EXPECT_EQ(again->textShadow->color(), kShadow);
}

TEST_F(DamageNumbers, NumbersRiseWithTheirUnitAndFreezeWhileTheRunIsPaused) {
    DamageNumber* n = director->showDamage(hit(3, false), unit, EffectType::None);
    stepSeconds(0.2);
    const float age = n->age();
    EXPECT_GT(n->transform()->position().y, unit->centerPoint->position().y);
    run->pause();
    stepSeconds(2);
    // Compared exactly: not even one frame's worth of age may be added during the pause.
    EXPECT_EQ(n->age(), age);
    EXPECT_TRUE(n->gameObject()->activeSelf());
    run->resume();
    unit->transform()->setPosition({4, 1, 0});
    // A single frame is enough for the number to take up its unit's new place.
    step();
    EXPECT_NEAR(n->transform()->position().x, unit->centerPoint->position().x, 1e-5) << "it follows its unit";
    stepSeconds(DamageNumber::kLifetime);
    EXPECT_FALSE(n->gameObject()->activeSelf());
}

TEST_F(DamageNumbers, AMissingUnitOrTemplateShowsNothing) {
    EXPECT_EQ(director->showDamage(hit(3, false), nullptr, EffectType::None), nullptr);
    // Only the critical template is taken away, so the effect below shows nothing even though the
    // plain one is still there.
    director->criticalDamagePrefab = {};
    EXPECT_EQ(director->showDamage(hit(3, true), unit, EffectType::None), nullptr);
    EXPECT_EQ(director->showEffect(unit, EffectType::Knockback), nullptr);
}

// A camera alone on a run, with the front line supplied by the test. Changing front is all it
// takes to send the camera elsewhere.
class BattleCamera : public RunFixture {
protected:
    void SetUp() override {
        // Set before the base set-up, which already steps frames. At 0.02 seconds a frame the
        // counts below turn into times directly.
        backend().setFrameTime(0.02);
        RunFixture::SetUp();
        engine::GameObject* go = engine::GameObject::create("BattleCamera");
        go->addComponent<engine::Camera>();
        camera = go->addComponent<BattleCameraController>();
        camera->frontLine = [this] { return front; };
    }
    float x() const { return camera->transform()->position().x; }
    float front = 6;
    BattleCameraController* camera = nullptr;
};

TEST_F(BattleCamera, SlidesToTheFrontLineInEqualStepsAfterItsFirstSecond) {
    // 49 frames are 0.98 seconds, just short of the first move.
    step(49);
    EXPECT_EQ(x(), 0) << "a second of frame time before the first move";
    std::vector<float> xs;
    for (int i = 0; i < 110; ++i) {
        step();
        xs.push_back(x());
    }
    int moving = 0;
    // Counts only the frames that moved. The way of 6 units in steps of 0.06 takes 100 frames, and
    // one may be lost because the first entry has no predecessor.
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (xs[i] != xs[i - 1]) {
            ++moving;
            EXPECT_NEAR(xs[i] - xs[i - 1], 0.06f, 1e-4);
        }
    EXPECT_NEAR(moving, 100, 1);
    // Allows for one step still missing.
    EXPECT_NEAR(x(), 6, 0.061);
}

TEST_F(BattleCamera, HoldsWhileTheRunIsPausedAndIgnoresAnEmptyFrontLine) {
    stepSeconds(1.5);
    const float before = x();
    // If the camera had not started yet, holding still during the pause would prove nothing.
    ASSERT_GT(before, 0);
    run->pause();
    stepSeconds(1);
    EXPECT_EQ(x(), before);
    run->resume();
    step(5);
    EXPECT_GT(x(), before);
    front = BattleCameraController::kNoFront;
    // A slide already begun may still run to its end, so the camera is given time to come to rest
    // before it is compared.
    stepSeconds(5);
    const float parked = x();
    stepSeconds(2);
    EXPECT_EQ(x(), parked) << "no one to follow";
    // The value that means no front must not itself be taken as a place to go to.
    EXPECT_LT(parked, 7);
}

TEST_F(BattleCamera, ANewWaveRestartsTheTrackingAtOnce) {
    stepSeconds(4);
    // After four seconds the camera has arrived at 6, so any smaller x can only come from the new
    // front.
    front = -2;
    camera->resetCenterTracking();
    step();
    EXPECT_LT(x(), 6) << "it turned back on the restart, not at the next half second";
}

// A layer of 10-unit blocks, edges at -1 and 9 of the block's position; one viewport on the camera.
class Backdrop : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        engine::Templates::add("tests/backdrop/block", [] {
            engine::GameObject* go = engine::GameObject::create("Block");
            auto* block = go->addComponent<BattlegroundBlock>();
            block->edgeLeft = engine::GameObject::create("L", go->transform())->transform();
            block->edgeLeft->setLocalPosition({-1, 0, 0});
            block->edgeRight = engine::GameObject::create("R", go->transform())->transform();
            block->edgeRight->setLocalPosition({9, 0, 0});
            return go;
        });
        // The view reaches 9 units to either side of the camera.
        engine::Templates::add("tests/backdrop/view", [] {
            engine::GameObject* go = engine::GameObject::create("View");
            auto* dynamic = go->addComponent<BattlegroundDynamic>();
            engine::Transform* l = engine::GameObject::create("L", go->transform())->transform();
            engine::Transform* r = engine::GameObject::create("R", go->transform())->transform();
            l->setLocalPosition({-9, 0, 0});
            r->setLocalPosition({9, 0, 0});
            dynamic->listViewports.push_back({l, r});
            return go;
        });
        movingCamera = engine::GameObject::create("Camera")->transform();
        engine::GameObject* go = engine::GameObject::create("Director");
        director = go->addComponent<BattlegroundDirector>();
        director->scaler = engine::GameObject::create("Scaler", go->transform())->transform();
        director->listPrefabBlock.push_back(ResourcePaths::loadResource<BattlegroundBlock>("tests/backdrop/block"));
        director->prefabMapDynamic = ResourcePaths::loadResource<BattlegroundDynamic>("tests/backdrop/view");
        // Comes last, since the templates, the scaler and the camera it works with all have to be
        // set by then.
        director->init(movingCamera);
    }
    std::vector<float> blockXs() const {
        std::vector<float> xs;
        // Reads the single layer these tests have, in the director's own order, so the expected
        // lists run from left to right.
        for (const auto& b : director->listLayerBlocks()[0]) xs.push_back(b->transform()->position().x);
        return xs;
    }
    void cameraAt(float x) { movingCamera->setPosition({x, 0, 0}); }
    engine::Transform* movingCamera = nullptr;
    BattlegroundDirector* director = nullptr;
};

TEST_F(Backdrop, AddsOnTheRightAndDropsOnTheLeftOneBlockAnUpdate) {
    struct Step {
        float camera;
        std::vector<float> blocks;
    };
    // With the camera at 25 the view spans 16 to 34. Block 20 ends at 29, so block 30 is added,
    // ending at 39. Only then does block 0 go, whose right edge at 9 lies left of 16.
    const std::vector<Step> steps = {
        {0, {0}},             // the view's right limit at 9 touches the edge: nothing yet
        {2, {0, 10}},         // at 11 a block stands 10 to the right
        {25, {0, 10, 20}},    // far ahead: one block an update
        {25, {0, 10, 20, 30}},
        {25, {10, 20, 30}},   // covered again: the left one the view has left goes
        {25, {10, 20, 30}},   // the left limit at 16 is short of the next right edge, 19
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        cameraAt(steps[i].camera);
        director->updateView();
        EXPECT_EQ(blockXs(), steps[i].blocks);
    }
}

// Frame time: a paused run or a faster game neither holds nor hurries its half-second steps.
TEST_F(Backdrop, UpdatesEveryHalfSecondOfFrameTimeWhateverThePauseAndTheGameSpeed) {
    // At 2 the view needs exactly one more block, so the count tells whether an update has run.
    cameraAt(2);
    // Together these catch both mistakes: on the run's clock no update would come at all, and at
    // double speed it would come after a quarter second, before the first check.
    run->pause();
    GameHelper::setTimeScale(2);
    stepSeconds(0.45);
    EXPECT_EQ(blockXs().size(), 1u);
    stepSeconds(0.1);
    EXPECT_EQ(blockXs().size(), 2u);
    run->resume();
    // The time scale is static, so it must be put back to keep the following tests at normal
    // speed.
    GameHelper::setTimeScale(1);
}

class MapDragging : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        engine::GameObject* cam = engine::GameObject::create("Main Camera");
        // The dragging is never handed a camera, so the tag is what lets it find this one.
        cam->setTag("MainCamera");
        cam->addComponent<engine::Camera>();
        camera = cam->transform();
        engine::GameObject* touch = engine::GameObject::create("Touch");
        auto* surface = touch->addComponent<engine::BoxCollider2D>();
        receiver = touch->addComponent<TouchReceiver>();
        receiver->boxCollider2D = surface;
        dragging = engine::GameObject::create("Dragging")->addComponent<MetaMapDragging>();
        // 100 units of finger movement move the view by 1.
        dragging->multiplier = 0.01f;
        step();
        // Leaves the view free between 0 and 10 in height and fixed at 0 sideways, as the cases
        // below rely on.
        dragging->setLimit(10, 0, 0, 0);
    }
    engine::Transform* camera = nullptr;
    TouchReceiver* receiver = nullptr;
    MetaMapDragging* dragging = nullptr;
};

TEST_F(MapDragging, DragsMoveTheViewAgainstTheFingerWithinTheLimits) {
    struct Case {
        float startY;
        engine::Vector3 drag;
        float x, y;
    };
    // The view goes against the finger: from 5, a drag of -300 gives 5 + 3 = 8. -700 gives 12,
    // held at 10, and 800 gives -3, held at 0.
    const std::vector<Case> cases = {
        {5, {0, -300, 0}, 0, 8},
        {5, {0, -700, 0}, 0, 10},   // would reach 12
        {5, {0, 800, 0}, 0, 0},     // would reach -3
        {5, {-500, 0, 0}, 0, 5},    // no room sideways
    };
    for (const Case& c : cases) {
        camera->setPosition({0, c.startY, -10});
        dragging->onDragging(c.drag);
        EXPECT_FLOAT_EQ(camera->position().x, c.x);
        EXPECT_FLOAT_EQ(camera->position().y, c.y);
        // The depth must survive every drag, or the camera would leave its distance to the board.
        EXPECT_FLOAT_EQ(camera->position().z, -10);
    }
    dragging->setDraggable(false);
    // Dragging is switched off through the touch surface, so no touch reaches the receiver in the
    // first place.
    EXPECT_FALSE(receiver->boxCollider2D->enabled());
    dragging->setDraggable(true);
    EXPECT_TRUE(receiver->boxCollider2D->enabled());
}

TEST_F(MapDragging, SlidesToWithinFourUnitsOfTheTokenInsideTheLimits) {
    struct Case {
        float token;
        bool boss;
        float y;
    };
    // The view stops four units below the token: 9 gives 5. For 2 that would be -2, held at 0, and
    // for 20 it would be 16, held at 10.
    const std::vector<Case> cases = {{2, false, 0}, {9, false, 5}, {20, false, 10}, {9, true, 3}};
    for (const Case& c : cases) {
        camera->setPosition({0, 3, -10});
        dragging->moveCamera({0, c.token, 0}, c.boss, MetaMapDragging::kSlideSeconds);
        stepSeconds(MetaMapDragging::kSlideSeconds / 2);
        // The boss row ends at 3, which is also where every case starts, so movement can't be
        // asked of it.
        if (!c.boss) {
            EXPECT_NE(camera->position().y, 3);
        }
        // The extra 0.02 seconds carry the slide past its last frame.
        stepSeconds(MetaMapDragging::kSlideSeconds / 2 + 0.02);
        EXPECT_NEAR(camera->position().y, c.y, 1e-4);
    }
}

// The slide is presentation on frame time: a paused run or a faster game leaves its pace as it is.
TEST_F(MapDragging, TheSlideRunsOnFrameTimeWhateverThePauseAndTheGameSpeed) {
    const struct {
        bool paused;
        float speed;
    } rows[] = {{false, 1}, {true, 1}, {false, 2}};
    // Filled by the first row, which is neither paused nor fast, and then the measure for the
    // others. 0 stands for not yet measured.
    float halfway = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << "paused " << row.paused << ", speed " << row.speed);
        camera->setPosition({0, 0, -10});
        GameHelper::setTimeScale(row.speed);
        if (row.paused) run->pause();
        dragging->moveCamera({0, 9, 0}, false, MetaMapDragging::kSlideSeconds);
        stepSeconds(0.3);
        if (halfway == 0) halfway = camera->position().y;
        EXPECT_NEAR(camera->position().y, halfway, 1e-3);
        // The slide must still be under way here. Had it finished, all rows would agree whatever
        // their pace.
        EXPECT_LT(camera->position().y, 5);
        stepSeconds(MetaMapDragging::kSlideSeconds - 0.3 + 0.02);
        EXPECT_NEAR(camera->position().y, 5, 1e-4);
        // Each row leaves the run going at normal speed, so that the next one differs only by its
        // own settings.
        if (row.paused) run->resume();
        GameHelper::setTimeScale(1);
    }
}

}  // namespace
}  // namespace game
