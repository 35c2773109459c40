/*
 * Checks how the raw screen size, the orientation and the 1080 x 1920 design combine into the
 * sizes the layout uses, and how a device is graded by its processor. The screen tests set a size,
 * apply an orientation and then read the derived values, in that order. Screen and orientation are
 * global state, which the fixture puts back after each test.
 */
#include "src/core/device/Device.h"

#include <gtest/gtest.h>

#include "src/core/device/UiWidthScaler.h"
#include "tests/core/DeviceFixture.h"

namespace {

using engine::ScreenOrientation;
using game::Device;
using game::UiWidthScaler;

class DeviceTest : public coretest::DeviceFixture {};

// Expanded sizes contain the whole design and grow along one axis. Matched sizes fix one side at
// its design length and derive the other from the aspect.
struct ScreenCase {
    const char* name;
    int w, h;
    float aspect;
    float expandedW, expandedH;
    float matchedWidthW, matchedWidthH;
    float matchedHeightW, matchedHeightH;
    float widthScaleAll, canvasX, canvasY;
};

TEST_F(DeviceTest, PortraitScreensGiveTheAdaptiveSizesAndScaleQueries) {
    // For the tall screen, aspect 0.45 gives a height of 1080 / 0.45 = 2400 when the width is
    // fixed and a width of 1920 * 0.45 = 864 when the height is. Its width scale is 0.45 / 0.5625
    // = 0.8; for wider shapes than the design it stays at 1.
    const ScreenCase cases[] = {
        {"design shape", 1080, 1920, 0.5625f, 1080, 1920, 1080, 1920, 1080, 1920, 1, 1080, 1920},
        {"tall", 1080, 2400, 0.45f, 1080, 2400, 1080, 2400, 864, 1920, 0.8f, 1080, 2400},
        {"wide", 1440, 1920, 0.75f, 1440, 1920, 1080, 1440, 1440, 1920, 1, 1440, 1920},
        {"square", 1000, 1000, 1.0f, 1920, 1920, 1080, 1080, 1920, 1920, 1, 1920, 1920},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        portraitScreen(c.w, c.h);
        EXPECT_EQ(Device::screenOrientation(), ScreenOrientation::Portrait);
        EXPECT_EQ(engine::Screen::orientation(), ScreenOrientation::Portrait);
        EXPECT_EQ(Device::screenWidth(), std::min(c.w, c.h));
        EXPECT_EQ(Device::screenHeight(), std::max(c.w, c.h));
        EXPECT_FLOAT_EQ(Device::screenAspect(), c.aspect);
        EXPECT_FLOAT_EQ(Device::orientedDesignWidth(), 1080);
        EXPECT_FLOAT_EQ(Device::orientedDesignHeight(), 1920);
        EXPECT_FLOAT_EQ(Device::orientedDesignAspect(), 0.5625f);
        EXPECT_NEAR(Device::expandedWidth(), c.expandedW, 1e-3);
        EXPECT_NEAR(Device::expandedHeight(), c.expandedH, 1e-3);
        EXPECT_NEAR(Device::matchedWidthWidth(), c.matchedWidthW, 1e-3);
        EXPECT_NEAR(Device::matchedWidthHeight(), c.matchedWidthH, 1e-3);
        EXPECT_NEAR(Device::matchedHeightWidth(), c.matchedHeightW, 1e-3);
        EXPECT_NEAR(Device::matchedHeightHeight(), c.matchedHeightH, 1e-3);
        // The scale queries read the raw screen; CanvasSizeDeltaY divides by the oriented aspect.
        EXPECT_NEAR(UiWidthScaler::WidthScaleAll(), c.widthScaleAll, 1e-6);
        EXPECT_NEAR(UiWidthScaler::CanvasSizeDeltaX(), c.canvasX, 1e-3);
        EXPECT_NEAR(UiWidthScaler::CanvasSizeDeltaY(), c.canvasY, 1e-2);
    }
}

TEST_F(DeviceTest, SidesAreSortedWhetherOrNotThePlatformHasTurnedTheScreen) {
    // The long side is passed as the width although portrait is applied. Width still means the
    // short side, so the aspect is 1080 / 2400 = 0.45.
    portraitScreen(2400, 1080);
    EXPECT_EQ(Device::screenWidth(), 1080);
    EXPECT_EQ(Device::screenHeight(), 2400);
    EXPECT_FLOAT_EQ(Device::screenAspect(), 0.45f);
    EXPECT_NEAR(Device::matchedHeightWidth(), 864, 1e-3);
}

TEST_F(DeviceTest, LandscapeTakesTheLongSideAsWidthAndTurnsTheDesign) {
    for (ScreenOrientation o : {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight}) {
        // The platform screen still has its portrait size here; the swap to 1920 x 1080 comes from
        // the orientation alone.
        engine::Screen::setSize(1080, 1920);
        Device::setScreenOrientation(o);
        EXPECT_EQ(Device::screenWidth(), 1920);
        EXPECT_EQ(Device::screenHeight(), 1080);
        EXPECT_FLOAT_EQ(Device::orientedDesignWidth(), 1920);
        EXPECT_FLOAT_EQ(Device::orientedDesignHeight(), 1080);
        EXPECT_FALSE(Device::isOrientationPortrait());
        EXPECT_FALSE(Device::isCurrentOrientationSameWithDesignedOne());
        EXPECT_NEAR(Device::expandedWidth(), 1920, 1e-3);
        EXPECT_NEAR(Device::expandedHeight(), 1080, 1e-3);
    }
    Device::setScreenOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_TRUE(Device::isOrientationPortrait());
    EXPECT_TRUE(Device::isCurrentOrientationSameWithDesignedOne());
    EXPECT_EQ(Device::screenWidth(), 1080);
}

TEST_F(DeviceTest, AutoRotationKeepsThePortraitDesignButSortsSidesAsLandscape) {
    engine::Screen::setSize(1080, 1920);
    Device::setScreenOrientation(ScreenOrientation::AutoRotation);
    EXPECT_FALSE(Device::isOrientationPortrait());
    EXPECT_EQ(Device::screenWidth(), 1920);
    EXPECT_FLOAT_EQ(Device::orientedDesignWidth(), 1080);
}

// Uses no fixture, because the tier is worked out from the two arguments and no screen is
// involved.
TEST(DevicePerformanceTest, TiersFollowCoresAndFrequency) {
    using P = Device::DevicePerformance;
    struct Case {
        int cores, mhz;
        P tier;
    };
    // The pairs sit on either side of the limits. With 4 cores, 1700 is Medium and 1701 High,
    // while 1999 is High and 2000 already XHigh. With 2 cores, 2000 is still Low and 2001 Medium.
    const Case cases[] = {
        {8, 2400, P::XHigh}, {8, 1800, P::High},  {4, 1701, P::High}, {4, 1700, P::Medium},
        {4, 1399, P::Low},   {2, 2000, P::Low},   {2, 2001, P::Medium}, {3, 1500, P::Medium},
        {4, 2000, P::XHigh}, {4, 1999, P::High},  {3, 1400, P::Medium}, {1, 800, P::Low},
    };
    for (const Case& c : cases) EXPECT_EQ(Device::getDevicePerformance(c.cores, c.mhz), c.tier) << c.cores << " cores " << c.mhz;
}

}  // namespace
