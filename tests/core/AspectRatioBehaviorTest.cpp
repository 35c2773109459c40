/*
 * Checks the components that place, scale or size objects according to the shape of the screen.
 * Each test sets a screen, builds an object with the component under test, and compares its
 * transform, rectangle or sprite with worked-out numbers. When a component acts differs: some
 * apply on activation, others only after one or two frames, so the steps between set-up and check
 * are part of what is tested. Where fields must be in place before activation, the object is built
 * inactive and switched on last.
 */
#include "src/core/device/AspectRatioBehavior.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "src/core/device/AnchorNonCanvas.h"
#include "src/core/device/CanvasWorldFitter.h"
#include "src/core/device/PreserveRectAspectWhileFittingSize.h"
#include "src/core/device/ScaledSizeFitter.h"
#include "src/core/device/SelfScaledHeightMatcher.h"
#include "tests/core/DeviceFixture.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Sprite;
using engine::Vector3;
using game::AspectRatioBehavior;
using game::RatioToImage;

class AspectRatioBehaviorTest : public coretest::DeviceFixture {
protected:
    // The tests tell the two sprites apart by pointer, so each has to be an object of its own.
    std::shared_ptr<Sprite> narrow = Sprite::placeholder("narrow"), design = Sprite::placeholder("design");

    // Builds the object inactive, so the entries and the sprite switch are set before the
    // component first wakes. Frames still have to be stepped before the placement follows the
    // screen.
    AspectRatioBehavior* behaviour(std::vector<AspectRatioBehavior::Entry> entries, bool updateSprites = true) {
        GameObject* go = GameObject::create("Art");
        go->setActive(false);
        go->addComponent<engine::SpriteRenderer>();
        auto* b = go->addComponent<AspectRatioBehavior>();
        b->ratios = std::move(entries);
        b->updateSprites = updateSprites;
        go->setActive(true);
        return b;
    }
    // The wider ratio is listed first on purpose of no sorted order being given: the expected
    // values are the same as if the entries ran from narrow to wide.
    std::vector<AspectRatioBehavior::Entry> twoEntries() {
        return {std::make_shared<RatioToImage>(0.5625f, 2.0f, Vector3{0, 10, 0}, design),
                std::make_shared<RatioToImage>(0.45f, 1.0f, Vector3{0, 0, 0}, narrow)};
    }
    static float scale(const AspectRatioBehavior* b) { return b->transform()->localScale().x; }
    static std::shared_ptr<Sprite> sprite(const AspectRatioBehavior* b) {
        return b->getComponent<engine::SpriteRenderer>()->sprite();
    }
};

TEST_F(AspectRatioBehaviorTest, InterpolatesBetweenTheEntriesAroundTheScreenRatio) {
    struct Case {
        int w, h;
        float scale, y;
        bool designSprite;
    };
    // t = (ratio - 0.45) / (0.5625 - 0.45), then scale = 1 + t and y = 10 * t. For 1.0 that is t =
    // 4.8889, scale 5.8889 and y 48.889, since t is not clamped. The sprite cannot be blended and
    // is taken whole from one of the two entries.
    const Case cases[] = {
        {855, 1600, 1.75f, 7.5f, true},      // 0.534375: t = 0.75
        {400, 1000, 0.5555556f, -4.444444f, false},  // 0.4: extrapolated below the first entry
        {1080, 1920, 2, 10, true},
        {1080, 2400, 1, 0, false},
        {1000, 1000, 5.888889f, 48.88889f, true},  // 1.0: extrapolated above the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        engine::Screen::setSize(c.w, c.h);
        AspectRatioBehavior* b = behaviour(twoEntries());
        // Activation applies the sprite switch, the first frame the new entries (both with ratio 0), the
        // second measures the screen.
        step();
        EXPECT_FLOAT_EQ(b->currRatio, 0);
        step();
        EXPECT_FLOAT_EQ(b->currRatio, static_cast<float>(c.w) / static_cast<float>(c.h));
        EXPECT_NEAR(scale(b), c.scale, 1e-4);
        EXPECT_NEAR(b->transform()->localPosition().y, c.y, 1e-3);
        EXPECT_EQ(sprite(b), c.designSprite ? design : narrow);
        // Removes the object before the next case changes the screen, so that only one behaviour
        // reacts to it.
        Object::destroy(b->gameObject());
    }
}

TEST_F(AspectRatioBehaviorTest, ReappliesOnlyWhenSomethingChanged) {
    engine::Screen::setSize(1080, 2400);
    AspectRatioBehavior* b = behaviour(twoEntries(), false);
    step(2);
    EXPECT_FLOAT_EQ(scale(b), 1);
    EXPECT_EQ(sprite(b), nullptr);  // updateSprites off: only placement changes
    // A scale the component would not produce itself acts as a marker: if it survives three
    // frames, nothing was applied in them.
    b->transform()->setLocalScale({9, 9, 9});
    step(3);
    EXPECT_FLOAT_EQ(scale(b), 9);
    // The entry is changed in place behind the same pointer, so noticing it takes a comparison of
    // values. Index 1 is still the 0.45 entry, which shows that the list keeps the order it was
    // given.
    b->ratios[1]->lScale = 1.5f;  // an edited entry applies with the ratio in use
    step();
    EXPECT_FLOAT_EQ(scale(b), 1.5f);
    // The ratio becomes 0.5625, exactly the other entry, so its scale of 2 replaces the edited
    // 1.5.
    engine::Screen::setSize(1080, 1920);
    step();
    EXPECT_FLOAT_EQ(scale(b), 2);
}

TEST_F(AspectRatioBehaviorTest, ASingleEntryOrAPairOfEqualRatiosIsTakenAsItIs) {
    engine::Screen::setSize(1080, 2400);
    AspectRatioBehavior* one = behaviour({std::make_shared<RatioToImage>(0.75f, 3.0f, Vector3{1, 2, 3}, design)});
    auto same = std::make_shared<RatioToImage>(0.3f, 4.0f, Vector3{}, narrow);
    // Equal ratios leave no distance to interpolate over, and dividing by it would be a division
    // by zero. The first of the pair is used as it is, hence scale 4 and not 6.
    AspectRatioBehavior* pair = behaviour({same, std::make_shared<RatioToImage>(0.3f, 6.0f, Vector3{}, design)});
    step(2);
    EXPECT_FLOAT_EQ(scale(one), 3);
    EXPECT_EQ(one->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_FLOAT_EQ(scale(pair), 4);
    EXPECT_EQ(AspectRatioBehavior::interpolateRatio(0.5f, same, same), same);
    // With one side missing, the other entry is returned itself, not a copy.
    EXPECT_EQ(AspectRatioBehavior::interpolateRatio(0.5f, nullptr, same), same);
}

TEST_F(AspectRatioBehaviorTest, EntriesCompareBySpriteRatioScaleAndNearPosition) {
    RatioToImage a(0.5f, 1.0f, Vector3{1, 1, 1}, design);
    RatioToImage b = a;
    EXPECT_TRUE(a.IsEqual(&b));
    b.lPosition.x += 1e-6f;
    EXPECT_TRUE(a.IsEqual(&b));
    // The offsets add up to about 1.01e-4, which is beyond the tolerance that let 1e-6 pass.
    b.lPosition.x += 1e-4f;
    EXPECT_FALSE(a.IsEqual(&b));
    EXPECT_FALSE(a.IsEqual(nullptr));
    RatioToImage c(0.5f, narrow);
    // The constructor without scale and position defaults the position to (1, 1, 1), the same as
    // in a, so position is not what separates the two below.
    EXPECT_EQ(c.lPosition, (Vector3{1, 1, 1}));
    EXPECT_FALSE(a.IsEqual(&c));
}

TEST_F(AspectRatioBehaviorTest, FittersSizeTheirRectangleToTheScreenShape) {
    struct Case {
        int w, h;
        engine::Vector2 scaled;
        float matchedHeight;
    };
    // On the design shape of 1080 x 1920 the ScaledSizeFitter leaves the 300 x 200 alone, while on
    // the other shapes it replaces both sides. The height matcher has no such exception and gives
    // 1920 there too.
    const Case cases[] = {{1080, 2400, {1080, 2400}, 2400}, {1440, 1920, {1440, 1920}, 1920}, {1080, 1920, {300, 200}, 1920}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        portraitScreen(c.w, c.h);
        GameObject* scaled = GameObject::createUi("Scaled");
        scaled->setActive(false);
        scaled->rectTransform()->setSizeDelta({300, 200});
        scaled->addComponent<game::ScaledSizeFitter>();
        scaled->setActive(true);
        EXPECT_NEAR(scaled->rectTransform()->sizeDelta().x, c.scaled.x, 1e-2);
        EXPECT_NEAR(scaled->rectTransform()->sizeDelta().y, c.scaled.y, 1e-2);

        GameObject* matcher = GameObject::createUi("Matcher");
        matcher->rectTransform()->setSizeDelta({100, 0});
        matcher->addComponent<game::SelfScaledHeightMatcher>();
        // Still 0 right after adding: the matcher acts on the next frame, whereas the
        // ScaledSizeFitter above was done on activation.
        EXPECT_FLOAT_EQ(matcher->rectTransform()->sizeDelta().y, 0);
        step();
        EXPECT_NEAR(matcher->rectTransform()->sizeDelta().y, c.matchedHeight, 1e-2);

        GameObject* world = GameObject::createUi("World");
        world->addComponent<game::CanvasWorldFitter>();
        // The height is 1920 on each of these screens and only the width follows the shape, for
        // example 1920 * 0.45 = 864 on 1080 x 2400.
        EXPECT_NEAR(world->rectTransform()->sizeDelta().x, game::Device::matchedHeightWidth(), 1e-3);
        EXPECT_NEAR(world->rectTransform()->sizeDelta().y, 1920, 1e-3);
    }
}

TEST_F(AspectRatioBehaviorTest, PreserveAspectFitsWidthOrHeightKeepingTheRatio) {
    portraitScreen(1080, 2400);
    GameObject* parent = GameObject::createUi("Parent");
    parent->rectTransform()->setSizeDelta({1000, 300});
    using Fit = game::PreserveRectAspectWhileFittingSize;
    struct Case {
        Fit::SizeToFit fit;
        bool fromParent;
        engine::Vector2 size;
    };
    // The rectangle starts at 200 x 100, so width stays twice the height. From the parent, width
    // 1000 gives height 500, even though that is taller than the parent's 300. Without the parent
    // the reference is 864 x 1920, the design height with the width the screen shape allows, not
    // the 1080 x 2400 pixels.
    const Case cases[] = {
        {Fit::SizeToFit::Width, true, {1000, 500}},
        {Fit::SizeToFit::Height, true, {600, 300}},
        {Fit::SizeToFit::Width, false, {864, 432}},
        {Fit::SizeToFit::Height, false, {3840, 1920}},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::createUi("Fit", parent->transform());
        go->setActive(false);
        go->rectTransform()->setSizeDelta({200, 100});
        auto* fit = go->addComponent<Fit>();
        fit->sizeToFit = c.fit;
        fit->matchFromParent = c.fromParent;
        go->setActive(true);
        EXPECT_EQ(go->rectTransform()->sizeDelta(), (engine::Vector2{200, 100}));  // waits a frame
        step();
        EXPECT_NEAR(go->rectTransform()->sizeDelta().x, c.size.x, 1e-2);
        EXPECT_NEAR(go->rectTransform()->sizeDelta().y, c.size.y, 1e-2);
    }
}

TEST_F(AspectRatioBehaviorTest, AnchorNonCanvasPlacesAtAnEdgeOfAnOrthographicView) {
    engine::Screen::setSize(500, 1000);  // camera aspect 0.5
    GameObject* cam = GameObject::create("Camera");
    auto* camera = cam->addComponent<engine::Camera>();
    camera->setOrthographicSize(5);
    using Dir = game::AnchorNonCanvas::AnchorDirection;
    struct Case {
        Dir dir;
        bool orthographic;
        Vector3 expected;
    };
    // Half the view height is 5 and half the width 5 * 0.5 = 2.5. The offset of 0.5 points
    // inwards, so Left is -2.5 + 0.5 = -2 and Up is 5 - 0.5 = 4.5. Only the anchored axis changes;
    // with None or a perspective camera the position stays (1, 7, 3).
    const Case cases[] = {
        {Dir::Left, true, {-2, 7, 3}}, {Dir::Right, true, {2, 7, 3}},    {Dir::Up, true, {1, 4.5f, 3}},
        {Dir::Down, true, {1, -4.5f, 3}}, {Dir::None, true, {1, 7, 3}}, {Dir::Left, false, {1, 7, 3}},
    };
    for (const Case& c : cases) {
        camera->setOrthographic(c.orthographic);
        GameObject* go = GameObject::create("Anchored");
        go->setActive(false);
        go->transform()->setPosition({1, 7, 3});
        auto* anchor = go->addComponent<game::AnchorNonCanvas>();
        anchor->targetCamera = camera;
        anchor->anchorOffset = 0.5f;
        anchor->anchorDirection = c.dir;
        go->setActive(true);
        // Read without stepping a frame, so the placement has to happen during activation.
        const Vector3 p = go->transform()->position();
        EXPECT_NEAR(p.x, c.expected.x, 1e-5);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5);
        EXPECT_FLOAT_EQ(p.z, 3);
    }
}

}  // namespace
