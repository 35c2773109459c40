// The layout pass only looks for changes in a frame after one was told. Each row below changes one thing a
// layout reads and expects the layout to be laid out again; the rows that change nothing a layout reads
// expect it left alone, so that a pass which rebuilt every frame would fail them too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "UiTestKit.h"

using namespace engine;

namespace {

// A controller that only counts how often the pass lays it out.
class CountingController : public UiBehaviour, public ILayoutSelfController {
public:
    // Only the horizontal call adds to it, so a pass that makes both calls counts once.
    int layouts = 0;
    // Registered only while enabled, so the rebuilder is not left holding a pointer to a
    // controller that is switched off.
    void onEnable() override { LayoutRebuilder::registerController(this); }
    void onDisable() override { LayoutRebuilder::unregisterController(this); }
    void setLayoutHorizontal() override { ++layouts; }
    void setLayoutVertical() override {}
};

// Canvas > Outer > Middle > Group, each stretched over its parent; Group counts its layouts and holds an
// image and three children: a box, a label and a picture with a layout element.
struct World {
    // Plain pointers into the scene. The rows that destroy the box or the element leave those two
    // stale, so after the change the test reads nothing but `counter`.
    GameObject* canvas;
    GameObject* outer;
    GameObject* middle;
    GameObject* group;
    CountingController* counter;
    Image* ownImage;
    GameObject* box;
    Text* label;
    Image* picture;
    LayoutElement* element;
};

struct Case {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    std::string name;
    std::function<void(World&)> change;
    bool relaysOut;
};

GameObject* stretched(GameObject* parent, const std::string& name) {
    GameObject* go = GameObject::createUi(name, parent->transform());
    go->rectTransform()->stretchToParent();
    return go;
}

World build() {
    World w{};
    w.canvas = uikit::canvas();
    w.outer = stretched(w.canvas, "Outer");
    // Insets Outer by 90 at each side and 500 at top and bottom. The GrandparentStretched row
    // depends on this: stretching a rectangle that already filled its parent would change nothing.
    w.outer->rectTransform()->setOffsetMin({90, 500});
    w.outer->rectTransform()->setOffsetMax({-90, -500});
    w.middle = stretched(w.outer, "Middle");
    w.group = stretched(w.middle, "Group");
    w.ownImage = w.group->addComponent<Image>();
    w.ownImage->setSprite(Sprite::placeholder("Own", {40, 40}));
    w.counter = w.group->addComponent<CountingController>();
    w.box = uikit::box(w.group, "Box", {0, 0}, {100, 40});
    GameObject* label = uikit::box(w.group, "Label", {0, 0}, {100, 40});
    w.label = label->addComponent<Text>();
    w.label->setFontSize(20);
    // The tags give the ChildRichText row something to change: with rich text off they are plain
    // characters and the text measures differently.
    w.label->setText("<b>Hi</b> there");
    w.picture = uikit::image(w.group, "Picture", {0, 0}, {50, 50});
    w.picture->setSprite(Sprite::placeholder("Picture", {30, 30}));
    w.element = w.picture->gameObject()->addComponent<LayoutElement>();
    // Gives the element a value that counts from the start, so that switching it off or destroying
    // it takes something away from the layout.
    w.element->setPreferredHeight(60);
    return w;
}

// Called when the parameterised tests are registered, before a test has built its world, so the
// rows must touch the engine only inside their lambdas. The rows that expect no layout include
// some that write back what build() set, such as the size {100, 40} and the label's text; change
// those values in both places together.
std::vector<Case> cases() {
    // The rows that use this helper capture it by copy, since they run long after this function
    // has returned and a reference to it would dangle.
    auto rt = [](GameObject* go) { return go->rectTransform(); };
    return {
        // What the group's own rectangle reads, up its parent chain.
        {"OwnSize", [=](World& w) { rt(w.group)->setSizeDelta({-10, 0}); }, true},
        {"OwnAnchors", [=](World& w) { rt(w.group)->setAnchorMax({0.5f, 1}); }, true},
        {"OwnSizeAlongAnAxis",
         [=](World& w) { rt(w.group)->setSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 300); }, true},
        {"OwnOffset", [=](World& w) { rt(w.group)->setOffsetMax({-20, -20}); }, true},
        {"ParentSize", [=](World& w) { rt(w.middle)->setOffsetMin({10, 0}); }, true},
        {"GrandparentSize", [=](World& w) { rt(w.outer)->setSizeDelta({-300, -1000}); }, true},
        {"GrandparentAnchors", [=](World& w) { rt(w.outer)->setAnchorMin({0.2f, 0}); }, true},
        {"GrandparentStretched", [=](World& w) { rt(w.outer)->stretchToParent(); }, true},
        {"ScreenSize", [](World&) { Screen::setSize(1080, 2400); }, true},
        {"OwnPicture", [](World& w) { w.ownImage->setSprite(Sprite::placeholder("Wide", {80, 40})); }, true},
        {"OwnImageSwitchedOff", [](World& w) { w.ownImage->setEnabled(false); }, true},
        // The children: their order, activity, life, sizes and preferred sizes.
        {"ChildOrder", [](World& w) { w.picture->transform()->setAsFirstSibling(); }, true},
        {"ChildSwitchedOff", [](World& w) { w.box->setActive(false); }, true},
        {"ChildAdded", [](World& w) { uikit::box(w.group, "Late", {0, 0}, {10, 10}); }, true},
        {"ChildMovedAway", [](World& w) { w.box->transform()->setParent(w.canvas->transform()); }, true},
        {"ChildDestroyed", [](World& w) { Object::destroy(w.box); }, true},
        {"ChildSize", [=](World& w) { rt(w.box)->setSizeDelta({120, 40}); }, true},
        {"ChildText", [](World& w) { w.label->setText("Hello"); }, true},
        {"ChildFontSize", [](World& w) { w.label->setFontSize(30); }, true},
        {"ChildFontStyle", [](World& w) { w.label->setFontStyle(FontStyle::Bold); }, true},
        {"ChildLineSpacing", [](World& w) { w.label->setLineSpacing(2); }, true},
        {"ChildRichText", [](World& w) { w.label->setSupportRichText(false); }, true},
        {"ChildTextSwitchedOff", [](World& w) { w.label->setEnabled(false); }, true},
        {"PicturesReadAnew",
         [](World&) {
             // Touches no object in the world: it replaces the shared function that reads sprites
             // with one that doubles their size, so the 30 x 30 picture now reads as 60 x 60. The
             // layout has to learn of this though no component was set.
             Image::setSpriteReader(
                 [](const Sprite& sprite) { return SpriteView{{}, {0, 0, 1, 1}, sprite.rect.size() * 2, {}}; });
         },
         true},
        {"ChildPicture", [](World& w) { w.picture->setSprite(Sprite::placeholder("Wide", {45, 90})); }, true},
        {"ChildLayoutSetting", [](World& w) { w.element->setPreferredWidth(200); }, true},
        {"ChildLayoutElementSwitchedOff", [](World& w) { w.element->setEnabled(false); }, true},
        {"ChildLayoutElementDestroyed", [](World& w) { Object::destroy(w.element); }, true},
        {"ChildGetsALayoutElement",
         [](World& w) { w.box->addComponent<LayoutElement>()->setPreferredHeight(70); }, true},
        {"ChildGetsAText", [](World& w) { w.box->addComponent<Text>()->setText("New"); }, true},
        {"ChildBecomesAGroupRebuiltFromOutside",
         [](World& w) {
             // The box becomes a layout group with a child 40 wide, and is rebuilt at once,
             // outside the regular pass. The group above must still be laid out again in the
             // frames that follow, even though the row's own rebuild is already done.
             auto* row = w.box->addComponent<HorizontalLayoutGroup>();
             uikit::box(w.box, "Inner", {0, 0}, {10, 10})->addComponent<LayoutElement>()->setPreferredWidth(40);
             LayoutRebuilder::forceRebuildLayoutImmediate(row->rectTransform());
         },
         true},
        // Nothing a layout reads.
        {"Nothing", [](World&) {}, false},
        {"ChildMoved", [=](World& w) { rt(w.box)->setAnchoredPosition({30, 30}); }, false},
        {"ChildPivot", [=](World& w) { rt(w.box)->setPivot({0, 0}); }, false},
        {"ChildScaled", [](World& w) { w.box->transform()->setLocalScale({2, 2, 1}); }, false},
        {"ChildColour", [](World& w) { w.picture->setColor(Color::red()); }, false},
        {"SameText", [](World& w) { w.label->setText("<b>Hi</b> there"); }, false},
        {"SameSize", [=](World& w) { rt(w.box)->setSizeDelta({100, 40}); }, false},
        {"SamePicture", [](World& w) { w.picture->setSprite(w.picture->sprite()); }, false},
    };
}

// Each Case runs as a test of its own with a newly built world, so a row that destroys or moves
// objects cannot affect the next.
class LayoutChange : public engine::testing::EngineFixture, public ::testing::WithParamInterface<Case> {
protected:
    ~LayoutChange() override { Screen::setSize(1080, 1920); }  // the design size the canvas kit sets
};

TEST_P(LayoutChange, RelaysOutExactlyWhenALayoutInputChanged) {
    World w = build();
    // Lets the layouts caused by building the world finish, so that `before` is a settled count.
    step(3);
    const int before = w.counter->layouts;
    // Proves that the counter is reached at all; otherwise the rows that expect no layout would
    // pass with a controller that never ran.
    ASSERT_GT(before, 0);
    // Frames with no change must add nothing, or a rise after the change below would prove nothing
    // about the change.
    step(3);
    ASSERT_EQ(w.counter->layouts, before) << "laid out again with nothing changed";

    GetParam().change(w);
    step(3);
    // A row that expects a layout asks for at least one more, since one change may take several
    // passes to settle. The other rows need the count to stay exactly the same.
    if (GetParam().relaysOut)
        EXPECT_GT(w.counter->layouts, before);
    else
        EXPECT_EQ(w.counter->layouts, before);
}

// Names each test after its row, so a failure shows as OwnSize or ChildText and not as an index.
INSTANTIATE_TEST_SUITE_P(Inputs, LayoutChange, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
