// The draw list's last frame: what carries over, and when a frame reads as equal to the last.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/testing/EngineFixture.h"

namespace engine {
namespace {

// The colour is the only field set, so two commands are equal exactly when their shades are.
DrawCommand shade(float grey) {
    DrawCommand c;
    c.color = {grey, grey, grey, 1};
    return c;
}

class DrawListCarryTest : public testing::EngineFixture {
protected:
    // The frame list is shared, so the frame ended by endFrameOf is what the following commands
    // are compared with.
    DrawList& list() { return DrawList::frame(); }
    // Ends a frame of the given shades.
    void endFrameOf(std::initializer_list<float> greys) {
        for (float g : greys) list().add(shade(g));
        list().endFrame();
    }
};

TEST_F(DrawListCarryTest, NothingCarriesBeforeAFrameHasEnded) {
    list().add(shade(0.1f));
    EXPECT_FALSE(list().sameAsLast());
    // Before any frame has ended even an empty run is refused, and the refusal adds nothing to the
    // list.
    EXPECT_FALSE(list().carryOver(0, 0));
    EXPECT_EQ(list().commands().size(), 1u);
}

TEST_F(DrawListCarryTest, AFrameReadsAsTheLastOnlyWhenItsCommandsAreTheSame) {
    struct Case {
        const char* what;
        std::function<void(DrawList&)> build;
        bool same;
    };
    // The last frame holds 0.1, 0.2 and 0.3 at indices 0 to 2. carryOver takes a start and a
    // count, so (2, 1) is the third command alone. A frame reads the same when each place is
    // filled by the command carried from that place or by an equal one made afresh.
    const Case cases[] = {
        {"made afresh alike", [](DrawList& l) { for (float g : {0.1f, 0.2f, 0.3f}) l.add(shade(g)); }, true},
        {"carried whole", [](DrawList& l) { l.carryOver(0, 3); }, true},
        {"carried in two runs", [](DrawList& l) { l.carryOver(0, 1); l.carryOver(1, 2); }, true},
        {"carried around one made afresh",
         [](DrawList& l) {
             l.carryOver(0, 1);
             l.add(shade(0.2f));
             l.carryOver(2, 1);
         },
         true},
        {"one made afresh differs",
         [](DrawList& l) {
             l.carryOver(0, 1);
             l.add(shade(0.9f));
             l.carryOver(2, 1);
         },
         false},
        {"one left out", [](DrawList& l) { l.carryOver(0, 2); }, false},
        {"one more after", [](DrawList& l) { l.carryOver(0, 3); l.add(shade(0.4f)); }, false},
        // Equal as they may be, carried to other places they count as changed.
        {"carried elsewhere",
         [](DrawList& l) {
             // The added command takes index 0, so the two carried ones land at 1 and 2 and the
             // frame reads 0.1, 0.1, 0.2.
             l.add(shade(0.1f));
             l.carryOver(0, 2);
         },
         false},
        {"carried out of order",
         [](DrawList& l) {
             l.carryOver(2, 1);
             l.carryOver(0, 2);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        endFrameOf({0.1f, 0.2f, 0.3f});
        c.build(list());
        EXPECT_EQ(list().sameAsLast(), c.same);
        // Drops the frame just built without ending it, so the next round starts with an empty
        // list.
        list().clear();
    }
}

TEST_F(DrawListCarryTest, CarryingMovesTheLastFramesCommandsAndRefusesWhatItDoesNotHold) {
    endFrameOf({0.1f, 0.2f, 0.3f});
    // Start 2 and count 2 reach index 4, but the frame has three commands. A start of 4 is refused
    // even with a count of 0.
    EXPECT_FALSE(list().carryOver(2, 2)) << "past the last frame's end";
    EXPECT_FALSE(list().carryOver(4, 0));
    EXPECT_TRUE(list().commands().empty());
    ASSERT_TRUE(list().carryOver(1, 2));
    ASSERT_EQ(list().commands().size(), 2u);
    EXPECT_EQ(list().commands()[0], shade(0.2f));
    EXPECT_EQ(list().commands()[1], shade(0.3f));
    // Only the increase by one is checked, not the number a frame starts from.
    const auto frames = list().frameNumber();
    list().endFrame();
    EXPECT_EQ(list().frameNumber(), frames + 1);
    EXPECT_EQ(list().lastFrame(), (std::vector<DrawCommand>{shade(0.2f), shade(0.3f)}));
    EXPECT_TRUE(list().commands().empty());
}

TEST_F(DrawListCarryTest, AfterClearingACarriedFrameNothingReadsAsTheLast) {
    DrawCommand labelled = shade(0.1f);
    // Moving a command out takes its label but leaves its colour, so the plain shade added below
    // equals what remains. The comparison must take the clear into account to tell them apart.
    labelled.label = "crate";
    list().add(labelled);
    list().endFrame();
    const auto clears = list().clears();
    list().carryOver(0, 1);
    list().clear();
    EXPECT_EQ(list().clears(), clears + 1);
    // What is left where the command was carried from has lost its caption: a command without one must not
    // read as equal to the last frame's.
    list().add(shade(0.1f));
    EXPECT_FALSE(list().sameAsLast());
    // Ending a frame puts whole commands in place of the emptied one.
    list().endFrame();
    list().add(shade(0.1f));
    EXPECT_TRUE(list().sameAsLast()) << "the next frame compares as usual";
}

}  // namespace
}  // namespace engine
