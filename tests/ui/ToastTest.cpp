/*
 * Steps the toast frame by frame, 120 frames to the second, and reads its alpha, text and active
 * flag from the popup fixture's canvas. A toast fades in for 0.5 s, holds for its lifetime and
 * fades out for 0.3 s, in scaled time. A new one takes over the same view and starts again from
 * zero. Without a canvas, a raised toast is still recorded.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "tests/ui/PopupFixture.h"

namespace game {
namespace {

class ToastTest : public testing::PopupFixture {
protected:
    engine::GameObject* view() { return global->toast->gameObject(); }
    float alpha() { return global->toast->canvasGroup->alpha(); }
    std::string shown() { return global->toast->textMessage->text(); }
};

TEST_F(ToastTest, FadesInStaysAndFadesOutInScaledTime) {
    global->showToast("hello", 1);
    EXPECT_TRUE(view()->activeSelf());
    EXPECT_EQ(shown(), "hello");
    // The first step runs in the call, with this frame's time.
    EXPECT_NEAR(alpha(), 2.0 / 120, 1e-5);
    stepFrames(29);
    // Alpha gains 2 a second, and the call counted as the first frame: 2 * 30 / 120 = 0.5.
    EXPECT_NEAR(alpha(), 2.0 * 30 / 120, 1e-4);
    stepFrames(31);
    EXPECT_FLOAT_EQ(alpha(), 1);
    stepFrames(120);  // held for the lifetime
    EXPECT_FLOAT_EQ(alpha(), 1);
    // The fade-out lasts 36 frames, so 18 land inside it and 40 more run past its end.
    stepFrames(18);
    EXPECT_LT(alpha(), 1);
    EXPECT_GT(alpha(), 0);
    stepFrames(40);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FALSE(view()->activeSelf());
}

TEST_F(ToastTest, IsVisibleForAboutItsLifetimePlusBothFades) {
    for (float lifeTime : {0.0f, 1.5f, 3.0f}) {
        global->showToast("t", lifeTime);
        int frames = 0;
        // The cap ends the loop should the toast never close; the longest row needs about 3.8 *
        // 120 = 456 frames.
        while (view()->activeSelf() && frames < 2000) {
            stepFrames(1);
            ++frames;
        }
        EXPECT_NEAR(frames / 120.0, 0.5 + lifeTime + 0.3, 0.05) << "lifeTime " << lifeTime;
    }
}

TEST_F(ToastTest, ANewToastCutsTheShownOneShortAndStartsFromZero) {
    global->showToast("first", 1);
    global->showToast("second", 1);
    EXPECT_EQ(shown(), "second");
    EXPECT_NEAR(alpha(), 2.0 / 120, 1e-5);
    stepFrames(60 + 120 + 12);  // into the fade-out of the second
    EXPECT_LT(alpha(), 1);
    global->showToast("third", 1);
    EXPECT_EQ(shown(), "third");
    EXPECT_NEAR(alpha(), 2.0 / 120, 1e-5);
    stepFrames(60);
    EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(ToastTest, FreezesWhileTimeStandsStill) {
    global->showToast("frozen", 1);
    stepFrames(20);
    const float before = alpha();
    engine::Time::setTimeScale(0);
    // 2.5 s of frames, longer than the toast's whole 1.8 s.
    stepFrames(300);
    EXPECT_FLOAT_EQ(alpha(), before);
    engine::Time::setTimeScale(1);
}

TEST_F(ToastTest, ComesDrawnAboveOpenPopups) {
    global->showDialogOneButton("t", "c", "ok");
    global->showToast("above", 1);
    // The last sibling is drawn on top.
    EXPECT_EQ(view()->transform()->siblingIndex(), global->transform()->childCount() - 1);
}

TEST_F(ToastTest, RaisedWithoutACanvasItIsStillRecorded) {
    engine::Object::destroy(global->gameObject());
    step();
    // Clears earlier entries, so the single one left is the one raised here.
    Toast::clearRecent();
    Toast::raise("no canvas", 1.5f);
    ASSERT_EQ(Toast::recent().size(), 1u);
    EXPECT_EQ(Toast::recent().back().text, "no canvas");
}

}  // namespace
}  // namespace game
