/*
 * Drives SafeArea on a screen whose size and safe rectangle the tests set, and checks how that
 * rectangle becomes the panel's anchors, each edge divided by the screen's size. The fixture sets
 * the screen first, a panel is then built and configured while inactive, and activating it starts
 * the delayed refresh that the tests step towards. Other tests call Refresh, ApplySafeArea and
 * GetSafeArea directly, to look at the change check, the handling of bad anchors and the choice of
 * area on their own.
 */
#include "src/core/device/SafeArea.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tests/core/DeviceFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;
using game::SafeArea;

// A notched handset: 1125 x 2436 with 102 pixels off the bottom and 132 off the top.
constexpr int kW = 1125, kH = 2436;
// The fields are x, y, width and height with y counted from the bottom, so the top edge lies at
// 102 + 2202 = 2304.
constexpr Rect kNotched{0, 102, 1125, 2202};

class SafeAreaTest : public coretest::DeviceFixture {
protected:
    SafeAreaTest() {
        engine::Screen::setSize(kW, kH);
        engine::Screen::setSafeArea(kNotched);
    }
    template <class Setup>
    SafeArea* panel(Setup setup) {
        GameObject* go = GameObject::createUi("Panel");
        // The object stays inactive while setup writes the component's fields, so what starts on
        // activation already sees the final settings.
        go->setActive(false);
        auto* area = go->addComponent<SafeArea>();
        setup(*area);
        go->setActive(true);
        return area;
    }
    SafeArea* panel() {
        return panel([](SafeArea&) {});
    }
    static void expectAnchors(const SafeArea* area, Vector2 min, Vector2 max) {
        EXPECT_NEAR(area->Panel->anchorMin().x, min.x, 1e-6);
        EXPECT_NEAR(area->Panel->anchorMin().y, min.y, 1e-6);
        EXPECT_NEAR(area->Panel->anchorMax().x, max.x, 1e-6);
        EXPECT_NEAR(area->Panel->anchorMax().y, max.y, 1e-6);
    }
};

TEST_F(SafeAreaTest, AppliesOneFrameAfterCreationEdgeByEdge) {
    struct Case {
        const char* name;
        bool conformX, left, right, conformY, top, bottom;
        Rect safe;
        Vector2 min, max;
    };
    // As fractions of the height these are about 0.0419 and 0.9458.
    const float bottomEdge = 102.0f / kH, topEdge = 2304.0f / kH;
    // Takes 100 pixels off both sides: the right edge is 100 + 925 = 1025 of 1125.
    const Rect insetX{100, 102, 925, 2202};
    const Case cases[] = {
        {"all edges", true, true, true, true, true, true, kNotched, {0, bottomEdge}, {1, topEdge}},
        {"top off reaches the top", true, true, true, true, false, true, kNotched, {0, bottomEdge}, {1, 1}},
        {"conform y off", true, true, true, false, true, true, kNotched, {0, 0}, {1, 1}},
        {"inset sides", true, true, true, true, true, true, insetX, {100.0f / kW, bottomEdge}, {1025.0f / kW, topEdge}},
        {"conform x off ignores the sides", false, true, true, true, true, true, insetX, {0, bottomEdge}, {1, topEdge}},
        {"left off", true, false, true, true, true, true, insetX, {0, bottomEdge}, {1025.0f / kW, topEdge}},
        {"whole screen", true, true, true, true, true, true, Rect{0, 0, kW, kH}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::setSafeArea(c.safe);
        SafeArea* area = panel([&](SafeArea& a) {
            a.ConformX = c.conformX;
            a.left = c.left;
            a.right = c.right;
            a.ConformY = c.conformY;
            a.top = c.top;
            a.bottom = c.bottom;
        });
        expectAnchors(area, {0.5f, 0.5f}, {0.5f, 0.5f});  // not yet: one frame later
        step();
        expectAnchors(area, c.min, c.max);
        EXPECT_EQ(area->LastSafeArea, c.safe);
        EXPECT_EQ(area->LastScreenSize[0], kW);
    }
}

TEST_F(SafeAreaTest, RefreshesOnceMoreAfterOneSecondAndNeverAgain) {
    SafeArea* area = panel();
    step();
    // The area changes at 0.5 s, between the first refresh and the second. By 1.1 s the second has
    // picked it up, while the change made after that goes unnoticed until Refresh is called by
    // hand.
    stepSeconds(0.5);
    engine::Screen::setSafeArea(Rect{0, 0, kW, kH});
    stepSeconds(0.6);
    expectAnchors(area, {0, 0}, {1, 1});
    engine::Screen::setSafeArea(kNotched);
    stepSeconds(2);
    expectAnchors(area, {0, 0}, {1, 1});
    area->Refresh();
    expectAnchors(area, {0, 102.0f / kH}, {1, 2304.0f / kH});
}

TEST_F(SafeAreaTest, AnUnchangedRefreshTouchesNothingAndLogsNothing) {
    SafeArea* area = panel([](SafeArea& a) { a.Logging = true; });
    step();
    EXPECT_TRUE(logged("Panel"));
    logs.clear();
    // A value no safe area here would give serves as a marker: if it survives Refresh, the anchors
    // were not written again.
    area->Panel->setAnchorMin({0.25f, 0.25f});
    area->Refresh();
    EXPECT_EQ(area->Panel->anchorMin(), (Vector2{0.25f, 0.25f}));
    EXPECT_TRUE(logs.empty());
    // The safe area and size are the same as before, so the new orientation alone has to count as
    // a change and overwrite the marker.
    engine::Screen::setOrientation(engine::ScreenOrientation::PortraitUpsideDown);
    area->Refresh();
    EXPECT_NE(area->Panel->anchorMin(), (Vector2{0.25f, 0.25f}));
    EXPECT_EQ(area->LastOrientation, engine::ScreenOrientation::PortraitUpsideDown);
    // The orientation belongs to engine::Screen and not to the panel, so it is put back before the
    // test ends.
    engine::Screen::setOrientation(engine::ScreenOrientation::Portrait);
}

TEST_F(SafeAreaTest, ANegativeAnchorLeavesThePanelButRemembersTheArea) {
    SafeArea* area = panel();
    step();
    // The left anchor would be -10 / 1125, just below zero, so the anchors from the first refresh
    // must stay.
    const Rect outside{-10, 0, kW, kH};
    area->ApplySafeArea(outside);
    expectAnchors(area, {0, 102.0f / kH}, {1, 2304.0f / kH});
    EXPECT_EQ(area->LastSafeArea, outside);
}

TEST_F(SafeAreaTest, AnObjectWithoutARectangleIsRemovedWithAnError) {
    GameObject* go = GameObject::create("NotUi");
    // The reference turns false as soon as its object is destroyed, which here happens within
    // addComponent; the steps at the end run frames with the component gone.
    engine::Ref<GameObject> ref(go);
    go->addComponent<SafeArea>();
    EXPECT_FALSE(ref);
    EXPECT_EQ(count(engine::LogType::Error), 1);
    EXPECT_TRUE(logged("NotUi"));
    step(2);
}

TEST_F(SafeAreaTest, SimulatedHandsetsAreInactiveOutsideAnEditingHost) {
    SafeArea* area = panel([](SafeArea& a) { a.Sim = SafeArea::SimDevice::iPhoneX; });
    EXPECT_EQ(area->GetSafeArea(), kNotched);
    // The tables hold fractions of the screen, not pixels: 102 / 2436 is 0.041872.
    EXPECT_NEAR(SafeArea::NSA_iPhoneX[0].y, 0.041872f, 1e-6);
    EXPECT_NEAR(SafeArea::NSA_Pixel3XL_LSL[0].height, 0.942230f, 1e-6);
}

}  // namespace
