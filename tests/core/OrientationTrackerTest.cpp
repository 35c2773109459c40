/*
 * Drives the orientation tracker with simulated device poses and stepped time, and checks both the
 * announced events and the orientation the game then reports. The tracker polls about every half
 * second, so a pose has to be held until the next poll to have any effect. Each case creates a
 * tracker on a portrait screen, turns the device, steps time and compares the log of events.
 */
#include "src/core/device/OrientationTracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "src/core/events/EventPayloads.h"
#include "src/core/events/EventManager.h"
#include "tests/core/DeviceFixture.h"

namespace {

using engine::DeviceOrientation;
using engine::ScreenOrientation;
using game::Device;
using game::OrientationTracker;

// Registers itself on construction and keeps the announced orientations in order, so a repeated
// event shows up as an extra entry.
struct OrientationLog : game::IEventListener<game::ScreenOrientationChangedEvent> {
    OrientationLog() { game::EventManager::AddListener<game::ScreenOrientationChangedEvent>(this); }
    void OnEvent(game::ScreenOrientationChangedEvent e) override { seen.push_back(e.screenOrientation); }
    std::vector<ScreenOrientation> seen;
};

class OrientationTrackerTest : public coretest::DeviceFixture {
protected:
    OrientationTrackerTest() { portraitScreen(1080, 1920); }
    // The object stays off until the flag is set, so the tracker starts with its final setting.
    OrientationTracker* tracker(bool onlyTriggerEvent = false) {
        GameObject* go = engine::GameObject::create("Tracker");
        go->setActive(false);
        auto* t = go->addComponent<OrientationTracker>();
        t->onlyTriggerEvent = onlyTriggerEvent;
        go->setActive(true);
        return t;
    }
    using GameObject = engine::GameObject;
    OrientationLog events;
};

TEST_F(OrientationTrackerTest, ATurnIsAppliedAtTheNextPollAndAnnouncedOnce) {
    tracker();
    engine::Screen::setDeviceOrientation(DeviceOrientation::LandscapeLeft);
    // After 0.45 s no poll has happened yet; the 0.1 s step further down carries time past the
    // half-second mark.
    stepSeconds(0.45);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(Device::screenOrientation(), ScreenOrientation::Portrait);
    stepSeconds(0.1);
    ASSERT_EQ(events.seen, (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft}));
    EXPECT_EQ(Device::screenOrientation(), ScreenOrientation::LandscapeLeft);
    // Applying the turn swaps the sides, so the width goes from 1080 to 1920.
    EXPECT_EQ(Device::screenWidth(), 1920);
    // Several more polls see the same pose and must stay silent.
    stepSeconds(2);
    EXPECT_EQ(events.seen.size(), 1u);
    engine::Screen::setDeviceOrientation(DeviceOrientation::Portrait);
    stepSeconds(0.5);
    EXPECT_EQ(events.seen.back(), ScreenOrientation::Portrait);
    EXPECT_EQ(Device::screenOrientation(), ScreenOrientation::Portrait);
}

TEST_F(OrientationTrackerTest, PosesThatSayNothingAboutTheScreenAreNoTurn) {
    tracker();
    for (DeviceOrientation pose : {DeviceOrientation::FaceUp, DeviceOrientation::FaceDown, DeviceOrientation::Unknown}) {
        engine::Screen::setDeviceOrientation(pose);
        // Each pose is held for 0.6 s, long enough for a poll to see it.
        stepSeconds(0.6);
    }
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(Device::screenOrientation(), ScreenOrientation::Portrait);
}

TEST_F(OrientationTrackerTest, OnlyTriggerEventAnnouncesWithoutApplying) {
    tracker(true);
    engine::Screen::setDeviceOrientation(DeviceOrientation::LandscapeRight);
    stepSeconds(0.6);
    EXPECT_EQ(events.seen, (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeRight}));
    // The event has gone out, yet the reported orientation and width keep their portrait values.
    EXPECT_EQ(Device::screenOrientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Device::screenWidth(), 1080);
}

TEST_F(OrientationTrackerTest, DoesNotPollWhileTimeStandsStillOrAfterDeactivation) {
    OrientationTracker* t = tracker(true);
    engine::Screen::setDeviceOrientation(DeviceOrientation::LandscapeLeft);
    engine::Time::setTimeScale(0);
    // The wait between polls runs on scaled time, so at scale 0 two seconds of frames bring no
    // poll.
    stepSeconds(2);
    EXPECT_TRUE(events.seen.empty());
    engine::Time::setTimeScale(1);
    // Switching the object off ends the polling for good: even a full second after it is switched
    // on again, the waiting turn is not announced.
    t->gameObject()->setActive(false);
    stepSeconds(1);
    t->gameObject()->setActive(true);
    stepSeconds(1);
    EXPECT_TRUE(events.seen.empty());
}

}  // namespace
