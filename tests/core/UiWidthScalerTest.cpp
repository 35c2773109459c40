/*
 * Checks how UI elements adapt to screens narrower or wider than the 1080 by 1920 design. Each
 * test sets a portrait screen, builds an object while it is inactive and reads the transform after
 * activation, since activation is what applies the scale. UiWidthScaler can also enlarge the size
 * to make up for the scale, while WidthScaleBinder touches the local scale only. Both must apply
 * their factor once, however often the object is activated again.
 */
#include "src/core/device/UiWidthScaler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/device/WidthScaleBinder.h"
#include "tests/core/DeviceFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::UiWidthScaler;
using game::WidthScaleBinder;

class UiWidthScalerTest : public coretest::DeviceFixture {
protected:
    // An inactive element, so the builder's fields are in place before the first activation.
    UiWidthScaler* element(Vector2 size, bool keepX, bool keepY) {
        GameObject* go = GameObject::createUi("Element");
        go->setActive(false);
        go->rectTransform()->setSizeDelta(size);
        // Added while the object is inactive, so the keep flags set below are in place when the
        // scaler first runs; on an active object it could run with the default flags.
        auto* scaler = go->addComponent<UiWidthScaler>();
        scaler->keepActualSizeX = keepX;
        scaler->keepActualSizeY = keepY;
        go->setActive(true);
        return scaler;
    }
};

TEST_F(UiWidthScalerTest, ScalesOnceAndKeepsTheDesignedSizeOnTheChosenAxes) {
    struct Case {
        const char* name;
        int w, h;
        bool keepX, keepY;
        float scale;
        Vector2 size;
    };
    // 1080/2400 is 0.45 against a design aspect of 0.5625, which gives the scale 0.8; keeping the
    // height then needs 100 / 0.8 = 125. On 1440 by 1920 the ratio is 0.75 / 0.5625 = 1.333, the
    // scale stays 1 and a kept width grows to 133.333.
    const Case cases[] = {
        {"design shape", 1080, 1920, true, true, 1, {100, 100}},
        {"tall keeps height", 1080, 2400, false, true, 0.8f, {100, 125}},
        {"tall without keeping", 1080, 2400, true, false, 0.8f, {100, 100}},
        {"wide keeps width", 1440, 1920, true, false, 1, {133.333f, 100}},
        {"wide without keeping", 1440, 1920, false, true, 1, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        portraitScreen(c.w, c.h);
        UiWidthScaler* scaler = element({100, 100}, c.keepX, c.keepY);
        const Vector3 scale = scaler->transform()->localScale();
        EXPECT_NEAR(scale.x, c.scale, 1e-6);
        EXPECT_NEAR(scale.z, c.scale, 1e-6);
        EXPECT_NEAR(scaler->gameObject()->rectTransform()->sizeDelta().x, c.size.x, 1e-3);
        EXPECT_NEAR(scaler->gameObject()->rectTransform()->sizeDelta().y, c.size.y, 1e-3);
        // The scaler switches itself off once it has done its work.
        EXPECT_FALSE(scaler->enabled());
    }
}

TEST_F(UiWidthScalerTest, ReactivationDoesNotScaleAgain) {
    portraitScreen(1080, 2400);
    UiWidthScaler* scaler = element({100, 100}, true, true);
    // Undoes the self-disabling, so the next activation really reaches the scaler. A second pass
    // would turn the height of 125 into 156.25.
    scaler->setEnabled(true);
    scaler->gameObject()->setActive(false);
    scaler->gameObject()->setActive(true);
    EXPECT_NEAR(scaler->gameObject()->rectTransform()->sizeDelta().y, 125, 1e-3);
}

TEST_F(UiWidthScalerTest, BinderScalesByTheWidthFactorOnceAbsoluteOrRelative) {
    portraitScreen(1080, 2400);
    for (bool relative : {false, true}) {
        GameObject* go = GameObject::create("Bound");
        go->setActive(false);
        go->transform()->setLocalScale({2, 3, 1});
        go->addComponent<WidthScaleBinder>()->isRelative = relative;
        go->setActive(true);
        // The factor is 0.8 again. Relative multiplies the existing scale, so 2, 3, 1 becomes 1.6,
        // 2.4, 0.8; absolute replaces it with 0.8 on each axis.
        const Vector3 expected = relative ? Vector3{1.6f, 2.4f, 0.8f} : Vector3{0.8f, 0.8f, 0.8f};
        EXPECT_NEAR(go->transform()->localScale().x, expected.x, 1e-5) << relative;
        EXPECT_NEAR(go->transform()->localScale().y, expected.y, 1e-5) << relative;
        // Only the relative pass can expose a repeat, as x would drop to 1.28; setting an absolute
        // scale twice looks the same as once.
        go->setActive(false);
        go->setActive(true);
        EXPECT_NEAR(go->transform()->localScale().x, expected.x, 1e-5) << "applied once";
    }
}

}  // namespace
