/*
 * Checks small helper types with plain values: pairs, optional callbacks, JSON encoding and
 * setters for single transform coordinates. The JSON tests redirect the engine's log into a list,
 * so that failures can be counted as well as their default results. The transform tests run on
 * real engine objects and compare the whole vector after a change, which shows both the coordinate
 * written and those left alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Debug.h"
#include "engine/render/Color.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/RectTransform.h"
#include "src/core/utils/JsonHelper.h"
#include "src/core/utils/Pair.h"
#include "src/core/utils/RcCallback.h"
#include "src/core/utils/TransformExtensions.h"

namespace game {

// Stands outside the unnamed namespace, next to the macro below, because the JSON library finds
// the generated conversion functions through the type's own namespace. The defaulted comparison
// lets the tests compare whole records.
struct Reward {
    std::string name;
    int amount = 0;
    bool operator==(const Reward&) const = default;
};
// The generated reader requires both keys and throws if one is absent or has the wrong type.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reward, name, amount)

namespace {

TEST(Pair, EqualityIsElementWise) {
    EXPECT_TRUE((Pair<int, int>(1, 2).isEqual(Pair<int, int>(1, 2))));
    EXPECT_FALSE((Pair<int, int>(1, 2).isEqual(Pair<int, int>(2, 1))));
    EXPECT_TRUE(Pair<int>(3, 4).isEqual(Pair<int>(3, 4)));
    // Colours compare exactly: a difference of 0.0001 in blue is enough to make the pairs unequal.
    const engine::Color red = engine::Color::red(), nearlyRed{1, 0, 0.0001f, 1};
    EXPECT_FALSE(Pair<engine::Color>(red, red).isEqual(Pair<engine::Color>(red, nearlyRed)));
    std::string a = "x", b = "x", c = "y";
    // Pointers are compared by what they point to: a and b are separate strings with equal text,
    // so the pairs match, while c differs.
    EXPECT_TRUE((Pair<std::string*, int>(&a, 1).isEqual(Pair<std::string*, int>(&b, 1))));
    EXPECT_FALSE((Pair<std::string*, int>(&a, 1).isEqual(Pair<std::string*, int>(&c, 1))));
    // A default pair has its values zeroed, not left uninitialised.
    Pair<int, int> empty;
    EXPECT_EQ(empty.value1, 0);
    empty.value2 = 9;
    EXPECT_EQ(empty.value2, 9);
}

TEST(RcCallback, UnsetCallbacksAreAbsent) {
    // An unset callback tests as false, so a caller can check it before calling.
    RcCallback<bool> unset;
    RcCallback<bool, int> unlocked = [](int stage) { return stage >= 3; };
    RcGetter<int> getter = [] { return 7; };
    EXPECT_FALSE(unset);
    EXPECT_TRUE(unlocked(3));
    EXPECT_EQ(getter(), 7);
}

class JsonHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps error lines alone and copies each into a string, since the view is valid only for
        // the call. The sink captures this, so TearDown must remove it before the fixture is
        // destroyed.
        engine::Debug::setSink([this](engine::LogType type, std::string_view line) {
            if (type == engine::LogType::Error) errors.emplace_back(line);
        });
    }
    void TearDown() override { engine::Debug::setSink(nullptr); }
    std::vector<std::string> errors;
};

TEST_F(JsonHelperTest, EncodesAndDecodesRecordsAndContainers) {
    const Reward r{"Gold", 120};
    const std::string text = JsonHelper::encode(r);
    // Compares parsed values and not text, so key order and spacing do not matter.
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json({{"name", "Gold"}, {"amount", 120}}));
    EXPECT_EQ(JsonHelper::decode<Reward>(text), r);
    const std::map<std::string, std::vector<int>> m{{"a", {1, 2}}};
    EXPECT_EQ((JsonHelper::decode<std::map<std::string, std::vector<int>>>(JsonHelper::encode(m))), m);
    EXPECT_TRUE(errors.empty());
}

TEST_F(JsonHelperTest, BadTextGivesTheDefaultAndLogsOneErrorNamingTheType) {
    struct Case {
        const char* text;
    };
    // Four ways to fail: no text, text cut short, valid JSON that is not an object, and a field of
    // the wrong type. In the last, the good amount of 1 is not kept either: the result is a whole
    // default record.
    for (const Case& c : {Case{""}, Case{"{\"name\": "}, Case{"[1, 2]"}, Case{"{\"name\": 5, \"amount\": 1}"}}) {
        // Cleared for each case, so the count of one belongs to the current text.
        errors.clear();
        EXPECT_EQ(JsonHelper::decode<Reward>(c.text), Reward{}) << c.text;
        ASSERT_EQ(errors.size(), 1u) << c.text;
        EXPECT_NE(errors[0].find("Reward"), std::string::npos) << errors[0];
    }
}

class TransformSetters : public engine::testing::EngineFixture {};

TEST_F(TransformSetters, EachSetterChangesOnlyItsCoordinates) {
    auto* parent = engine::GameObject::create("Parent");
    // The parent's offset of 10 makes world and local x differ, so a setter that used the wrong
    // space would show up.
    parent->transform()->setPosition({10, 0, 0});
    auto* go = engine::GameObject::create("Object", parent->transform());
    engine::Transform* t = go->transform();
    t->setPosition({1, 2, 3});
    TransformExtensions::setPositionX(t, 5);
    EXPECT_EQ(t->position(), engine::Vector3(5, 2, 3));
    TransformExtensions::setPositionY(t, 6);
    TransformExtensions::setPositionZ(t, 7);
    EXPECT_EQ(t->position(), engine::Vector3(5, 6, 7));
    TransformExtensions::setPositionXY(t, {8, 9});
    EXPECT_EQ(t->position(), engine::Vector3(8, 9, 7));
    // Takes two coordinates and keeps z at 7.
    TransformExtensions::setPosition2D(t, {1, 1});
    EXPECT_EQ(t->position(), engine::Vector3(1, 1, 7));
    // Local x 2 under a parent at 10 gives world x 12, while y and z stay the same in both spaces.
    TransformExtensions::setLocalPositionX(t, 2);
    EXPECT_EQ(t->localPosition(), engine::Vector3(2, 1, 7));
    EXPECT_EQ(t->position(), engine::Vector3(12, 1, 7));
    TransformExtensions::setLocalPositionXY(t, 3, 4);
    TransformExtensions::setLocalPositionZ(t, 0);
    EXPECT_EQ(t->localPosition(), engine::Vector3(3, 4, 0));
    TransformExtensions::setLocalPositionY(t, -1);
    EXPECT_EQ(t->localPosition(), engine::Vector3(3, -1, 0));
    TransformExtensions::setScaleX(t, 2);
    TransformExtensions::setScaleZ(t, 4);
    // The y scale is still at its initial 1, as it has not been set yet.
    EXPECT_EQ(t->localScale(), engine::Vector3(2, 1, 4));
    TransformExtensions::setScaleY(t, 3);
    EXPECT_EQ(t->localScale(), engine::Vector3(2, 3, 4));

    auto* ui = engine::GameObject::createUi("Panel");
    engine::RectTransform* r = ui->rectTransform();
    r->setSizeDelta({100, 50});
    r->setAnchoredPosition({1, 2});
    // Width and y are changed first, then height and x, so each call is seen to leave the other
    // coordinate as it was.
    TransformExtensions::setSizeDeltaX(r, 30);
    TransformExtensions::setAnchorPositionY(r, 9);
    EXPECT_EQ(r->sizeDelta(), engine::Vector2(30, 50));
    EXPECT_EQ(r->anchoredPosition(), engine::Vector2(1, 9));
    TransformExtensions::setSizeDeltaY(r, 60);
    TransformExtensions::setAnchorPositionX(r, 7);
    EXPECT_EQ(r->sizeDelta(), engine::Vector2(30, 60));
    EXPECT_EQ(r->anchoredPosition(), engine::Vector2(7, 9));
}

TEST_F(TransformSetters, ClearAllChildrenDestroysEveryChildLastFirst) {
    // Writes down its object's name when destroyed, which makes the order of destruction visible.
    struct Witness : engine::Behaviour {
        std::vector<std::string>* order = nullptr;
        void onDestroy() override { order->push_back(gameObject()->name()); }
    };
    std::vector<std::string> order;
    auto* root = engine::GameObject::create("Root");
    // A root without children is accepted and nothing happens.
    TransformExtensions::clearAllChildren(root);
    for (const char* name : {"a", "b", "c"})
        engine::GameObject::create(name, root->transform())->addComponent<Witness>()->order = &order;
    TransformExtensions::clearAllChildren(root);
    // The destroy callbacks have run before clearAllChildren returns, last child first. The child
    // count is read after a frame, and the root itself stays alive.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
    step();
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_FALSE(root->isDestroyed());
}

}  // namespace
}  // namespace game
